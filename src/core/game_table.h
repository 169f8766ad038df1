#pragma once

#include <span>

namespace fen::core {

// What the hub, the frame and the result screens need to know of each mini-game. A new
// game fills in its row; nothing else in the core names a game.
struct GameRow {
    const char* name;        // the title on the TV
    const char* sceneClass;  // the route its scene is registered under
    const char* backdrop;    // the frame's background behind the game's menus
    bool portrait;           // played in the portrait frame
    int instructionPages;    // pages of the game's instructions
    // The mode the manager starts it in, by group 1..4 (index 0 unused), or kNoMode. Game 6
    // in group 3 also sets its difficulty to 0, and game 8 sets operation 2 and difficulty 0
    // everywhere: their hooks do that part.
    int modeByGroup[5];
};

constexpr int kGameCount = 8;
// No mode: the manager leaves the game's own.
constexpr int kNoMode = -100;

// Rows indexed by game ID, 1..kGameCount; row 0 is empty.
std::span<const GameRow> gameTable();
bool isGameId(int id);
// The row of a game ID; the empty row 0 for an ID outside the table.
const GameRow& gameRow(int id);

}  // namespace fen::core
