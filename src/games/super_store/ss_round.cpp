/*
 * Runs one round as a state machine driven from outside: panelsTick lowers the containers and
 * brings the first question, popTick opens the pad, enter judges the typed text, and reactionDone
 * goes on or ends the round. The ticks, the pad calls and reactionDone first check the phase, the
 * clock or the pad flag, so a call at the wrong time changes nothing. Sounds, animations and
 * records pile up in events_ until takeEvents hands them over. Both the clock and the money can
 * end the round, and handOff lets just the first ending through.
 */
#include "games/super_store/ss_round.h"

#include <algorithm>
#include <utility>

namespace fen::games::super_store::ss {

const std::array<const char*, kItemCount> kItemNames = {
    "Cap1",   "Football1",   "HeadPhone1",  "Helicopter1", "Robot1",
    "Shoes1", "Skateboard1", "SunGlasses1", "ToyCar1",     "ToyGun1",
};

SSRound::SSRound(int mode, int difficulty, RandomSource random)
    : mode_(mode), difficulty_(difficulty), random_(std::move(random)) {}

float SSRound::timeBarScale() const {
    // The tick that ends the round leaves remainingTime_ at -1, hence the floor; 120 seconds left
    // gives 120 / 240 = 0.5.
    return static_cast<float>(std::max(remainingTime_, 0)) / kRoundSeconds;
}

std::string SSRound::captionText() const {
    if (mode_ == kModeBalance) return "AMOUNT PAID";
    if (mode_ == kModeBill) return "QUANTITY";
    return "";
}

SSEvents SSRound::takeEvents() {
    SSEvents out = std::move(events_);
    // Moving leaves the plain fields as they were, so without a fresh value the same end and score
    // would be reported again.
    events_ = SSEvents{};
    return out;
}

void SSRound::panelsTick() {
    if (phase_ != SSPhase::Descending) return;
    // True while containerY_ is above 500: 200 calls go from 700 to 500, and call 201 settles at
    // 503 and shows the question.
    if (containerY_ - 1 > kContainerArrivedY - 1) {
        --containerY_;
        return;
    }
    containerY_ = kContainerRestY;
    clockRunning_ = true;
    showQuestion();
}

void SSRound::showQuestion() {
    itemIndex_[0] = static_cast<int>(random_() % kItemCount);
    // Redraws until the two items differ, so random_ must not keep giving the same remainder.
    do {
        itemIndex_[1] = static_cast<int>(random_() % kItemCount);
    } while (itemIndex_[1] == itemIndex_[0]);
    // The amount paid and the quantity are numbers, not goods: their container shows the
    // caption instead of an item.
    itemVisible_ = {mode_ != kModeBalance, mode_ != kModeBill};
    question_ = makeQuestion(mode_, difficulty_, random_);
    questionShown_ = true;
    popSteps_ = 0;
    poppingOut_ = false;
    typed_.clear();
    phase_ = SSPhase::Popping;
    events_.sounds.push_back(kSoundContainer);
}

void SSRound::popTick() {
    if (phase_ != SSPhase::Popping) return;
    if (!poppingOut_) {
        // Call 18 reaches the largest size, and two more bring popSteps_ down to 16, where the pad
        // opens.
        if (++popSteps_ >= kPopInSteps) poppingOut_ = true;
        return;
    }
    if (--popSteps_ <= kPopRestSteps) {
        inputEnabled_ = true;
        phase_ = SSPhase::Typing;
    }
}

void SSRound::clockTick() {
    if (!clockRunning_ || phase_ == SSPhase::Ended) return;
    --remainingTime_;
    // Zero still plays on: the round ends on tick 241, when the count drops to -1.
    if (remainingTime_ >= 0) return;
    clockRunning_ = false;
    typed_.clear();
    answerLabel_.clear();
    inputEnabled_ = false;
    // With no answer given, the starting money does not count and the score is 0.
    if (records_.empty()) {
        money_ = 0;
        handOff(SSEnd::Draw, 0);
    } else {
        handOff(money_ > 0 ? SSEnd::Won : SSEnd::Lost, money_);
    }
}

void SSRound::key(char ch) {
    if (!inputEnabled_) return;
    events_.sounds.push_back(kSoundButton);
    if (static_cast<int>(typed_.size()) >= kMaxTyped) return;
    // The shop's sums are keyed as a column sum is worked, from the last digit to the
    // first, so each key goes in front; a quotient is keyed from its first digit.
    if (mode_ == kModePrice)
        typed_.push_back(ch);
    else
        typed_.insert(typed_.begin(), ch);
    answerLabel_ = typed_;
}

void SSRound::escape() {
    if (!inputEnabled_) return;
    events_.sounds.push_back(kSoundButton);
    if (typed_.empty()) return;
    if (mode_ == kModePrice)
        typed_.pop_back();
    else
        typed_.erase(typed_.begin());
    answerLabel_ = typed_;
}

void SSRound::enter() {
    if (!inputEnabled_) return;
    if (typed_.empty()) {
        events_.sounds.push_back(kSoundButton);
        return;
    }
    // Shut before judging, so a second Enter cannot record the same question twice.
    inputEnabled_ = false;
    phase_ = SSPhase::Reacting;
    const bool right = isRight(question_, typed_);
    SSRecord record{question_.question, question_.correct, typed_, right ? 0 : 1};
    if (right) {
        money_ += kMoneyRight;
        events_.animation = AlienAnim::Happy;
        events_.sounds.push_back(kSoundWin);
    } else {
        money_ = std::max(0, money_ - kMoneyWrong);
        events_.animation = AlienAnim::Angry;
        events_.sounds.push_back(kSoundWrong);
    }
    records_.push_back(record);
    events_.records.push_back(std::move(record));
    answerLabel_.clear();
}

void SSRound::reactionDone() {
    // The clock may have ended the round while the alien was still reacting.
    if (phase_ != SSPhase::Reacting) return;
    events_.animation = AlienAnim::Idle;
    // Five wrong answers from the start take 50 to 0 and end the round here.
    if (money_ <= 0) {
        handOff(SSEnd::Lost, 0);
        return;
    }
    // Twenty answered: won now, and no twenty-first question is drawn.
    if (questionNumber_ >= kQuestionsPerRound) {
        handOff(SSEnd::Won, money_);
        return;
    }
    itemVisible_ = {false, false};
    ++questionNumber_;
    showQuestion();
}

void SSRound::handOff(SSEnd end, int score) {
    if (phase_ == SSPhase::Ended) return;
    phase_ = SSPhase::Ended;
    inputEnabled_ = false;
    clockRunning_ = false;
    events_.end = end;
    events_.score = score;
}

}  // namespace fen::games::super_store::ss
