#pragma once

#include <array>
#include <functional>
#include <string>

#include "games/decimal.h"

// The questions of Dazodiva Ruror: sums of two numbers with one decimal place and four
// answer buttons, with no runtime.
namespace fen::games::intruder_alert::di {

using RandomSource = std::function<long()>;

constexpr int kModeAddition = 0;
constexpr int kOptionCount = 4;

struct DIQuestion {
    Decimal a = Decimal::fromUnits(0, 1);
    Decimal b = Decimal::fromUnits(0, 1);
    Decimal answer = Decimal::fromUnits(0, 1);
    std::array<Decimal, kOptionCount> options{};
    int correctIndex = 0;

    std::string questionText() const;  // "3.4 + 7.0"
    std::string answerText() const;    // "10.4"
    std::string optionText(int slot) const;
};

// Four operand draws (each 2.0 .. 9.7, tenths 0 .. 7), the correct slot, then one draw per
// other slot: odd puts it (slot + 1) above the answer, even (slot + 1) below. The wrong
// options are off by different whole numbers, so the four always differ, and the smallest
// sum (4.0) less 4 is 0.0, so none is negative.
DIQuestion createQuestion(const RandomSource& random);

}  // namespace fen::games::intruder_alert::di
