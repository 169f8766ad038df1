#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "games/toxic_fumes/gm_question.h"
#include "platform/base/geometry.h"

// The rules of one round of Doded Eroza, with no runtime: the scene feeds it touches and
// frames, reads back where every robot, the bin, the meters and the flashes stand, and
// carries out what it asks for (sounds, report-card records, clouds, the one hand-off).
namespace fen::games::toxic_fumes::gm {

constexpr int kRobots = 11;  // 0..9 type their digit, robot 10 types "."
constexpr int kPointRobot = 10;
constexpr double kRoundSeconds = 180;
constexpr double kMeterFull = 0.99;
constexpr double kRightKeeps = 3.0 / 8;  // of the meter and of the clouds' share kept
constexpr int kPointsRight = 50;
constexpr int kPointsPowerUp = 100;
constexpr double kWrongAdds = 0.1;
constexpr int kMaxClouds = 10;
constexpr double kBinEvery = 15;
constexpr double kBinFlightEnds = 5.0;  // t past the end point, so it leaves the screen
constexpr int kTouchDistance = 70;      // robots whose centres are closer touch

// The box the robots bounce in, and the question area they keep out of.
constexpr float kTop = 570, kBottom = 190, kLeft = 50, kRight = 970;

constexpr fen::Vec2 kBinWaiting{-50, 300};
constexpr fen::Vec2 kBinControl{512, 300};
constexpr fen::Vec2 kClearKeyAt{688, 141};

constexpr const char* kSoundButton = "Sounds/Garbage_Menace/GM_button.mp3";
constexpr const char* kSoundBin = "Sounds/Garbage_Menace/GM_bin.mp3";
constexpr const char* kSoundCorrect = "Sounds/Garbage_Menace/GM_correct.mp3";
constexpr const char* kSoundWrong = "Sounds/Garbage_Menace/GM_wrong.mp3";

// Picture sizes the round needs for its hit tests (the scene passes the loaded ones).
struct GMSizes {
    fen::Size robot{84, 96};
    fen::Size bin{96, 104};
    fen::Size clearKey{104, 52};
};

struct Robot {
    fen::Vec2 position;
    float rotation = 0;  // degrees, clockwise on the screen
    int heading = 0;     // direction of travel, degrees (0 right, 90 up)
    double scale = 0;
    double startDelay = 0;
    bool pressed = false;  // grown to 1.2 while a finger is on it
};

struct GMRecord {
    std::string question, correct, given;
    int result = 0;  // 0 right, 1 wrong
};

struct Cloud {
    int id = 0;
    fen::Vec2 position;
    double age = 0;
};

enum class GMPhase { Opening, Playing, Ended };

struct GMEvents {
    std::vector<const char*> sounds;
    std::vector<GMRecord> records;
    std::vector<Cloud> cloudsMade;
    std::vector<int> cloudsGone;  // ids, oldest first
    bool handOff = false;
};

// A's rotated rectangle of size `size` at `scale`, as the axis-aligned box a sprite reports.
fen::Rect turnedBox(fen::Vec2 centre, fen::Size size, float rotation, double scale);
// The point of bin path `path` (0..3) at t.
fen::Vec2 binPathPoint(int path, double t);

class GMRound {
  public:
    // `cloudLifetime`: seconds from a cloud's birth until it has removed itself (the
    // particle description's emission time plus its longest particle life).
    GMRound(int mode, RandomSource random, GMSizes sizes = {}, double cloudLifetime = 45);

    // The robots are placed and the first question drawn (the start of the round).
    void start();
    // One frame of `dt` seconds (the per-frame call-backs, in their order).
    void frame(double dt);
    // The gas call-back, every 0.1 s.
    void cloudTick(double dt);
    void touchBegan(fen::Vec2 p);
    void touchEnded();
    GMEvents takeEvents();

    // --- what the screen shows -------------------------------------------------------
    GMPhase phase() const { return phase_; }
    bool numbersShown() const { return phase_ != GMPhase::Opening; }
    const GMQuestion& question() const { return question_; }
    const std::string& typedText() const { return typed_; }
    int score() const { return score_; }
    std::string scoreText() const;
    double gameClock() const { return clock_; }
    float timeBarScale() const;
    double meterLevel() const { return meter_; }
    const std::array<Robot, kRobots>& robots() const { return robots_; }
    fen::Rect robotBox(int i) const;
    // The robot a tap at p types: the first whose box holds it, -1 for none.
    int robotAt(fen::Vec2 p) const;
    bool binFlying() const { return binFlying_; }
    fen::Vec2 binPosition() const { return binAt_; }
    float binRotation() const { return binRotation_; }
    fen::Rect binBox() const;
    double binTimer() const { return binTimer_; }
    int binPath() const { return binPath_; }
    fen::Rect clearKeyBox() const;
    bool powerUpArmed() const { return powerUp_; }
    int rightFlash() const { return rightFlash_; }
    int wrongFlash() const { return wrongFlash_; }
    int smokeOpacity() const { return smoke_; }
    bool smokeClearing() const { return smokeClearing_; }
    bool speedUp() const { return speedUp_; }
    double spawnInterval() const { return spawnInterval_; }
    const std::deque<Cloud>& clouds() const { return clouds_; }
    const std::vector<GMRecord>& records() const { return records_; }

    // For tests of the rules that start from a given moment.
    void setQuestion(const GMQuestion& q);
    void setMeter(double level) { meter_ = level; }
    void setRobot(int i, const Robot& r) { robots_[static_cast<size_t>(i)] = r; }
    void addClouds(int n);

  private:
    void addCans();
    void startNewQuestion();
    void playInitAnim(double dt);
    void updateCans();
    void updatePowerUps(double dt);
    void evaluateInput();
    void removeOldestClouds(int n);
    void gameOver();

    int mode_;
    RandomSource random_;
    GMSizes sizes_;
    double cloudLifetime_;
    GMEvents events_;

    GMPhase phase_ = GMPhase::Opening;
    GMQuestion question_;
    std::string typed_;
    int score_ = 0;
    double clock_ = 0;
    double meter_ = 0;
    std::array<Robot, kRobots> robots_{};

    bool binFlying_ = false;
    double binTimer_ = 0;
    int binPath_ = 0;
    double binT_ = 0;
    fen::Vec2 binAt_ = kBinWaiting;
    float binRotation_ = 0;
    bool powerUp_ = false;

    int rightFlash_ = 0, wrongFlash_ = 0;
    bool speedUp_ = true;
    double spawnInterval_ = 7.0;
    double spawnTimer_ = 0, speedUpTimer_ = 0;
    int smoke_ = 0;
    bool smokeClearing_ = false;
    std::deque<Cloud> clouds_;
    int nextCloud_ = 1;

    std::vector<GMRecord> records_;
};

}  // namespace fen::games::toxic_fumes::gm
