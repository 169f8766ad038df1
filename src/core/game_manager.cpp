/*
 * Keeps the state the scenes share and leads into and out of the mini-games. The constructor takes
 * the group from the launch options, and setGroupArr fills in its three games. showGame looks up
 * the mode for the current game and group, gives it to the game's hook and opens the scene; a
 * finished game returns through handOff, which stores the outcome and opens the result screen. The
 * hooks live outside the object, so reset leaves them registered.
 */
#include "core/game_manager.h"

#include <map>

#include "bridge/host_bridge.h"
#include "core/build_settings.h"
#include "core/game_table.h"
#include "core/launch_options.h"
#include "core/progress_keys.h"
#include "core/reporting_id.h"
#include "core/scene_routes.h"
#include "platform/director/director.h"

namespace fen::core {

namespace {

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

bool validGroup(int g) {
    return g >= 1 && g <= 4;
}

// Built on first use, so a game may register even while other static objects are still being
// initialised.
std::map<int, GameManager::GameHooks>& hooks() {
    static std::map<int, GameManager::GameHooks> h;
    return h;
}

}  // namespace

// Never deleted, so the pointer stays valid until the process ends.
GameManager* GameManager::sharedGameManager() {
    static GameManager* instance = new GameManager();
    return instance;
}

GameManager::GameManager() {
    const auto& settings = buildSettings();
    dashboardEnabled = LaunchOptions::shared().dashboardEnabled();
    groupSelectOn = settings.groupSelectOn;
    // The built-in group unless the host was told to play another.
    setGroupArr(LaunchOptions::shared().group());
}

void GameManager::reset() {
    *this = GameManager();
}

void GameManager::registerGame(int id, GameHooks h) {
    hooks()[id] = std::move(h);
}

// Game 6 gives mode 1 in group 2 and mode 2 in group 3, but kNoMode in group 1, which does not
// hold it.
int GameManager::modeForGroup(int id, int group) {
    if (!isGameId(id) || !validGroup(group)) return kNoMode;
    return gameRow(id).modeByGroup[group];
}

// One commit: a kill between the count and the live flag would leave a counted, named
// profile that no screen lists or repairs.
void GameManager::createUser(const std::string& name) {
    // The raised count doubles as the new profile's ID, so the field must already hold this
    // group's count; a stale 0 would write to profile 1 again.
    ++noOfUsers;
    keys::noOfUsers(groupId).set(noOfUsers);
    keys::userName(noOfUsers, groupId).set(name);
    keys::userLive(noOfUsers, groupId).set(true);
    keys::flush();
}

// The server ID is stored per group, so groupId must be right before this call.
void GameManager::setUserId(int userId) {
    curUserId = userId;
    serverUserId = keys::userIdServer(userId, groupId).get();
    reporting::publishUserId(dashboardEnabled ? serverUserId : curUserId);
}

// Reads the outfit saved for curUserId, so the profile has to be chosen first.
void GameManager::assignPlayerDresses() {
    boyTop = keys::curBoyTop(curUserId).get();
    boyBot = keys::curBoyBot(curUserId).get();
    boyShoe = keys::curBoyShoe(curUserId).get();
    girlTop = keys::curGirlTop(curUserId).get();
    girlBot = keys::curGirlBot(curUserId).get();
    girlShoe = keys::curGirlShoe(curUserId).get();
}

// An unknown ID is stored too, but the orientation then stays that of the previous game.
void GameManager::setGameID(int id) {
    gameId = id;
    if (isGameId(id)) isPortraitGame = gameRow(id).portrait;
}

const char* GameManager::getBgPath() const {
    return gameRow(gameId).backdrop;
}

const char* GameManager::getGameName(int id) const {
    return gameRow(id).name;
}

const char* GameManager::getSceneClass(int id) const {
    return gameRow(id).sceneClass;
}

const char* GameManager::getGroupImg() const {
    return validGroup(groupId) ? kGroups[groupId].icon : "";
}

int GameManager::getInstructImgCnt() const {
    // Three pages unless the game's row says otherwise (an unset game too).
    return isGameId(gameId) ? gameRow(gameId).instructionPages : 3;
}

// A group outside 1-4 is stored while groupGames keeps its former games; the icon then reads as
// empty and no mode is found.
void GameManager::setGroupArr(int group) {
    groupId = group;
    if (!validGroup(group)) return;
    for (int i = 0; i < 3; ++i) groupGames[i] = kGroups[group].games[i];
}

// The result is 0 for a loss, 1 for a win and 2 for a draw.
void GameManager::handOff(int score, int result) {
    gameScore = score;
    gameResult = result;
    fen::Director::instance().touchDispatcher().removeAll();
    routes::replaceWith("ResultScreen");
}

void GameManager::gameWin(int score) {
    handOff(score, 1);
}
void GameManager::gameLoose(int score) {
    handOff(score, 0);
}
void GameManager::gameDraw(int score) {
    handOff(score, 2);
}

void GameManager::showGame() {
    if (isGameId(gameId)) {
        auto it = hooks().find(gameId);
        if (it != hooks().end() && it->second.setMode) {
            // The mode is handed over before the route opens, and a game without one is started
            // with its hook uncalled.
            const int mode = modeForGroup(gameId, groupId);
            if (mode != kNoMode) it->second.setMode(mode);
        }
        routes::replaceWith(gameRow(gameId).sceneClass);
    }
    skipStory = false;
}

bool GameManager::hasGameScene() const {
    return isGameId(gameId) && routes::has(gameRow(gameId).sceneClass);
}

void GameManager::gotoFlurry(const char* eventName) {
    bridge::openFlueeyJNI(eventName);
}

// The flag is raised even when the current game has no pause hook.
void GameManager::pauseGame() {
    pausedBySystem = true;
    auto it = hooks().find(gameId);
    if (it != hooks().end() && it->second.pause) it->second.pause();
}

}  // namespace fen::core
