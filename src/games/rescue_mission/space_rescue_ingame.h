#pragma once

#include <array>
#include <memory>
#include <string>

#include "games/game_frame.h"
#include "games/rescue_mission/sr_course.h"
#include "games/rescue_mission/sr_question.h"
#include "platform/render/sprite.h"

namespace fen {
class Label;
class Menu;
class MenuItemImage;
}  // namespace fen

namespace fen::games::rescue_mission {

// The rescue ship: an empty base sprite carrying the ship's picture, which turns to the
// heading and plays one looping animation at a time.
class PlayerShipSprite : public fen::Sprite {
  public:
    static std::shared_ptr<PlayerShipSprite> initPlayerShipSprite();
    void playPlayerShipIdleAnimation();
    void playPlayerShipWrongAnimation();
    void playPlayerShipRightAnimation();
    void playPlayerShipBoostAnimation();
    void setPlayerShipRotation(float angle);
    fen::Sprite* ship() const { return ship_.get(); }
    // The animation playing: "idle", "wrong", "right" or "boost".
    const std::string& animation() const { return animation_; }

  private:
    void getAnimation(const char* name, const char* pattern, int frames);
    std::shared_ptr<fen::Sprite> ship_;
    std::string animation_;
};

// A checkpoint: an empty base sprite carrying the green checkpoint, which glows while it is
// where a boost answer takes the ship.
class QuestionSprite : public fen::Sprite {
  public:
    static std::shared_ptr<QuestionSprite> create();
    void playSpecialQuestionAnimation();
    void stopSplQuestionAnimation();
    bool glowing() const { return glowing_; }
    fen::Sprite* image() const { return image_.get(); }

  private:
    std::shared_ptr<fen::Sprite> image_;
    bool glowing_ = false;
};

// Zurira Zurazad (game 8): the rescue ship races an alien ship up a star map. Every answered
// multiplication question moves the ship one checkpoint on (4 s right, 2 s right on a boost
// checkpoint, 7 s wrong); reaching the 20th checkpoint before the alien's 285 s course ends
// wins. Laid out in the portrait frame.
class SpaceRescue_InGame : public games::GameFrame {
  public:
    static constexpr const char* kClassName = "SpaceRescue_InGame";
    static constexpr const char* kMusic = "Sounds/Space_Rescue/SR_bg.mp3";

    // Operation 2 (multiplication) and difficulty 0 are what every group plays; other values
    // play the same questions (the only sign drawn is the times sign).
    static int _operationType;
    static int _gameDifficulty;
    static void setOperationType(int type) { _operationType = type; }
    static void setGameDifficulty(int difficulty) { _gameDifficulty = difficulty; }

    SpaceRescue_InGame();
    static std::shared_ptr<SpaceRescue_InGame> create();

    // The pause button's handler (also what the game manager's pauseGame reaches).
    void onPauseSelect();
    // Option buttons 1..4.
    void optionClicked(int n);

    // What tests look at.
    int questionIndex() const { return questionIndex_; }
    bool isSpecialQuestion() const { return isSpecialQuestion_; }
    bool isAnswerLocked() const { return isAnswerLocked_; }
    int raceResult() const { return raceResult_; }
    int score() const { return score_; }
    bool questionShown() const { return question_ != nullptr; }
    const sr::SRQuestion& question() const { return *question_; }
    PlayerShipSprite* playerShip() const { return playerShip_.get(); }
    fen::Sprite* alienShip() const { return alien_.get(); }
    QuestionSprite* checkpoint(int k) const {
        return checkpoints_[static_cast<size_t>(k - 1)].get();
    }
    fen::MenuItemImage* optionButton(int n) const {
        return options_[static_cast<size_t>(n - 1)].get();
    }
    fen::Sprite* questionBox(int i) const { return boxes_[static_cast<size_t>(i)].get(); }
    fen::Sprite* signImage() const { return sign_.get(); }
    fen::Menu* optionMenu() const { return optionMenu_.get(); }
    fen::Label* scoreLabel() const { return scoreLabel_.get(); }
    // Seconds of the move running now (0 between moves).
    float moveSeconds() const { return moveSeconds_; }

  protected:
    void describe(games::GameState& state) const override;
    void removeAll() override;

  private:
    void init();
    void initVariables();
    void plotScreen();
    void plotPlayerShip();
    void plotAlienShip();
    void createPauseButton();
    void getAnimations();
    void plotQuestionsPoints();
    void plotOptionsBtns();
    void setQuestionAndOptions();
    void setQuestionLabels(const std::string& first, const std::string& second);
    void setOptionsLabels();
    void plotAlienShipPath();
    void plotPlayerShipPath(float duration);
    void doneMovingPlayerShip();
    void setAlienShipDir(float dt);
    void setPlayerShipDirection(float dt);
    void moveBoxesTo(int k);
    void adjustQuestionsPos();
    void adjustOperationImg();
    void alienShipWon();
    void gameWon();
    void gameLost();
    void updateScore();
    void stopShips();

    int questionIndex_ = 0;
    bool isAnswerLocked_ = false;
    bool isSpecialQuestion_ = false;
    int raceResult_ = 0;
    int score_ = 0;
    std::unique_ptr<sr::SRQuestion> question_;
    std::string givenText_;
    fen::Vec2 moveEnd_;
    fen::Vec2 lastShip_, lastAlien_;
    bool headingScheduled_ = false;
    float moveSeconds_ = 0;

    std::shared_ptr<PlayerShipSprite> playerShip_;
    std::shared_ptr<fen::Sprite> alien_;
    std::shared_ptr<fen::Label> scoreLabel_;
    std::shared_ptr<fen::Sprite> sign_;
    std::array<std::shared_ptr<fen::Sprite>, 2> boxes_;
    std::array<std::shared_ptr<fen::Label>, 2> boxLabels_;
    std::array<std::shared_ptr<QuestionSprite>, sr::kCheckpoints> checkpoints_;
    std::shared_ptr<fen::Menu> optionMenu_;
    std::array<std::shared_ptr<fen::MenuItemImage>, sr::kOptions> options_;
    std::array<std::shared_ptr<fen::Label>, sr::kOptions> optionLabels_;
};

}  // namespace fen::games::rescue_mission
