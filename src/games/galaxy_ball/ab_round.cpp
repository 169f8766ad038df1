/*
 * Runs a round as a state machine that moves only in frame(), apart from a tap, which settles the
 * pitch at once. Each frame ages the animations, moves the ball, runs the current stage and then
 * the message. A turn goes from getQuestion() to settle(), then swing and flight, then a message
 * whose end calls turnFinished(), which asks again or ends the round. result_, set in settle(),
 * decides every later step of that pitch. Sounds, records and the hand-off wait in events_ until
 * the caller takes them.
 */
#include "games/galaxy_ball/ab_round.h"

#include <algorithm>

namespace fen::games::galaxy_ball::ab {

namespace {

// The last step gives t = 1 and lands on the target; steps must not be zero.
fen::Vec2 lerp(fen::Vec2 from, fen::Vec2 to, int step, int steps) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

std::string fraction(const char* fmt, int a, int b) {
    return format(fmt, {Decimal(a), Decimal(b)});
}

}  // namespace

// Whole-number form of n / 4.8: frame 4 gives 20 / 24 = 0, frame 5 gives 25 / 24 = 1.
int animationFrameAt(int framesSinceStart) {
    return framesSinceStart * 5 / 24;
}

ABRound::ABRound(RandomSource random) : random_(std::move(random)) {}

ABEvents ABRound::takeEvents() {
    ABEvents e = std::move(events_);
    // A move leaves the two flags as they were, so without this reset a hand-off would be reported
    // again.
    events_ = {};
    return e;
}

std::string ABRound::scoreText() const {
    return format("SCORE: %d", {Decimal(score_)});
}
std::string ABRound::pitchesText() const {
    return fraction("PITCHES: %d/%d", pitchesShown_, kPitchLimit);
}
std::string ABRound::runsText() const {
    return fraction("RUNS: %d/%d", runs_, kRunLimit);
}

// Idle loops, the other moves hold their last picture: at n = 16 idle shows picture 1 again, a
// miss stays on 16.
int ABRound::alienPicture() const {
    const int n = animationFrameAt(alienFrames_);
    return (alienMove_ == AlienMove::Idle ? n % kAlienFrames : std::min(n, kAlienFrames - 1)) + 1;
}

int ABRound::boyPicture() const {
    const int n = animationFrameAt(boyFrames_);
    return (boyMove_ == BoyMove::Idle ? n % kBoyFrames : std::min(n, kBoyFrames - 1)) + 1;
}

void ABRound::setAlien(AlienMove move) {
    alienMove_ = move;
    alienFrames_ = 0;
}

void ABRound::setBoy(BoyMove move) {
    boyMove_ = move;
    boyFrames_ = 0;
}

void ABRound::frame() {
    if (stage_ == Stage::Ended) return;
    ++alienFrames_;
    ++boyFrames_;
    // The ball moves from the frame after it was thrown, as an action does.
    ballFrame();
    if (stage_ == Stage::Ended) return;
    switch (stage_) {
        case Stage::WalkIn:
            walkIn();
            break;
        case Stage::Asking:
            // Filled: the pitch is settled as a wrong answer with no option chosen.
            if (meter_.step()) settle(0);
            break;
        case Stage::Pitching:
            pitchFrame();
            break;
        case Stage::Message:
        case Stage::Ended:
            break;
    }
    if (stage_ == Stage::Ended) return;
    messageFrame();
}

void ABRound::walkIn() {
    ++stageFrames_;
    alienAt_ = lerp(kAlienStart, kAlienHome, stageFrames_, kWalkFrames);
    boyAt_ = lerp(kBoyStart, kBoyHome, stageFrames_, kWalkFrames);
    if (stageFrames_ >= kWalkFrames) startGame();
}

void ABRound::startGame() {
    pitchCount_ = 0;
    pitchesShown_ = 0;
    runs_ = 0;
    strikes_ = 0;
    rightCount_ = 0;
    score_ = 0;
    specialPitch_ = false;
    fireBallNext_ = true;
    isAnswered_ = false;
    getQuestion();
}

// pitchCount_ still counts the earlier pitches here, so the test picks pitches 4, 8, 12, 16 and
// 20: fire ball on 4, 12 and 20, trick ball on 8 and 16.
void ABRound::getQuestion() {
    if ((pitchCount_ + 1) % kSpecialEvery == 0) {
        showTextAni(fireBallNext_ ? Message::FireBall : Message::TrickBall);
        fireBallNext_ = !fireBallNext_;
        specialPitch_ = true;
    }
    question_ = drawQuestion(random_);
    ++pitchCount_;
    meter_.start(pitchCount_);
    stage_ = Stage::Asking;
    stageFrames_ = 0;
}

void ABRound::choose(int slot) {
    // Settled pitches and taps between pitches change nothing: one record a pitch.
    if (stage_ != Stage::Asking || isAnswered_ || slot < 1 || slot > kOptionCount) return;
    settle(slot);
}

// Slot 0 means the time ran out; it never equals correctIndex (1..4), so it takes the wrong-answer
// branch and is recorded as "-". The record starts as wrong (1) and only a right answer turns it
// to 0.
void ABRound::settle(int slot) {
    isAnswered_ = true;
    meter_.stop();
    ABRecord r{question_.questionText(), question_.answerText(),
               slot == 0 ? "-" : question_.optionText(slot), 1};
    if (slot == question_.correctIndex) {
        result_ = 1;
        ++rightCount_;
        r.result = 0;
    } else {
        result_ = 0;
    }
    records_.push_back(r);
    events_.records.push_back(r);
    setBoy(BoyMove::Pitch);
    pitchesShown_ = pitchCount_;
    stage_ = Stage::Pitching;
    stageFrames_ = 0;
}

// Counted from settle(): throw at 42, swing at 96, strike message at 42 + 54 + 77 = 173. The tests
// are for equality, so each step happens once.
void ABRound::pitchFrame() {
    ++stageFrames_;
    if (stageFrames_ == kWindUpFrames) throwBall();
    if (stageFrames_ == kWindUpFrames + kSwingAfterThrow) activateAlien();
    // A miss shows its message when the swing is over; a hit when the ball is out.
    if (result_ == 1 && stageFrames_ == kWindUpFrames + kSwingAfterThrow + kAlienOnceFrames) {
        stage_ = Stage::Message;
        showTextAni(turnMessage_);
    }
}

void ABRound::throwBall() {
    ballAt_ = kBallRelease;
    ballScale_ = 1.0f;
    ballScaling_ = 1;
    ballFrom_ = kBallRelease;
    ballTo_ = kBallAtBatter;
    ballFlight_ = 0;
    ballFlightLength_ = kFlightFrames;
    outFlight_ = false;
    events_.sounds.push_back(kSoundThrow);
}

// A right answer makes the alien miss. On a special pitch that is an out whatever the count was,
// for 100 points instead of 50. A wrong answer leaves the strikes alone; its run counts when the
// ball is out.
void ABRound::activateAlien() {
    if (result_ == 1) {
        setAlien(AlienMove::Miss);
        events_.sounds.push_back(kSoundMiss);
        strikes_ = specialPitch_ ? kStrikesForOut : std::min(strikes_ + 1, kStrikesForOut);
        if (strikes_ == 1) strikeIcons_[2] = false;
        if (strikes_ == 2) strikeIcons_[1] = false;
        if (strikes_ == kStrikesForOut) strikeIcons_ = {false, false, false};
        turnMessage_ = strikes_ == kStrikesForOut ? Message::Out : Message::Strike;
        score_ += specialPitch_ ? 2 * kPointsPerStrike : kPointsPerStrike;
    } else {
        setAlien(AlienMove::Hit);
        turnMessage_ = Message::HomeRun;
    }
}

// Runs in every stage, so the ball keeps shrinking under the home run message. It grows to 1 + 72
// * 0.025 = 2.8 at the batter and is down to 2.8 - 48 * 0.03 = 1.36 when it is out.
void ABRound::ballFrame() {
    if (ballFlight_ >= 0) {
        ++ballFlight_;
        ballAt_ = lerp(ballFrom_, ballTo_, ballFlight_, ballFlightLength_);
    }
    if (ballScaling_ == 1) ballScale_ += 0.025f;
    // Shrinking stops at nothing: the ball is out of sight by then and never turns inside out.
    if (ballScaling_ == 2) ballScale_ = std::max(0.0f, ballScale_ - 0.03f);
    if (ballFlight_ >= 0 && ballFlight_ == ballFlightLength_) {
        ballFlight_ = -1;
        if (outFlight_)
            ballReachedOut();
        else
            ballReachedAlien();
    }
}

void ABRound::ballReachedAlien() {
    if (result_ == 1) {
        ballScale_ = 0;
        ballScaling_ = 0;
        return;
    }
    ballScaling_ = 2;
    ballFrom_ = ballAt_;
    // x falls in 200..799. The draw shares the questions' source, so a wrong answer changes which
    // questions follow.
    ballTo_ = {200.0f + static_cast<float>(random_() % 600), kBallOutY};
    ballFlight_ = 0;
    ballFlightLength_ = kOutFlightFrames;
    outFlight_ = true;
    events_.sounds.push_back(kSoundHit);
}

void ABRound::ballReachedOut() {
    ++runs_;
    stage_ = Stage::Message;
    showTextAni(Message::HomeRun);
}

// One message can wait; a later one takes its place.
void ABRound::showTextAni(Message kind) {
    if (message_ != Message::None) {
        waiting_ = kind;
        return;
    }
    message_ = kind;
    pulse_ = 0;
    shownPulse_ = 0;
    pulseDir_ = 1;
    reversals_ = 0;
    messageFrames_ = 0;
}

void ABRound::messageFrame() {
    if (message_ == Message::None) return;
    ++messageFrames_;
    shownPulse_ = pulse_;
    // The turn comes one step past either end, so the shown pulse runs from -1 to 11 (scale 0.97
    // to 1.33), 12 frames a leg.
    if (pulse_ > kPulseTop || pulse_ < 0) {
        pulseDir_ = -pulseDir_;
        ++reversals_;
    }
    pulse_ += pulseDir_;

    if (message_ == Message::Out) {
        // The batter who is out walks off to the left and the next one walks in.
        if (messageFrames_ == 1) setAlien(AlienMove::Idle);
        if (messageFrames_ <= kWalkFrames) {
            alienAt_ = lerp(kAlienHome, {kAlienHome.x - kWalkOff, kAlienHome.y}, messageFrames_,
                            kWalkFrames);
        } else {
            if (messageFrames_ == kWalkFrames + 1) setAlien(AlienMove::Idle);
            alienAt_ = lerp({kAlienHome.x - kWalkOff, kAlienHome.y}, kAlienHome,
                            messageFrames_ - kWalkFrames, kWalkFrames);
        }
        if (messageFrames_ < 2 * kWalkFrames) return;
    } else if (reversals_ < kMessageReversals) {
        return;
    }

    const Message done = message_;
    // Cleared before turnFinished(), so a fire or trick ball announced by the next question starts
    // at once instead of waiting. Those two announcements do not end a turn.
    message_ = Message::None;
    if (waiting_ != Message::None) {
        const Message next = waiting_;
        waiting_ = Message::None;
        showTextAni(next);
    }
    if (done == Message::Strike || done == Message::HomeRun || done == Message::Out) turnFinished();
}

void ABRound::turnFinished() {
    specialPitch_ = false;
    // Runs are tested first: a tenth run on pitch 20 loses, even with ten right answers.
    if (runs_ == kRunLimit) {
        handOff(false);
        return;
    }
    if (pitchCount_ == kPitchLimit) {
        gameDone();
        return;
    }
    ballScaling_ = 0;
    setAlien(AlienMove::Idle);
    setBoy(BoyMove::Idle);
    isAnswered_ = false;
    // Strikes carry over from pitch to pitch; only an out clears them and brings the icons back.
    if (strikes_ == kStrikesForOut) {
        strikeIcons_ = {true, true, true};
        strikes_ = 0;
    }
    getQuestion();
}

void ABRound::gameDone() {
    const bool won = rightCount_ * 100 / kPitchLimit >= kWinPercent;
    events_.sounds.push_back(won ? kSoundWin : kSoundLose);
    handOff(won);
}

void ABRound::handOff(bool won) {
    // Ended stops frame() and choose(), so the hand-off is raised once.
    stage_ = Stage::Ended;
    meter_.stop();
    events_.handOff = true;
    events_.won = won;
}

}  // namespace fen::games::galaxy_ball::ab
