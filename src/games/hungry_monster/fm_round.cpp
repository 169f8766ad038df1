/*
 * Runs a game of twenty turns as a state machine driven by frames and taps. start must come first,
 * since it asks the first question; a chosen option or a full meter then settles it, the monster
 * wakes and runs, and a tap on it starts the meal that ends the turn. The next question follows,
 * unless the turns are used up or the runner has reached the girl. Sounds, records and the final
 * result are queued in one event store, which the caller empties with takeEvents.
 */
#include "games/hungry_monster/fm_round.h"

#include <cmath>
#include <cstdio>

namespace fen::games::hungry_monster::fm {

namespace {

// The ladder slides down its step at this many points a frame (half a second).
constexpr float kLadderSlide = 1.0f;
// Frame times add up in binary; an animation that lasts 0.88 s ends on the frame that
// reaches it, not one later because the sum came out a hair short.
constexpr double kTimeSlack = 1e-6;

// The slack is added after dividing, so it is a fraction of a frame. A sum meant to be 0.88 s may
// give 10.9999999 at 0.08 a frame, which floor alone would turn into 10.
int frameIndex(double seconds, double perFrame) {
    return static_cast<int>(std::floor(seconds / perFrame + kTimeSlack));
}

}  // namespace

const char* phaseName(FMPhase phase) {
    switch (phase) {
        case FMPhase::Question:
            return "question";
        case FMPhase::Waking:
            return "waking";
        case FMPhase::Running:
            return "running";
        case FMPhase::Eating:
            return "eating";
        case FMPhase::Won:
            return "won";
        case FMPhase::Lost:
            return "lost";
    }
    return "?";
}

FMRound::FMRound(int mode, RandomSource random, FMSizes sizes)
    : mode_(mode), random_(std::move(random)), sizes_(sizes) {}

void FMRound::start() {
    // Gives 4 to 15, drawn before the question's own numbers. It is kept for the round, so every
    // later sleep begins on the same frame.
    sleepStart_ = static_cast<int>(random_() % 12 + 4);
    getQuestion();
}

FMEvents FMRound::takeEvents() {
    FMEvents out = std::move(events_);
    // Moving copies the two flags rather than clearing them, so without this reset the hand-off
    // would be reported again on the next call.
    events_ = {};
    return out;
}

std::string FMRound::scoreText() const {
    char text[32];
    std::snprintf(text, sizeof text, "SCORE: %d", score_);
    return text;
}

fen::Rect FMRound::monsterBox() const {
    // The monster's position is its centre and the box starts at a corner: at home, with the
    // default size, that corner is (856.4, 114).
    return {monster_.x - sizes_.monster.width / 2, monster_.y - sizes_.monster.height / 2,
            sizes_.monster.width, sizes_.monster.height};
}

float FMRound::girlReachX() const {
    // With the default width this is 105.45 + 95 - 40 = 160.45, so the pictures overlap before the
    // run counts as lost.
    return kGirlPoint.x + sizes_.monster.width / 2 - 40;
}

const MonsterAnimation& FMRound::monsterAnimation() const {
    return *animation_;
}

int FMRound::monsterFrame() const {
    const MonsterAnimation& a = *animation_;
    const int index = frameIndex(animSeconds_, a.secondsPerFrame);
    // Animations are told apart by address, so startAnimation must be given the constants
    // themselves, not copies. With a start of 4, index 0 shows frame 4, index 12 shows 16 and
    // index 13 wraps to 1.
    if (&a == &kSleep) return (sleepStart_ - 1 + index) % a.frames + 1;  // s..16, then 1..s-1
    if (&a == &kRun) return index % a.frames + 1;
    return std::min(index, a.frames - 1) + 1;  // wake and eat play once and hold the last
}

std::string FMRound::monsterFrameName() const {
    // The sheet's pattern ("FTM_Monster_Run_%d.png") with the frame number in place of %d.
    std::string name = animation_->framePattern;
    const size_t at = name.find("%d");
    return at == std::string::npos ? name : name.replace(at, 2, std::to_string(monsterFrame()));
}

void FMRound::startAnimation(const MonsterAnimation& animation) {
    animation_ = &animation;
    // The clock must restart with each animation, because frame ends the waking and the meal by
    // it; time left from a long run would end the meal at once.
    animSeconds_ = 0;
    sleepCycles_ = 0;
}

void FMRound::getQuestion() {
    answeredRight_ = false;
    // Raised before each question, so the first run goes at 1.3 points a frame and the twentieth
    // at about 7.
    monsterSpeed_ += kSpeedStep;
    phase_ = FMPhase::Question;
    startAnimation(kSleep);
    events_.sounds.push_back(kSoundSnore);
    ladderTarget_ -= kLadderStep;
    question_ = createQuestion(mode_, random_);
    ++questionCount_;
    meter_.start(questionCount_);
    events_.sounds.push_back(kSoundLadder);
}

bool FMRound::choose(int slot) {
    // Slot 0 is refused because settle takes it to mean a time-out, and larger slots would index
    // past the labels.
    if (phase_ != FMPhase::Question || slot < 1 || slot > kOptionCount) return false;
    settle(slot);
    return true;
}

// One record, one wake, whatever settled the question (a tap, or the meter running out).
void FMRound::settle(int slot) {
    meter_.stop();
    phase_ = FMPhase::Waking;
    startAnimation(kWake);
    events_.sounds.push_back(kSoundScared);
    // The correct slot is 1 to 4, so a time-out's 0 can never match and counts as wrong.
    answeredRight_ = slot == question_.correctRanOpt;
    const std::string given = slot == 0 ? "-" : question_.label(slot);
    FMRecord r{question_.questionText, question_.answerText,
               answeredRight_ ? question_.answerText : given, answeredRight_ ? 0 : 1};
    // Copied before the next line moves the record away; swapping the two would store an emptied
    // one.
    records_.push_back(r);
    events_.records.push_back(std::move(r));
    events_.sounds.push_back(kSoundButton);
}

void FMRound::startRun() {
    phase_ = FMPhase::Running;
    startAnimation(kRun);
    events_.sounds.push_back(kSoundRun);
}

bool FMRound::tap(fen::Vec2 p) {
    // Leaving the Running phase below makes a second tap fail here, so each run gets one fish.
    if (phase_ != FMPhase::Running || !monsterBox().contains(p)) return false;
    throwFish();
    phase_ = FMPhase::Eating;
    startAnimation(kEat);
    events_.sounds.push_back(kSoundFish);
    events_.sounds.push_back(kSoundEat);
    return true;
}

void FMRound::throwFish() {
    fishP0_ = {kBoyPoint.x + sizes_.boy.width / 2, kBoyPoint.y};
    // The landing point can be fixed now because the monster stands still while it eats.
    fishP2_ = {monster_.x - 70, monster_.y + 90};
    // The middle point bends the path without lying on it: raising it by 100 lifts the arc 50
    // above the straight line halfway.
    fishP1_ = {(fishP0_.x + fishP2_.x) / 2, (fishP0_.y + fishP2_.y) / 2 + 100};
    fishT_ = 0;
    fish_ = fishP0_;
    fishRotation_ = 0;
    fishFlying_ = true;
}

void FMRound::turnFinished() {
    if (answeredRight_) {
        monster_ = kMonsterHome;
        score_ += kScorePerAnswer;
        events_.sounds.push_back(kSoundCorrect);
    } else {
        events_.sounds.push_back(kSoundWrong);
    }
    // The count went up when this question was asked, so it includes the turn just ended. Reaching
    // twenty wins whatever the score.
    if (questionCount_ == kQuestionsPerGame) {
        phase_ = FMPhase::Won;
        meter_.stop();
        events_.handOff = true;
        events_.won = true;
        return;
    }
    getQuestion();
}

// The monster reached the girl: the run, the meter and every input stop before the one
// hand-off.
void FMRound::lose() {
    phase_ = FMPhase::Lost;
    meter_.stop();
    // A flight takes 67 frames while waking and eating are timed in seconds, so at a low frame
    // rate a fish may still be in the air.
    fishFlying_ = false;
    events_.handOff = true;
    events_.won = false;
}

void FMRound::frame(double seconds) {
    if (ended()) return;
    if (ladderY_ > ladderTarget_) ladderY_ = std::max(ladderTarget_, ladderY_ - kLadderSlide);

    if (fishFlying_) {
        // The position uses the progress from before this frame's step, so the first frame draws
        // the fish at its start.
        const double t = fishT_, u = 1 - t;
        fish_ = {static_cast<float>(u * u * fishP0_.x + 2 * u * t * fishP1_.x + t * t * fishP2_.x),
                 static_cast<float>(u * u * fishP0_.y + 2 * u * t * fishP1_.y + t * t * fishP2_.y)};
        fishRotation_ += kFishSpin;
        fishT_ += kFishStep;
        // Landed: gone for good; the next throw makes a new flight.
        if (fishT_ > 1) fishFlying_ = false;
    }

    animSeconds_ += seconds;
    switch (phase_) {
        case FMPhase::Question: {
            // A cycle is 16 frames of 0.08 s, so the snore repeats every 1.28 s. One very long
            // frame that spans several cycles still queues a single snore.
            const int cycle = frameIndex(animSeconds_, kSleep.secondsPerFrame) / kSleep.frames;
            if (cycle > sleepCycles_) {
                sleepCycles_ = cycle;
                events_.sounds.push_back(kSoundSnore);
            }
            if (meter_.step()) settle(0);
            break;
        }
        case FMPhase::Waking:
            if (animSeconds_ + kTimeSlack >= kWake.seconds()) startRun();
            break;
        case FMPhase::Running:
            // The step is per frame and ignores the seconds passed. It starts from wherever the
            // monster stands, so after a wrong answer the next run is shorter.
            monster_.x -= monsterSpeed_;
            if (monster_.x < girlReachX()) lose();
            break;
        case FMPhase::Eating:
            if (animSeconds_ + kTimeSlack >= kEat.seconds()) turnFinished();
            break;
        case FMPhase::Won:
        case FMPhase::Lost:
            break;
    }
}

}  // namespace fen::games::hungry_monster::fm
