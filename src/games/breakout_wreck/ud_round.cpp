/*
 * Keeps the state of one round and changes it only through touches, frames and timer ticks.
 * start() draws a question into next_ and shows it; a wheel drag or a held scan then works on
 * shown_, and frame() counts the hold and has confirmAnswer() judge the wheels. A right answer
 * brings the next question at once, while a wrong one leaves it waiting in next_ until frame() has
 * run the red fade down. Sounds, records and the final result pile up in events_ until
 * takeEvents() collects them.
 */
#include "games/breakout_wreck/ud_round.h"

#include <cmath>
#include <cstdio>

namespace fen::games::breakout_wreck::ud {

const std::array<fen::Vec2, kQuestionsPerRound> kProgressPoints = {{
    {51.5f, 176},  {50.5f, 255},  {50.5f, 334},  {50.5f, 412},  {50.5f, 490},
    {134.5f, 553}, {217.5f, 553}, {302.5f, 553}, {386.5f, 553}, {471.5f, 553},
    {554.5f, 553}, {638.5f, 553}, {722.5f, 553}, {807.5f, 553}, {890.5f, 553},
    {970.5f, 490}, {970.5f, 412}, {970.5f, 334}, {970.5f, 255}, {971.5f, 176},
}};

const std::array<fen::Vec2, kWheelCount> kWheelCentres = {
    {{594, 180}, {645, 180}, {696, 180}, {747, 180}}};

UDRound::UDRound(int mode, RandomSource random, std::array<fen::Rect, kWheelCount> wheelBoxes)
    : mode_(mode), random_(std::move(random)), wheelBoxes_(wheelBoxes) {}

void UDRound::start() {
    createQuestion();
    addQuestion();
}

bool UDRound::onScanner(fen::Vec2 p) {
    return p.x > 190 && p.x < 332 && p.y > 168 && p.y < 362;
}

std::string UDRound::scoreText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Score %d", score_);
    return buf;
}

float UDRound::timeBarScaleY() const {
    // The tick that ends the round takes ticks_ to 301, so the remainder is held at zero rather
    // than going negative. After 75 ticks the bar stands at 225 / 300 = 0.75.
    const int left = ticks_ >= kTimerTicks ? 0 : kTimerTicks - ticks_;
    return static_cast<float>(left) / kTimerTicks;
}

bool UDRound::timerRunning() const {
    // The clock keeps running through a red fade, so a wrong answer costs time as well as health.
    return !timerStopped_ && (phase_ == UDPhase::Asking || phase_ == UDPhase::RedFade);
}

int UDRound::litLamps() const {
    int n = 0;
    for (bool on : lit_) n += on ? 1 : 0;
    return n;
}

int UDRound::movingLampOpacity() const {
    if (resultOpacityRed_ > 0) return 255;
    // Swings between 0 and 254, one full blink in about 12.6 frames (4 pi); during a red fade the
    // lamp stays solid instead.
    return static_cast<int>(127.0f - 127.0f * std::sin(0.5f * static_cast<float>(frameCount_)));
}

fen::Vec2 UDRound::glowPosition() const {
    return {262, 266.0f + 98.0f * std::sin(0.1f * static_cast<float>(scanFrames_))};
}

UDEvents UDRound::takeEvents() {
    UDEvents out = std::move(events_);
    // Moving copies the two flags, so without this reset the next call would report the same
    // hand-off again.
    events_ = UDEvents{};
    return out;
}

int UDRound::wheelAt(fen::Vec2 p) const {
    for (int i = 0; i < kWheelCount; ++i)
        if (wheelBoxes_[i].contains(p)) return i;
    return -1;
}

void UDRound::createQuestion() {
    next_ = ud::createQuestion(mode_, random_);
}

