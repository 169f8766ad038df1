#pragma once

#include <array>
#include <functional>
#include <string>

#include "games/decimal.h"

// One pitch's question of Vivadi Roze: the larger of two numbers 1.1 .. 10.9 (tenths never
// 0) minus the smaller, and four options. The numbers are exact decimals, so the right
// option is always the text the report card records.
namespace fen::games::galaxy_ball::ab {

constexpr int kOptionCount = 4;
// The step each slot's distractor keeps from the answer (slots 1..4).
constexpr std::array<int, kOptionCount> kOptionSteps = {3, 1, 4, 2};

using RandomSource = std::function<long()>;

struct ABQuestion {
    Decimal larger;  // shown first
    Decimal smaller;
    Decimal answer;                             // larger - smaller, 0 when both are equal
    std::array<Decimal, kOptionCount> options;  // slots 1..4 at 0..3
    int correctIndex = 1;                       // 1..4

    std::string questionText() const;        // "7.3 - 2.5"
    std::string answerText() const;          // "4.8"
    std::string optionText(int slot) const;  // slot 1..4, "%.1f"
};

// Draws in the game's order: a's units and tenths, b's, the right slot, then one draw for
// the sign of each other slot in slot order (even: answer - step, odd: answer + step). A
// distractor that would be negative is answer + step instead, so the four options are
// always four different non-negative values.
ABQuestion drawQuestion(const RandomSource& r);

}  // namespace fen::games::galaxy_ball::ab
