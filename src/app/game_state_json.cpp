/*
 * Writes a mini-game's state as JSON text by appending piece by piece to one string. Texts and box
 * numbers go through the shared JSON writer, while the integers and the fixed keys are added
 * directly, so key names here must need no escaping.
 */
#include "app/game_state_json.h"

#include "app/json_writer.h"
#include "games/game_frame.h"

namespace fen::app {

std::string gameStateToJson(const games::GameState& state) {
    std::string out = "{\"class\": ";
    appendJsonString(out, state.gameClass);
    out += ", \"phase\": ";
    appendJsonString(out, games::phaseName(state.phase));
    out += ", \"question\": ";
    appendJsonString(out, state.question);
    out += ", \"expected\": ";
    appendJsonString(out, state.expected);
    out += ", \"score\": " + std::to_string(state.score);
    out += ", \"records\": " + std::to_string(state.records);
    out += ",\n \"targets\": [";
    // The separator goes before each target except the first; an empty list therefore comes out as
    // "[]" with no stray comma.
    bool first = true;
    for (const auto& t : state.targets) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += "{\"caption\": ";
        appendJsonString(out, t.caption);
        out += ", \"picture\": ";
        appendJsonString(out, t.picture);
        out += ", \"box\": [";
        const float v[4] = {t.box.x, t.box.y, t.box.width, t.box.height};
        for (int k = 0; k < 4; ++k) {
            if (k) out += ", ";
            appendJsonNumber(out, v[k]);
        }
        out += "], \"meaning\": ";
        appendJsonString(out, t.meaning);
        out += "}";
    }
    out += "]}\n";
    return out;
}

// Without a running game the answer is the JSON value null, so a reader still gets one valid
// document.
std::string runningGameStateJson() {
    const games::GameFrame* frame = games::GameFrame::running();
    return frame ? gameStateToJson(frame->state()) : std::string("null\n");
}

}  // namespace fen::app
