#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/barrier_blast/btw_question.h"
#include "platform/base/geometry.h"

// The rules of one round of Zidevar Uvuva, with no runtime: the scene feeds it loop ticks,
// taps on the option bricks and the closing steps, reads back where every row and brick
// stands, and carries out what it asks for (sounds, effects, report-card records, the one
// result hand-off). Coordinates are those of the 600 x 1024 portrait layer.
namespace fen::games::barrier_blast::btw {

constexpr float kLayerWidth = 600;
constexpr float kLayerHeight = 1024;
constexpr int kBricksPerRow = 5;  // four option bricks and the target brick last
constexpr float kBrickWidth = 120;
constexpr int kBrickHeight = 80;
constexpr int kOpeningRows = 3;
constexpr int kMaxRows = 22;       // the last row number that makes another row
constexpr int kWallLimit = 9;      // a wall of more rows ends the round
constexpr int kQuestionRows = 20;  // row numbers 4..23
constexpr int kScoreStep = 50;
constexpr float kOpeningSpeed = 5.6f;
constexpr float kPlungeSpeed = 3.0f;
constexpr float kClockSpeed = 0.07f;
constexpr float kEndingStepSeconds = 0.3f;

constexpr const char* kSoundButton = "Sounds/Break_the_wall/BW_button.mp3";
constexpr const char* kSoundSpecial = "Sounds/Break_the_wall/BW_special.mp3";
constexpr const char* kSoundDouble = "Sounds/Break_the_wall/BW_double.mp3";
constexpr const char* kSoundBlast = "Sounds/Break_the_wall/BW_blast.mp3";
constexpr const char* kSoundWrong = "Sounds/Break_the_wall/BW_wrong.mp3";

// Report-card results.
constexpr int kResultCorrect = 0;
constexpr int kResultWrong = 1;
constexpr int kResultTimeOut = 2;

// How fast a question row falls (height per brick per tick): slower after a clock row
// answered right, else by its row number.
float dropSpeedFor(int rowNumber, bool afterRightClockRow);
// Where brick i (0..4) stands across, and where the k-th row of the wall (1 at the bottom)
// rests.
float brickX(int i);
int restHeightOf(int k);

enum class Special { None, Bomb, Clock };

struct BTWRow {
    int id = 0;             // stable across the round, for the scene's sprites
    bool question = false;  // false: an opening row without labels
    Special special = Special::None;
    bool iconShown = false;  // the special icon rides the target brick until the row lands
    bool plain = false;      // labels gone, plain bricks (the losing close)
    std::array<float, kBricksPerRow> y{};
    std::array<std::string, kBricksPerRow> texts;  // empty on opening rows
    std::array<bool, kOptions> selected{};
};

enum class Effect { PinkBlast, BlueBlast, Dust };

struct BTWEffect {
    Effect effect = Effect::BlueBlast;
    fen::Vec2 at;  // the brick's centre
};

struct BTWRecord {
    std::string question, correct, given;
    int result = kResultTimeOut;
};

enum class BTWPhase {
    Opening,  // opening rows falling: no question yet
    Falling,  // a question row falls: its option bricks can be chosen
    Closing,  // the round is over: the wall blasts away (won) or goes plain (lost)
    Ended,    // handed off
};

struct BTWEvents {
    std::vector<const char*> sounds;
    std::vector<BTWEffect> effects;
    std::vector<BTWRecord> records;
    bool handOff = false;
    bool won = false;
};

class BTWRound {
  public:
    BTWRound(int mode, RandomSource random);

    // The first opening row.
    void start();
    // One loop tick: the falling row moves, or lands and is judged.
    void tick();
    // A tap on option brick i (0..3); nothing unless a question row falls.
    void tap(int brick);
    // One step of the closing sequence (every 0.3 s once the round is over).
    void closingStep();
    BTWEvents takeEvents();

    // --- what the screen shows -------------------------------------------------------
    BTWPhase phase() const { return phase_; }
    int mode() const { return mode_; }
    // Bottom first; while a row falls it is the last.
    const std::vector<BTWRow>& wall() const { return wall_; }
    const BTWRow* fallingRow() const;
    int rowNumber() const { return rowNumber_; }
    int score() const { return score_; }
    std::string scoreText() const;
    float dropSpeed() const { return dropSpeed_; }
    float rowY() const { return rowY_; }
    int selectedCount() const { return selectedCount_; }
    const BTWQuestion& question() const { return question_; }
    bool isSpecialRow() const { return isSpecialRow_; }
    bool isBombRow() const { return isBombRow_; }
    bool isClockRow() const { return isClockRow_; }
    bool won() const { return won_; }
    const std::vector<BTWRecord>& records() const { return records_; }
    bool acceptsTaps() const { return phase_ == BTWPhase::Falling; }
    // The height the falling row comes to rest at.
    int restHeight() const;

  private:
    void addOpeningRow();
    void createBricksRow();
    void land();
    void calculateResult();
    void blastRow(size_t index, bool pinkSelected);
    void gameOver();
    void handOff();

    int mode_;
    RandomSource random_;
    BTWEvents events_;
    BTWPhase phase_ = BTWPhase::Opening;

    std::vector<BTWRow> wall_;
    bool falling_ = false;
    int nextId_ = 1;
    int rowNumber_ = 0;
    int score_ = 0;
    float rowY_ = 0;
    float dropSpeed_ = kOpeningSpeed;
    int selectedCount_ = 0;
    BTWQuestion question_;
    bool isSpecialRow_ = false, isBombRow_ = false, isClockRow_ = false;
    bool nextSpecialIsBomb_ = true;
    int resultType_ = kResultTimeOut;
    bool won_ = false;
    int closingRow_ = 0;  // rows made plain so far (losing close)
    std::vector<BTWRecord> records_;
};

}  // namespace fen::games::barrier_blast::btw
