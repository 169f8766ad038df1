#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/galaxy_ball/ab_question.h"
#include "games/time_meter.h"
#include "platform/base/geometry.h"

// The rules of one round of Vivadi Roze, with no runtime: the scene calls frame() once a
// frame (the game's 0.01 s call-backs run once a frame) and choose() on a tap, reads back
// where the batter, the pitcher, the ball, the meter and the messages stand, and carries out
// what the round asks for (sounds, report-card records, the one result hand-off).
//
// Every time is a whole number of frames at 60 a second, so a round replays exactly.
namespace fen::games::galaxy_ball::ab {

constexpr int kPitchLimit = 20;
constexpr int kRunLimit = 10;
constexpr int kPointsPerStrike = 50;
constexpr int kSpecialEvery = 4;
constexpr int kStrikesForOut = 3;
constexpr int kWinPercent = 40;

// Frames of each step (0.6 s walks, 0.7 s wind-up, 1.2 s flight with the swing 0.9 s into
// it, 0.8 s flight out of the park, 0.08 s an animation frame).
constexpr int kWalkFrames = 36;
constexpr int kWindUpFrames = 42;
constexpr int kFlightFrames = 72;
constexpr int kSwingAfterThrow = 54;
constexpr int kOutFlightFrames = 48;
constexpr int kAlienFrames = 16;
constexpr int kBoyFrames = 17;
// 0.08 s a picture: picture n of an animation shows from frame ceil(n * 4.8) on.
int animationFrameAt(int framesSinceStart);
// A once-played alien animation (16 pictures) lasts 77 frames.
constexpr int kAlienOnceFrames = 77;
// A message pulses between scale 1.0 and 1.3 in steps of 0.03 and goes after six turns:
// 12 frames a leg, 72 in all.
constexpr int kMessageReversals = 6;
constexpr int kPulseTop = 10;  // steps above 1.0 that are still "not above 1.3"

constexpr fen::Vec2 kAlienHome{216, 186};
constexpr fen::Vec2 kAlienStart{-84, 186};
constexpr fen::Vec2 kBoyHome{862, 454};
constexpr fen::Vec2 kBoyStart{1162, 454};
constexpr fen::Vec2 kBallWaiting{818, 1476};
constexpr fen::Vec2 kBallRelease{798, 463};
constexpr fen::Vec2 kBallAtBatter{296, 168};
constexpr float kBallOutY = 634;
constexpr float kWalkOff = 300;
constexpr fen::Vec2 kMessageCentre{512, 300};
// The three strike icons; strike 1 hides the last, strike 2 the middle one.
constexpr std::array<fen::Vec2, kStrikesForOut> kStrikeIcons = {
    {{290, 270}, {238, 270}, {187, 270}}};

constexpr const char* kSoundButton = "Sounds/Alien_Baseball/AB_button.mp3";
constexpr const char* kSoundThrow = "Sounds/Alien_Baseball/Grunt1.mp3";
constexpr const char* kSoundMiss = "Sounds/Alien_Baseball/AB_miss.mp3";
constexpr const char* kSoundHit = "Sounds/Alien_Baseball/AB_hit.mp3";
constexpr const char* kSoundWin = "Sounds/Alien_Baseball/AB_win.mp3";
constexpr const char* kSoundLose = "Sounds/Alien_Baseball/AB_lose.mp3";

enum class Message { None, Strike, HomeRun, Out, FireBall, TrickBall };
enum class AlienMove { Idle, Miss, Hit };
enum class BoyMove { Idle, Pitch };

enum class Stage {
    WalkIn,    // alien and boy walk in; nothing else is on the field yet
    Asking,    // question and options shown, the meter filling
    Pitching,  // wind-up, flight, swing, and the ball out of the park on a hit
    Message,   // strike, out (with the batter changing) or home run; ends the turn
    Ended,     // the result has been handed off
};

struct ABRecord {
    std::string question, answer, given;
    int result = 0;  // 0 right, 1 wrong (a time-out too)
};

struct ABEvents {
    std::vector<const char*> sounds;
    std::vector<ABRecord> records;
    bool handOff = false;
    bool won = false;
};

class ABRound {
  public:
    explicit ABRound(RandomSource random);

