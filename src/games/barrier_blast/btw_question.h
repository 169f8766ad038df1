#pragma once

#include <array>
#include <functional>
#include <string>

#include "games/decimal.h"

// One question row of Zidevar Uvuva: four option values, two of which make the target by
// their sum (addition) or product (multiplication). Values are exact decimals, so the right
// pair always makes the target and a brick shows exactly the value it carries.
namespace fen::games::barrier_blast::btw {

constexpr int kModeAddition = 0;
constexpr int kModeMultiplication = 2;
constexpr int kOptions = 4;

using RandomSource = std::function<long()>;

struct BTWQuestion {
    int mode = kModeAddition;
    int decimalPlaces = 1;                         // drawn for every question, used by addition
    std::array<games::Decimal, 2> pair;            // the right pair, in the order it was made
    std::array<games::Decimal, kOptions> options;  // bricks 1-4 after the shuffle
    games::Decimal target;

    std::string targetText() const;
    // "a,b" of the right pair's brick texts, in the order it was made.
    std::string correctPairText() const;
    std::string optionText(int i) const;
};

// Draws the next question from r: the places, then the values (addition two draws,
// multiplication two or three), then four draws for the shuffle.
BTWQuestion createQuestion(int mode, const RandomSource& r);

// Addition before the shuffle: total in 1..9998 hundredths or tenths, part1 in 0..total-1.
// Values in the order correct a, correct b, distractor of a, distractor of b.
std::array<games::Decimal, kOptions> additionValues(int total, int part1, int decimalPlaces);
// Multiplication before the shuffle: target n / 10^k (n 2..8, k 0..2); choice matters for
// k = 0 only. Values in the order correct pair, then the two distractors.
std::array<games::Decimal, kOptions> multiplicationValues(int n, int k, int choice);

// What a brick shows: the value with as many decimals as it has ("0.0125", "3.5", "100").
std::string brickText(const games::Decimal& value);

// Sum or product of the chosen values; nothing chosen makes no answer (never right).
bool isRight(int mode, const std::array<bool, kOptions>& chosen,
             const std::array<games::Decimal, kOptions>& values, const games::Decimal& target);

}  // namespace fen::games::barrier_blast::btw
