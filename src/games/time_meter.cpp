/*
 * Counts meter calls in whole numbers and derives the fill from the count, so step() and level()
 * agree on the call that fills the meter.
 */
#include "games/time_meter.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace fen::games {

namespace {

int callsToFill(int questionNumber) {
    // Question 5 is the last slow one; 6 to 15 take 500 calls.
    if (questionNumber < 6) return 1000;
    if (questionNumber < 16) return 500;
    return 250;
}

}  // namespace

float TimeMeter::rateFor(int questionNumber) {
    return 1.0f / static_cast<float>(callsToFill(questionNumber));
}

void TimeMeter::start(int questionNumber) {
    question_ = questionNumber;
    calls_ = 0;
    running_ = true;
}

bool TimeMeter::step() {
    if (!running_) return false;
    ++calls_;
    if (calls_ < callsToFill(question_)) return false;
    // The count stays, so level() reads 1 until the next start().
    running_ = false;
    return true;
}

float TimeMeter::level() const {
    return std::min(1.0f, static_cast<float>(calls_) / static_cast<float>(callsToFill(question_)));
}

void TimeMeter::showOn(fen::Node& fill) const {
    fill.setScaleY(level());
}

}  // namespace fen::games
