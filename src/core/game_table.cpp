/*
 * Holds the fixed facts of the mini-games in one constant array indexed by game ID. An ID outside
 * the table falls back to row 0, whose strings are empty rather than null, so callers can use them
 * without a check.
 */
#include "core/game_table.h"

namespace fen::core {

namespace {

constexpr int kX = kNoMode;

// The last list runs over groups 0 to 4: in game 4, {kX, 0, kX, 2, kX} means mode 0 in group 1 and
// mode 2 in group 3. Raising kGameCount without adding a row would leave null strings at the end.
const GameRow kGames[kGameCount + 1] = {
    {"", "", "", false, 0, {kX, kX, kX, kX, kX}},
    {"Vivadi Roze",
     "AlienBaseball_Ingame",
     "Alien_Baseball_Graphics/Alien_baseball_Ingame/Alien_Baseball_1024x600.png",
     false,
     3,
     {kX, kX, kX, kX, kX}},
    {"Zereze Darivur",
     "FeedMonster_Ingame",
     "Feed_The_Monster_Graphics/FTM_Art_Assets/feed_bg.png",
     false,
     3,
     {kX, kX, 1, kX, 2}},
    {"Dazodiva Ruror", "DI_InGameScene", "DecimalInvader/DI_bg.png", true, 3, {kX, kX, kX, kX, kX}},
    {"Zidevar Uvuva",
     "BTW_Ingame",
     "BreakTheWall/BTW_Breakthewall_bg.png",
     true,
     3,
     {kX, 0, kX, 2, kX}},
    {"Ririzuro Zozaz",
     "UDIngameScene",
     "Unlocking_Doors/UD_background.png",
     false,
     3,
     {kX, kX, kX, kX, kX}},
    {"Zozav Ezozi",
     "SpaceShop_Ingame",
     "SpaceShop/SpaceShop_BgBack1024x600.png",
     false,
     2,
     {kX, kX, 1, 2, kX}},
    {"Doded Eroza", "GarbageMenace", "GarbageMenace/GB_BG.png", false, 3, {kX, 0, kX, kX, 2}},
    {"Zurira Zurazad",
     "SpaceRescue_InGame",
     "SR_Graphics/SR_Images/SR_bgEmpty.png",
     true,
     4,
     {kX, 2, 2, 2, 2}},
};

}  // namespace

// The span includes the empty row 0, so a loop over the games starts at index 1.
std::span<const GameRow> gameTable() {
    return kGames;
}

bool isGameId(int id) {
    return id >= 1 && id <= kGameCount;
}

const GameRow& gameRow(int id) {
    return kGames[isGameId(id) ? id : 0];
}

}  // namespace fen::core
