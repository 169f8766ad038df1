#pragma once

#include <array>
#include <functional>
#include <string>

#include "games/decimal.h"

// One question of Zereze Darivur and its four fish options. Every number is an exact
// decimal, so the texts shown, the answer recorded and the options' digit shifts never
// depend on binary rounding.
namespace fen::games::hungry_monster::fm {

// Question modes: 2 division (group 4), 1 subtraction (group 2), 0 addition (kept because
// the mode field may still be set to it).
constexpr int kModeAddition = 0;
constexpr int kModeSubtraction = 1;
constexpr int kModeDivision = 2;
constexpr int kOptionCount = 4;
// Modes 0 and 2: how far each slot's wrong option lies from the answer.
constexpr std::array<int, kOptionCount> kSlotSteps{3, 1, 4, 2};

using RandomSource = std::function<long()>;

struct FMQuestion {
    int mode = kModeDivision;
    int subKind = 0;        // subtraction: size class 1..3 (places 3, 2, 1)
    games::Decimal first;   // as shown, left of the sign
    games::Decimal second;  // as shown, right of the sign
    games::Decimal answer;
    int correctRanOpt = 1;  // slot 1..4 holding the answer
    std::array<games::Decimal, kOptionCount> options;
    std::string questionText;  // "9.40 / 2.35", "5.320 - 1.864", "2.35 + 1.10"
    std::string answerText;    // "4", "3.456", "3.45"
    std::array<std::string, kOptionCount> labels;

    const std::string& label(int slot) const { return labels[static_cast<size_t>(slot - 1)]; }
};

// Division: a = whole + hundredths / 100 (1.10 .. 10.98), b 1..10; the question is
// (a × b) / a, so it divides out to b. `minus[i]`: slot i's wrong option lies below.
FMQuestion makeDivision(int aWhole, int aHundredths, int b, int correctSlot,
                        std::array<bool, kOptionCount> minus);
// Addition: a and b in hundredths (101 .. 1090).
FMQuestion makeAddition(int aHundredths, int bHundredths, int correctSlot,
                        std::array<bool, kOptionCount> minus);
// Subtraction of two different numbers of `kind`, given in units of the kind's places
// (kind 1 thousandths, 2 hundredths, 3 tenths); the larger comes first.
FMQuestion makeSubtraction(int kind, long units1, long units2, int correctSlot);

// The subtraction options: the answer's digits with the decimal point in other places,
// worked out from the exact answer.
std::array<games::Decimal, kOptionCount> shiftedOptions(const games::Decimal& answer, int kind,
                                                        int correctSlot);
// "%.3f" below 10, "%.2f" below 100, "%.1f" below 1000, "%.0f" otherwise.
std::string shiftedLabel(const games::Decimal& value);

// Draws a question of `mode` (0, 1 or 2) in the game's order of draws.
FMQuestion createQuestion(int mode, const RandomSource& r);

// The places of a subtraction kind: 3, 2, 1.
int placesOfKind(int kind);

}  // namespace fen::games::hungry_monster::fm
