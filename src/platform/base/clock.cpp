/*
 * Tells the time either from the system clock or from a stored number, as one shared flag decides.
 * After fix(), only fix() and advance() change the stored number, until release() returns to the
 * system clock.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <cmath>

namespace fen {

namespace {
struct ClockState {
    bool fixed = false;
    double seconds = 0.0;
};

ClockState& state() {
    static ClockState s;
    return s;
}
}  // namespace

double Clock::now() {
    if (state().fixed) return state().seconds;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

long Clock::seconds() {
    // Rounds down rather than toward zero: a fixed time of -0.5 gives -1.
    return static_cast<long>(std::floor(now()));
}

void Clock::fix(double seconds) {
    state().fixed = true;
    state().seconds = seconds;
}

void Clock::advance(double seconds) {
    if (state().fixed) state().seconds += seconds;
}

void Clock::release() {
    state().fixed = false;
}

bool Clock::isFixed() {
    return state().fixed;
}

}  // namespace fen
