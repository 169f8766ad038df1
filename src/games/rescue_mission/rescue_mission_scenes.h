#pragma once

namespace fen::games::rescue_mission {

// Makes game 8 reachable for the game manager's showGame and pauseGame; the host calls it at
// start-up, as for every game of the game list.
void registerScenes();

}  // namespace fen::games::rescue_mission
