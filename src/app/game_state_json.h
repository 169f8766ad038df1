#pragma once

#include <string>

namespace fen::games {
struct GameState;
}

namespace fen::app {

// The running mini-game's state for the `state` command, one JSON object:
// {"class", "phase", "question", "expected", "score", "records",
//  "targets": [{"caption", "picture", "box": [x, y, w, h], "meaning"}]}.
std::string gameStateToJson(const games::GameState& state);
// The state of the game in the running scene, or "null" when no game is running.
std::string runningGameStateJson();

}  // namespace fen::app
