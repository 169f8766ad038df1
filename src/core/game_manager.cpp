#include "core/game_manager.h"

#include <map>

#include "bridge/host_bridge.h"
#include "core/build_settings.h"
#include "core/launch_options.h"
#include "core/progress_keys.h"
#include "core/reporting_id.h"
#include "core/scene_routes.h"
#include "platform/scene/director.h"

namespace {

struct GameRow {
    const char* name;
    const char* sceneClass;
    const char* backdrop;
    bool portrait;
};

// Indexed by game ID.
const GameRow kGames[9] = {
    {"", "", "", false},
    {"Vivadi Roze", "AlienBaseball_Ingame",
     "Alien_Baseball_Graphics/Alien_baseball_Ingame/Alien_Baseball_1024x600.png", false},
    {"Zereze Darivur", "FeedMonster_Ingame", "Feed_The_Monster_Graphics/FTM_Art_Assets/feed_bg.png",
     false},
    {"Dazodiva Ruror", "DI_InGameScene", "DecimalInvader/DI_bg.png", true},
    {"Zidevar Uvuva", "BTW_Ingame", "BreakTheWall/BTW_Breakthewall_bg.png", true},
    {"Ririzuro Zozaz", "UDIngameScene", "Unlocking_Doors/UD_background.png", false},
    {"Zozav Ezozi", "SpaceShop_Ingame", "SpaceShop/SpaceShop_BgBack1024x600.png", false},
    {"Doded Eroza", "GarbageMenace", "GarbageMenace/GB_BG.png", false},
    {"Zurira Zurazad", "SpaceRescue_InGame", "SR_Graphics/SR_Images/SR_bgEmpty.png", true},
};

struct GroupRow {
    int games[3];
    const char* icon;
};

// Indexed by group.
const GroupRow kGroups[5] = {
    {{0, 0, 0}, ""},
    {{3, 4, 7}, "Room_Assets/Tv_Assets/tv_addition_icon.png"},
    {{1, 2, 6}, "Room_Assets/Tv_Assets/tv_minus_icon.png"},
    {{8, 4, 6}, "Room_Assets/Tv_Assets/tv_multiplication_icon.png"},
    {{5, 2, 7}, "Room_Assets/Tv_Assets/tv_divide_icon.png"},
};

// The mode each game is started in, by group 1..4. Game 6 in group 3 also sets its difficulty
// to 0 and game 8 sets operation 2 and difficulty 0 everywhere: their hooks do that part.
constexpr int kX = GameManager::kNoMode;
const int kModes[9][5] = {
    {kX, kX, kX, kX, kX},
    {kX, kX, kX, kX, kX},
    {kX, kX, 1, kX, 2},
    {kX, kX, kX, kX, kX},
    {kX, 0, kX, 2, kX},
    {kX, kX, kX, kX, kX},
    {kX, kX, 1, 2, kX},
    {kX, 0, kX, kX, 2},
    {kX, 2, 2, 2, 2},
};

bool validGame(int id) { return id >= 1 && id <= 8; }
bool validGroup(int g) { return g >= 1 && g <= 4; }

std::map<int, GameManager::GameHooks>& hooks() {
    static std::map<int, GameManager::GameHooks> h;
    return h;
}

}  // namespace

GameManager* GameManager::sharedGameManager() {
    static GameManager* instance = new GameManager();
    return instance;
}

GameManager::GameManager() {
    const auto& settings = fen::core::buildSettings();
    dashboardEnabled = fen::core::LaunchOptions::shared().dashboardEnabled();
    groupSelectOn = settings.groupSelectOn;
    // The built-in group unless the host was told to play another.
    setGroupArr(fen::core::LaunchOptions::shared().group());
}

void GameManager::reset() {
    *this = GameManager();
}

void GameManager::registerGame(int id, GameHooks h) { hooks()[id] = std::move(h); }

int GameManager::modeForGroup(int id, int group) {
    if (!validGame(id) || !validGroup(group)) return kNoMode;
    return kModes[id][group];
}

void GameManager::createUser(const std::string& name) {
    ++noOfUsers;
    progress::noOfUsers(groupId).set(noOfUsers);
    progress::userName(noOfUsers, groupId).set(name);
    progress::flush();
    progress::userLive(noOfUsers, groupId).set(true);
    progress::flush();
}

void GameManager::setUserId(int userId) {
    curUserId = userId;
    serverUserId = progress::userIdServer(userId, groupId).get();
    reporting::publishUserId(dashboardEnabled ? serverUserId : curUserId);
}

void GameManager::assignPlayerDresses() {
    boyTop = progress::curBoyTop(curUserId).get();
    boyBot = progress::curBoyBot(curUserId).get();
    boyShoe = progress::curBoyShoe(curUserId).get();
    girlTop = progress::curGirlTop(curUserId).get();
    girlBot = progress::curGirlBot(curUserId).get();
    girlShoe = progress::curGirlShoe(curUserId).get();
}

void GameManager::setGameID(int id) {
    gameId = id;
    if (validGame(id)) isPortraitGame = kGames[id].portrait;
}

const char* GameManager::getBgPath() const { return validGame(gameId) ? kGames[gameId].backdrop : ""; }

const char* GameManager::getGameName(int id) const { return validGame(id) ? kGames[id].name : ""; }

const char* GameManager::getSceneClass(int id) const { return validGame(id) ? kGames[id].sceneClass : ""; }

const char* GameManager::getGroupImg() const { return validGroup(groupId) ? kGroups[groupId].icon : ""; }

int GameManager::getInstructImgCnt() const {
    if (gameId == 8) return 4;
    if (gameId == 6) return 2;
    return 3;
}

void GameManager::setGroupArr(int group) {
    groupId = group;
    if (!validGroup(group)) return;
    for (int i = 0; i < 3; ++i) groupGames[i] = kGroups[group].games[i];
}

void GameManager::handOff(int score, int result) {
    gameScore = score;
    gameResult = result;
    fen::Director::instance().touchDispatcher().removeAll();
    routes::replaceWith("ResultScreen");
}

void GameManager::gameWin(int score) { handOff(score, 1); }
void GameManager::gameLoose(int score) { handOff(score, 0); }
void GameManager::gameDraw(int score) { handOff(score, 2); }

void GameManager::showGame() {
    if (validGame(gameId)) {
        auto it = hooks().find(gameId);
        const int mode = modeForGroup(gameId, groupId);
        if (mode != kNoMode && it != hooks().end() && it->second.setMode) it->second.setMode(mode);
        routes::replaceWith(kGames[gameId].sceneClass);
    }
    skipStory = false;
}

bool GameManager::hasGameScene() const {
    return validGame(gameId) && routes::has(kGames[gameId].sceneClass);
}

void GameManager::gotoFlurry(const char* eventName) { openFlueeyJNI(eventName); }

void GameManager::pauseGame() {
    pausedBySystem = true;
    auto it = hooks().find(gameId);
    if (it != hooks().end() && it->second.pause) it->second.pause();
}
