#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/breakout_wreck/ud_question.h"
#include "platform/base/geometry.h"

// The rules of one round of Ririzuro Zozaz, with no runtime: the scene feeds it touches,
// frames and timer ticks, reads back where every lamp, bar and label stands, and carries
// out what it asks for (sounds, report-card records, the one result hand-off).
namespace fen::games::breakout_wreck::ud {

constexpr int kQuestionsPerRound = 20;
constexpr int kSpecialEvery = 5;
constexpr int kPointsRight = 50;
constexpr int kPointsSpecial = 100;
// A hold of this many frames on the scanner confirms the wheels.
constexpr int kScanHoldFrames = 76;
// Health drains one step per frame of a red fade (51 frames); a full bar holds one step
// more than five fades, so the sixth wrong answer without a refill empties it in its
// first frame while five leave the round running on an almost empty bar.
constexpr int kRedFadeStep = 5;
constexpr int kRedFadeFrames = 255 / kRedFadeStep;
constexpr int kHealthFull = 5 * kRedFadeFrames + 1;
// One tick a second; the bar is empty after 300 and the 301st ends the round.
constexpr int kTimerTicks = 300;
// The winning slide and the losing shake last two seconds of frames.
constexpr int kEndingFrames = 120;
// A wheel steps when a touch moves more than this far up or down on it.
constexpr float kWheelDragPoints = 8;

constexpr fen::Vec2 kPanelCentre{512, 300};
constexpr float kPanelWonX = 1536;

constexpr const char* kSoundButton = "Sounds/Unlocking_Door/UD_button.mp3";
constexpr const char* kSoundScan = "Sounds/Unlocking_Door/UD_scan.mp3";
constexpr const char* kSoundCorrect = "Sounds/Unlocking_Door/UD_correct.mp3";
constexpr const char* kSoundWrong = "Sounds/Unlocking_Door/UD_wrong.mp3";

// Progress points on the panel, in question order: up the left edge, across the top, down
// the right edge.
extern const std::array<fen::Vec2, kQuestionsPerRound> kProgressPoints;
// Centres of the four wheels' hit areas on the layer.
extern const std::array<fen::Vec2, kWheelCount> kWheelCentres;

// Report-card record of one judged question.
struct UDRecord {
    std::string question;
    std::string correct;
    std::string given;
    int result = 0;  // 0 right, 1 wrong
};

enum class UDPhase {
    Asking,    // question n on show, wheels and scanner live
    RedFade,   // after a wrong answer: lamps fade, health drains, input is ignored
    Winning,   // all twenty answered: the panel slides away
    Losing,    // health is empty: the panel shakes until the hand-off
    TimedOut,  // the clock ran out; the next frame hands the loss off
    Ended,     // the result has been handed off
};

struct UDEvents {
    std::vector<const char*> sounds;
    std::vector<UDRecord> records;
    bool handOff = false;
    bool won = false;
};

class UDRound {
  public:
    UDRound(int mode, RandomSource random, std::array<fen::Rect, kWheelCount> wheelBoxes);

    // Draws and shows the first question (start of the round).
    void start();

    void touchBegan(fen::Vec2 p);
    void touchEnded(fen::Vec2 p);
    // The touch was taken away (the game paused, or stopped asking): nothing steps.
    void touchCancelled();
    void frame();
    void timerTick();
    // What the last calls asked the scene to do; emptied by the call.
    UDEvents takeEvents();

    // --- what the screen shows -------------------------------------------------------
    UDPhase phase() const { return phase_; }
    const UDQuestion& question() const { return shown_; }
    int totalQuestions() const { return totalQuestions_; }
    int score() const { return score_; }
    std::string scoreText() const;
    const std::array<int, kWheelCount>& wheelValues() const { return wheelValues_; }
    std::string wheelLabel(int wheel) const { return wheelText(wheelValues_[wheel]); }
    bool wheelLabelsVisible() const { return labelsVisible_; }
    bool scoreVisible() const { return labelsVisible_; }
    int healthSteps() const { return health_; }
    float healthBarScale() const { return static_cast<float>(health_) / kHealthFull; }
    int timerTicks() const { return ticks_; }
    float timeBarScaleY() const;
    bool timerRunning() const;
    bool isSplQ() const { return isSplQ_; }
    bool progressLampLit(int index) const { return lit_[index]; }
    int litLamps() const;
    // The lamp that marks the question on show, its point and opacity.
    fen::Vec2 movingLampPosition() const { return movingLampAt_; }
    bool movingLampVisible() const { return !isSplQ_; }
    int movingLampOpacity() const;
    bool specialLampVisible() const { return isSplQ_; }
    int resultOpacityRed() const { return resultOpacityRed_; }
    int resultOpacityGreen() const { return resultOpacityGreen_; }
    fen::Vec2 panelPosition() const { return panel_; }
    bool isScanning() const { return isScanning_; }
    int scanFrames() const { return scanFrames_; }
    // The sweeping glow line: shown only while the scanner is held.
    int glowOpacity() const { return isScanning_ ? 255 : 0; }
    fen::Vec2 glowPosition() const;
    int frameCount() const { return frameCount_; }
    const std::vector<UDRecord>& records() const { return records_; }
    bool acceptsInput() const { return phase_ == UDPhase::Asking; }

    // Scanner area in design points (the hand scanner on the panel).
    static bool onScanner(fen::Vec2 p);

  private:
    void createQuestion();
    void addQuestion();
    void confirmAnswer();
    void shakeEffect(int k);
    void stepWheel(int wheel, bool up);
    void handOff(bool won);
    int wheelAt(fen::Vec2 p) const;

    int mode_;
    RandomSource random_;
    std::array<fen::Rect, kWheelCount> wheelBoxes_;
    UDEvents events_;

    UDPhase phase_ = UDPhase::Asking;
    UDQuestion next_;   // drawn, not yet shown
    UDQuestion shown_;  // on the screen
    int totalQuestions_ = 0;
    int score_ = 0;
    int health_ = kHealthFull;
    int ticks_ = 0;
    bool timerStopped_ = false;
    int resultOpacityRed_ = 0;
    int resultOpacityGreen_ = 0;
    bool createQ_ = false;
    bool isSplQ_ = false;
    bool labelsVisible_ = true;
    std::array<bool, kQuestionsPerRound> lit_{};
    fen::Vec2 movingLampAt_{-50, -50};
    fen::Vec2 panel_ = kPanelCentre;
    int endingFrames_ = 0;

    std::array<int, kWheelCount> wheelValues_{};
    int activeWheel_ = -1;
    fen::Vec2 touchStart_{-1, -1};
    int touchQuestion_ = 0;  // the question a wheel touch began on
    bool isScanning_ = false;
    int scanFrames_ = 0;
    int scanQuestion_ = 0;  // the question the scan began on
    int frameCount_ = 0;

    std::vector<UDRecord> records_;
};

}  // namespace fen::games::breakout_wreck::ud