    // One frame (the walk, the meter, the pitch, the ball's scaling and the messages).
    void frame();
    // Option 1..4 tapped. Only the first tap of an asked pitch counts.
    void choose(int slot);
    ABEvents takeEvents();

    // --- what the screen shows -------------------------------------------------------
    Stage stage() const { return stage_; }
    bool fieldReady() const { return stage_ != Stage::WalkIn; }  // ball, panel, HUD built
    bool asking() const { return stage_ == Stage::Asking; }
    const ABQuestion& question() const { return question_; }
    int pitchCount() const { return pitchCount_; }
    int pitchesThrown() const { return pitchesShown_; }  // what the pitches label counts
    int runs() const { return runs_; }
    int strikes() const { return strikes_; }
    int rightCount() const { return rightCount_; }
    int score() const { return score_; }
    bool specialPitch() const { return specialPitch_; }
    bool isAnswered() const { return isAnswered_; }
    std::string scoreText() const;    // "SCORE: 150"
    std::string pitchesText() const;  // "PITCHES: 3/20"
    std::string runsText() const;     // "RUNS: 1/10"
    bool questionVisible() const { return stage_ == Stage::Asking; }
    bool strikeIconVisible(int i) const { return strikeIcons_[static_cast<size_t>(i)]; }
    const TimeMeter& meter() const { return meter_; }

    fen::Vec2 alienPosition() const { return alienAt_; }
    fen::Vec2 boyPosition() const { return boyAt_; }
    AlienMove alienMove() const { return alienMove_; }
    BoyMove boyMove() const { return boyMove_; }
    // 1-based picture of the running animation ("AB_Idle_%d.png" and so on).
    int alienPicture() const;
    int boyPicture() const;

    fen::Vec2 ballPosition() const { return ballAt_; }
    float ballScale() const { return ballScale_; }

    Message message() const { return message_; }
    float messageScale() const { return 1.0f + 0.03f * static_cast<float>(shownPulse_); }

    const std::vector<ABRecord>& records() const { return records_; }

  private:
    void walkIn();
    void startGame();
    void getQuestion();
    void settle(int slot);
    void pitchFrame();
    void ballFrame();
    void throwBall();
    void activateAlien();
    void ballReachedAlien();
    void ballReachedOut();
    void showTextAni(Message kind);
    void messageFrame();
    void turnFinished();
    void gameDone();
    void handOff(bool won);
    void setAlien(AlienMove move);
    void setBoy(BoyMove move);

    RandomSource random_;
    ABEvents events_;
    Stage stage_ = Stage::WalkIn;
    int stageFrames_ = 0;

    int pitchCount_ = 0;
    int pitchesShown_ = 0;  // the label follows the pitches thrown, not the question shown
    int runs_ = 0;
    int strikes_ = 0;
    int rightCount_ = 0;
    int score_ = 0;
    bool specialPitch_ = false;
    bool fireBallNext_ = true;
    bool isAnswered_ = false;
    int result_ = 0;
    Message turnMessage_ = Message::None;
    ABQuestion question_;
    TimeMeter meter_;
    std::array<bool, kStrikesForOut> strikeIcons_{true, true, true};

    fen::Vec2 alienAt_ = kAlienStart;
    fen::Vec2 boyAt_ = kBoyStart;
    AlienMove alienMove_ = AlienMove::Idle;
    BoyMove boyMove_ = BoyMove::Idle;
    int alienFrames_ = 0;
    int boyFrames_ = 0;

    fen::Vec2 ballAt_ = kBallWaiting;
    float ballScale_ = 1.0f;
    int ballScaling_ = 0;  // 0 still, 1 growing, 2 shrinking
    fen::Vec2 ballFrom_, ballTo_;
    int ballFlight_ = -1;     // frames into the current move, -1 when it rests
    bool outFlight_ = false;  // the move out of the park (else towards the batter)
    int ballFlightLength_ = 0;

    // One message at a time: a message shown while another runs waits for it.
    Message message_ = Message::None;
    Message waiting_ = Message::None;
    int pulse_ = 0;
    int shownPulse_ = 0;
    int pulseDir_ = 1;
    int reversals_ = 0;
    int messageFrames_ = 0;

    std::vector<ABRecord> records_;
};

}  // namespace fen::games::galaxy_ball::ab