void UDRound::addQuestion() {
    wheelValues_.fill(0);
    // Undoes the offset left by the last shake of a red fade.
    panel_ = kPanelCentre;
    if (health_ <= 0) return;

    shown_ = next_;
    // n counts questions shown, so it reaches 21 after the twentieth answer; that extra question
    // only triggers the winning slide and is never judged.
    const int n = ++totalQuestions_;
    isSplQ_ = n % kSpecialEvery == 0;
    if (n <= kQuestionsPerRound) movingLampAt_ = kProgressPoints[n - 1];
    // Lights the lamp of the question just settled, whether right or wrong: showing question 6
    // lights index 4, the fifth lamp.
    if (n >= 2 && n - 2 < kQuestionsPerRound) lit_[n - 2] = true;

    if (n > kQuestionsPerRound) {
        labelsVisible_ = false;
        phase_ = UDPhase::Winning;
        endingFrames_ = 0;
    } else {
        phase_ = UDPhase::Asking;
    }
}

void UDRound::touchBegan(fen::Vec2 p) {
    // Only a question on show takes answers: during the fade, the slide or the shake a
    // touch would judge a question that is already settled.
    if (!acceptsInput()) return;
    if (onScanner(p)) {
        events_.sounds.push_back(kSoundScan);
        isScanning_ = true;
        scanQuestion_ = totalQuestions_;
    }
    const int wheel = wheelAt(p);
    if (wheel >= 0) {
        activeWheel_ = wheel;
        touchQuestion_ = totalQuestions_;
    }
    touchStart_ = p;
}

void UDRound::touchEnded(fen::Vec2 p) {
    if (isScanning_) {
        // Let go too early: the scan is cancelled.
        isScanning_ = false;
        scanFrames_ = 0;
    }
    // A wheel turns on release, one step per drag however long, and only if the touch ends on the
    // wheel and question it began on. From y = 180, letting go at 189 steps up, while 188 does
    // nothing.
    if (acceptsInput() && activeWheel_ >= 0 && touchQuestion_ == totalQuestions_ &&
        wheelAt(p) == activeWheel_) {
        if (touchStart_.y + kWheelDragPoints < p.y)
            stepWheel(activeWheel_, true);
        else if (touchStart_.y - kWheelDragPoints > p.y)
            stepWheel(activeWheel_, false);
    }
    activeWheel_ = -1;
    touchStart_ = {-1, -1};
}

void UDRound::touchCancelled() {
    isScanning_ = false;
    scanFrames_ = 0;
    activeWheel_ = -1;
    touchStart_ = {-1, -1};
}

void UDRound::stepWheel(int wheel, bool up) {
    wheelValues_[wheel] = ud::stepWheel(wheelValues_[wheel], up);
    events_.sounds.push_back(kSoundButton);
}

void UDRound::shakeEffect(int k) {
    // Offsets run from 0 to 5k - 1 for non-negative draws, left and down only. They come from the
    // same source as the questions, so each shake also shifts which questions a seeded source
    // gives later.
    const long span = 5L * k;
    const float dx = static_cast<float>(random_() % span);
    const float dy = static_cast<float>(random_() % span);
    panel_ = {kPanelCentre.x - dx, kPanelCentre.y - dy};
}

