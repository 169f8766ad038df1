#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/hungry_monster/fm_question.h"
#include "games/time_meter.h"
#include "platform/base/geometry.h"

// The rules of one round of Zereze Darivur, with no runtime: the scene feeds it option
// taps, taps on the screen and frames, reads back where the monster, the ladder, the fish
// and the meter stand and which animation frame the monster shows, and carries out what it
// asks for (sounds, report-card records, the one result hand-off).
namespace fen::games::hungry_monster::fm {

constexpr int kQuestionsPerGame = 20;
constexpr int kScorePerAnswer = 50;
constexpr float kStartSpeed = 1.0f;
constexpr float kSpeedStep = 0.3f;
constexpr float kLadderStep = 30.0f;
constexpr fen::Vec2 kMonsterHome{951.4f, 209};
constexpr fen::Vec2 kLadderStart{229.45f, 898};
constexpr fen::Vec2 kBoyPoint{117.45f, 506};
constexpr fen::Vec2 kGirlPoint{105.45f, 153};
// The fish flies this much of its arc per frame.
constexpr double kFishStep = 0.015;
constexpr float kFishSpin = 3.0f;

// The monster's four animations: frame count and seconds per frame.
struct MonsterAnimation {
    const char* sheet;
    const char* framePattern;
    int frames;
    double secondsPerFrame;
    double seconds() const { return frames * secondsPerFrame; }
};
constexpr MonsterAnimation kSleep{
    "Feed_The_Monster_Graphics/FTM_Animations_Sprites/FTM_Monster_Idle.plist",
    "FTM_Monster_Idle_%d.png", 16, 0.08};
constexpr MonsterAnimation kWake{
    "Feed_The_Monster_Graphics/FTM_Animations_Sprites/FTM_Monster_Wake.plist",
    "FTM_Monster_Wake_%d.png", 11, 0.08};
constexpr MonsterAnimation kRun{
    "Feed_The_Monster_Graphics/FTM_Animations_Sprites/FTM_Monster_Run.plist",
    "FTM_Monster_Run_%d.png", 16, 0.08};
constexpr MonsterAnimation kEat{
    "Feed_The_Monster_Graphics/FTM_Animations_Sprites/FTM_Monster_Jump.plist",
    "FTM_Monster_Jump_%d.png", 16, 0.12};

constexpr const char* kSoundSnore = "Sounds/Feed_the_Monster/FM_snore.mp3";
constexpr const char* kSoundLadder = "Sounds/Feed_the_Monster/FM_ladder.mp3";
constexpr const char* kSoundButton = "Sounds/Feed_the_Monster/FM_button.mp3";
constexpr const char* kSoundScared = "Sounds/Feed_the_Monster/FM_scared.mp3";
constexpr const char* kSoundRun = "Sounds/Feed_the_Monster/FM_run.mp3";
constexpr const char* kSoundFish = "Sounds/Feed_the_Monster/FM_fish.mp3";
constexpr const char* kSoundEat = "Sounds/Feed_the_Monster/FM_eat.mp3";
constexpr const char* kSoundCorrect = "Sounds/Feed_the_Monster/FM_correct.mp3";
constexpr const char* kSoundWrong = "Sounds/Feed_the_Monster/FM_wrong.mp3";

// Sizes of the pictures the rules measure with (the scene's pictures have these sizes).
struct FMSizes {
    fen::Size monster{190, 190};
    fen::Size boy{110, 150};
};

struct FMRecord {
    std::string question;
    std::string correct;
    std::string given;
    int result = 0;  // 0 right, 1 wrong (a time-out too)
};

enum class FMPhase {
    Question,  // monster asleep, options on show, meter filling
    Waking,    // an option was chosen (or the meter ran out): the monster wakes
    Running,   // the monster runs at the girl; a tap on it throws the fish
    Eating,    // the fish flies, the monster jumps for it and eats
    Won,       // twenty turns are over
    Lost,      // the monster reached the girl
};
const char* phaseName(FMPhase phase);

struct FMEvents {
    std::vector<const char*> sounds;
    std::vector<FMRecord> records;
    bool handOff = false;
    bool won = false;
};

class FMRound {
  public:
    FMRound(int mode, RandomSource random, FMSizes sizes = {});

    // Draws the sleep animation's first frame and asks the first question.
    void start();
    // Option slot 1..4 tapped; false (and nothing happens) unless a question is open.
    bool choose(int slot);
    // A touch went down at `p`; true when it was on the running monster and fed it.
    bool tap(fen::Vec2 p);
    // One frame of `seconds`: the meter, the run, the fish and the monster's animation.
    void frame(double seconds);
    // What the last calls asked the scene to do; emptied by the call.
    FMEvents takeEvents();

    // --- what the screen shows -------------------------------------------------------
    FMPhase phase() const { return phase_; }
    bool ended() const { return phase_ == FMPhase::Won || phase_ == FMPhase::Lost; }
    const FMQuestion& question() const { return question_; }
    bool optionsVisible() const { return phase_ == FMPhase::Question; }
    int questionCount() const { return questionCount_; }
    int score() const { return score_; }
    std::string scoreText() const;
    float monsterSpeed() const { return monsterSpeed_; }
    fen::Vec2 monsterPosition() const { return monster_; }
    fen::Rect monsterBox() const;
    // The animation the monster plays now and the frame number (1-based) it shows.
    const MonsterAnimation& monsterAnimation() const;
    int monsterFrame() const;
    std::string monsterFrameName() const;
    int sleepStartFrame() const { return sleepStart_; }
    // Where the ladder is going (it slides there) and where it is drawn now.
    float ladderTargetY() const { return ladderTarget_; }
    fen::Vec2 ladderPosition() const { return {kLadderStart.x, ladderY_}; }
    const games::TimeMeter& meter() const { return meter_; }
    bool fishVisible() const { return fishFlying_; }
    fen::Vec2 fishPosition() const { return fish_; }
    float fishRotation() const { return fishRotation_; }
    bool answeredRight() const { return answeredRight_; }
    const std::vector<FMRecord>& records() const { return records_; }
    // The x the monster must pass to reach the girl.
    float girlReachX() const;

  private:
    void getQuestion();
    void settle(int slot);  // 0: the meter ran out
    void startRun();
    void throwFish();
    void turnFinished();
    void lose();
    void startAnimation(const MonsterAnimation& animation);

    int mode_;
    RandomSource random_;
    FMSizes sizes_;
    FMEvents events_;

    FMPhase phase_ = FMPhase::Question;
    FMQuestion question_;
    int questionCount_ = 0;
    int score_ = 0;
    float monsterSpeed_ = kStartSpeed;
    fen::Vec2 monster_ = kMonsterHome;
    float ladderTarget_ = kLadderStart.y;
    float ladderY_ = kLadderStart.y;
    bool answeredRight_ = false;
    games::TimeMeter meter_;

    int sleepStart_ = 1;
    const MonsterAnimation* animation_ = &kSleep;
    double animSeconds_ = 0;
    int sleepCycles_ = 0;

    bool fishFlying_ = false;
    double fishT_ = 0;
    fen::Vec2 fishP0_, fishP1_, fishP2_;
    fen::Vec2 fish_;
    float fishRotation_ = 0;

    std::vector<FMRecord> records_;
};

}  // namespace fen::games::hungry_monster::fm
