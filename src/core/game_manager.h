#pragma once

#include <functional>
#include <string>

#include "core/game_table.h"

namespace fen::core {

// The one process-wide state object that every scene consults: the operation group and
// its games, the current profile and outfit, the current game and its last result, and
// the flags one screen leaves for the next.
class GameManager {
  public:
    static GameManager* sharedGameManager();

    int preTestTotal = 10;
    int postTestTotal = 15;
    int curUserId = 0;
    int noOfUsers = 0;
    int liveUserIds[10] = {};
    int serverUserId = 0;
    int gameScore = 0;
    bool isNewProfile = false;
    bool exitedFromGame = false;
    bool isLogout = false;
    bool menuMusicOn = false;
    bool dashboardEnabled = false;
    int moduleId = 1;
    int leaderboardTab = 0;
    int gameResult = 0;
    bool skipStory = false;
    int playerChar = 1;
    float musicKnobX = 588.0f;
    float effectsKnobX = 588.0f;
    float musicVolume = 0.5f;
    float effectsVolume = 0.5f;
    int boyTop = 0, boyBot = 0, boyShoe = 0;
    int girlTop = 0, girlBot = 0, girlShoe = 0;
    int groupGames[3] = {5, 2, 7};
    bool groupSelectOn = false;
    bool pausedBySystem = false;
    int gameId = 0;
    int groupId = 4;
    int testType = 0;
    int gameSlot = 0;
    bool isPortraitGame = false;

    void createUser(const std::string& name);
    void setUserId(int userId);
    void assignPlayerDresses();
    void setGameID(int id);
    const char* getBgPath() const;
    const char* getGameName(int id) const;
    const char* getGroupImg() const;
    // The scene class of game `id` (the route showGame opens); "" outside 1..8.
    const char* getSceneClass(int id) const;
    int getInstructImgCnt() const;
    void setGroupArr(int group);

    void gameWin(int score);
    void gameLoose(int score);
    void gameDraw(int score);
    void showGame();
    // The current game's scene is registered, so showGame would open it.
    bool hasGameScene() const;
    void gotoFlurry(const char* eventName);
    void pauseGame();

    // What each game hooks in (its scene is a route named after its class): what the
    // manager's "set the mode to M" means for it, and its pause handler.
    struct GameHooks {
        std::function<void(int mode)> setMode;
        std::function<void()> pause;
    };
    static void registerGame(int id, GameHooks hooks);
    // The mode `showGame` gives game `id` in `group`, or kNoMode where the manager sets none
    // (games 1, 3 and 5, and a group that does not hold the game).
    static constexpr int kNoMode = core::kNoMode;
    static int modeForGroup(int id, int group);

    // Puts every field back to its initial value (tests, and a fresh launch in-process).
    void reset();

  private:
    GameManager();
    void handOff(int score, int result);
};

}  // namespace fen::core