void UDRound::frame() {
    if (phase_ == UDPhase::Ended) return;
    ++frameCount_;
    if (phase_ == UDPhase::TimedOut) {
        handOff(false);
        return;
    }
    if (phase_ == UDPhase::Losing) shakeEffect(3);

    // Green loses one step a frame and so glows on over the following question; red is gone in 51
    // frames.
    if (resultOpacityGreen_ > 0) --resultOpacityGreen_;

    if (resultOpacityRed_ > 0) {
        if (phase_ != UDPhase::Losing) shakeEffect(1);
        resultOpacityRed_ -= kRedFadeStep;
        if (health_ > 0) --health_;
        // On the losing answer the fade goes on after health hits zero, and each of its frames
        // resets endingFrames_; the 120 closing frames count only from the first frame with red at
        // zero.
        if (health_ <= 0) {
            if (phase_ != UDPhase::Losing) {
                phase_ = UDPhase::Losing;
                labelsVisible_ = false;
                isScanning_ = false;
                scanFrames_ = 0;
            }
            // The shake's two seconds start when the fade is over.
            endingFrames_ = 0;
        }
    } else if (phase_ == UDPhase::Losing) {
        if (++endingFrames_ >= kEndingFrames) {
            handOff(false);
            return;
        }
    }

    // Runs in the same frame that red reaches zero. It must come before the winning step, so that
    // a wrong twentieth answer starts the slide in this frame; in a lost round the waiting
    // question is dropped.
    if (createQ_ && resultOpacityRed_ < 1) {
        createQ_ = false;
        if (phase_ != UDPhase::Losing) addQuestion();
    }

    if (phase_ == UDPhase::Winning) {
        ++endingFrames_;
        const float t = static_cast<float>(endingFrames_) / kEndingFrames;
        // Linear slide: after 60 of 120 frames x is 512 + 1024 * 0.5 = 1024.
        panel_ = {kPanelCentre.x + (kPanelWonX - kPanelCentre.x) * t, kPanelCentre.y};
        if (endingFrames_ >= kEndingFrames) {
            handOff(true);
            return;
        }
    }

    if (isScanning_) {
        ++scanFrames_;
        if (scanFrames_ >= kScanHoldFrames) {
            // Cleared before judging, so a finger still resting on the scanner cannot confirm the
            // next question; that takes a new touch.
            isScanning_ = false;
            scanFrames_ = 0;
            // A scan only ever confirms the question it began on.
            if (scanQuestion_ == totalQuestions_ && acceptsInput()) confirmAnswer();
        }
    }
}

void UDRound::confirmAnswer() {
    const std::string given = joinWheels(wheelValues_);
    const bool right = isRightAnswer(shown_, given);
    const int n = totalQuestions_;
    UDRecord record{shown_.questionText(), shown_.correctText(), given, right ? 0 : 1};
    if (right) {
        // Every fifth question pays 100 and refills health, but only when answered right; a
        // faultless round scores 16 * 50 + 4 * 100 = 1200.
        if (n % kSpecialEvery == 0) {
            score_ += kPointsSpecial;
            health_ = kHealthFull;
        } else {
            score_ += kPointsRight;
        }
        resultOpacityGreen_ = 255;
        events_.sounds.push_back(kSoundCorrect);
    } else {
        resultOpacityRed_ = 255;
        // The last answer's lamps speak: a green glow still fading from the answer before
        // would tint the red ones.
        resultOpacityGreen_ = 0;
        phase_ = UDPhase::RedFade;
        events_.sounds.push_back(kSoundWrong);
    }
    // The copy has to be stored first, because the next line moves the strings out of record.
    records_.push_back(record);
    events_.records.push_back(std::move(record));
    // Twenty answers are in: the clock no longer decides the round.
    if (n >= kQuestionsPerRound) timerStopped_ = true;

    // Overwrites next_ only; shown_ stays on screen through a red fade.
    createQuestion();
    if (resultOpacityRed_ < 1)
        addQuestion();
    else
        createQ_ = true;
}

void UDRound::timerTick() {
    if (!timerRunning()) return;
    if (++ticks_ > kTimerTicks) {
        // Replaces a red fade too, so the next frame hands off the loss without finishing it.
        phase_ = UDPhase::TimedOut;
        isScanning_ = false;
        scanFrames_ = 0;
    }
}

void UDRound::handOff(bool won) {
    // The first result stands; a later call cannot overwrite it.
    if (phase_ == UDPhase::Ended) return;
    phase_ = UDPhase::Ended;
    isScanning_ = false;
    events_.handOff = true;
    events_.won = won;
}

}  // namespace fen::games::breakout_wreck::ud
