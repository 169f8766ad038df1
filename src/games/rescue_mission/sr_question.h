#pragma once

#include <array>
#include <functional>
#include <string>

#include "games/decimal.h"

// One question of Zurira Zurazad: a tenths number times a whole number, and the four option
// buttons. Values are exact decimals, so the right button always shows exactly the product
// and the report card records exactly what the buttons showed.
namespace fen::games::rescue_mission::sr {

constexpr int kOptions = 4;

using RandomSource = std::function<long()>;

struct SRQuestion {
    games::Decimal a;  // one decimal, as shown
    int n = 1;         // 1..8
    games::Decimal answer;
    std::array<games::Decimal, kOptions> options;
    int correctSlot = 1;  // 1..4

    std::string firstText() const;           // "%.1f" of a
    std::string secondText() const;          // "%.d" of n
    std::string questionText() const;        // "%.1f x %.d"
    std::string answerText() const;          // "%.2f" of the answer
    std::string optionText(int slot) const;  // slot 1..4, "%.2f"
};

// The product's operands from their draws: a = whole + hundredths / 100 shown with one decimal
// (rounded half away from zero, so 8.90 shows 8.9 and 1.05 shows 1.1), times n.
SRQuestion makeProduct(int whole, int hundredths, int n);

// The three wrong values around `answer` for the draws e (1.01..10.90) and k (1..5), in the
// order they fill the buttons. The first two are answer + e and answer + 2e; the third is
// answer - k while that stays above zero, so the right answer is not always the smallest,
// else answer + k, or answer + e + k where answer + k would repeat answer + 2e.
std::array<games::Decimal, 3> wrongValues(const games::Decimal& answer, const games::Decimal& e,
                                          int k);

// The whole question from the generator: whole, hundredths, n, then e's two draws, k and
// the slot.
SRQuestion createQuestion(const RandomSource& random);

}  // namespace fen::games::rescue_mission::sr
