/*
 * Builds one arithmetic question with its four options, from numbers handed in or drawn off a
 * random source. createQuestion makes the draws and passes them to the builder for the mode, which
 * works out the exact answer, writes the texts and fills the options. Division and addition put
 * the wrong options a whole number away from the answer, while subtraction moves the decimal point
 * through the answer's digits. Nothing is kept between calls, so the same draws in the same order
 * give the same question.
 */
#include "games/hungry_monster/fm_question.h"

#include <cassert>

namespace fen::games::hungry_monster::fm {

namespace {

using games::Decimal;

std::int64_t pow10(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Whole part, towards zero.
std::int64_t wholePart(const Decimal& d) {
    // The units are the number without its point: 34.56 is 3456 with 2 places, and 3456 / 100
    // leaves 34.
    return d.units() / pow10(d.places());
}

// Modes 0 and 2: the answer in its slot, each other slot a fixed step below or above.
void stepOptions(FMQuestion& q, int correctSlot, std::array<bool, kOptionCount> minus,
                 const char* fmt) {
    q.correctRanOpt = correctSlot;
    for (int slot = 1; slot <= kOptionCount; ++slot) {
        const size_t i = static_cast<size_t>(slot - 1);
        // The steps are positive and all different, so no two slots show the same number whichever
        // signs are drawn. Answer 4 in slot 2 with every sign minus gives 1, 4, 0, 2.
        const Decimal step(kSlotSteps[i]);
        q.options[i] =
            slot == correctSlot ? q.answer : (minus[i] ? q.answer - step : q.answer + step);
        q.labels[i] = games::format(fmt, {q.options[i]});
    }
}

// The decimals here must agree with placesOfKind, or the question would show other digits than the
// answer is worked out from.
const char* subtractionFormat(int kind) {
    switch (kind) {
        case 1:
            return "%.3f - %.3f";
        case 2:
            return "%.2f - %.2f";
        default:
            return "%.1f - %.1f";
    }
}

// A subtraction number of `kind` in units of its places, drawn as the game draws it.
long drawUnits(int kind, const RandomSource& r) {
    switch (kind) {
        case 1: {
            const long whole = r() % 8 + 1;
            return whole * 1000 + (r() % 890 + 100);
        }
        case 2: {
            const long whole = r() % 89 + 10;
            return whole * 100 + (r() % 89 + 10);
        }
        default: {
            const long whole = r() % 890 + 100;
            return whole * 10 + (r() % 890 + 100);
        }
    }
}

// The correct slot takes no draw, so a question uses three sign draws; an even number puts the
// option below the answer.
std::array<bool, kOptionCount> drawSigns(const RandomSource& r, int correctSlot) {
    std::array<bool, kOptionCount> minus{};
    for (int slot = 1; slot <= kOptionCount; ++slot)
        if (slot != correctSlot) minus[static_cast<size_t>(slot - 1)] = r() % 2 == 0;
    return minus;
}

}  // namespace

// Any kind but 1 and 2 counts as 3, as in the default cases of subtractionFormat and drawUnits.
int placesOfKind(int kind) {
    return kind == 1 ? 3 : kind == 2 ? 2 : 1;
}

FMQuestion makeDivision(int aWhole, int aHundredths, int b, int correctSlot,
                        std::array<bool, kOptionCount> minus) {
    assert(aWhole >= 1 && aWhole <= 10 && aHundredths >= 10 && aHundredths <= 98 && b >= 1 &&
           b <= 10);
    FMQuestion q;
    q.mode = kModeDivision;
    // a as "%.2f" shows it: exactly its hundredths.
    const Decimal a = Decimal::fromUnits(aWhole * 100 + aHundredths, 2);
    // Multiplying first makes the quotient come out whole: a = 2.35 and b = 4 ask 9.40 / 2.35.
    q.first = a * Decimal(b);
    q.second = a;
    q.answer = Decimal(b);
    q.questionText = games::format("%.2f / %.2f", {q.first, q.second});
    q.answerText = games::format("%.0f", {q.answer});
    stepOptions(q, correctSlot, minus, "%.0f");
    return q;
}

FMQuestion makeAddition(int aHundredths, int bHundredths, int correctSlot,
                        std::array<bool, kOptionCount> minus) {
    FMQuestion q;
    q.mode = kModeAddition;
    q.first = Decimal::fromUnits(aHundredths, 2);
    q.second = Decimal::fromUnits(bHundredths, 2);
    q.answer = q.first + q.second;
    q.questionText = games::format("%.2f + %.2f", {q.first, q.second});
    q.answerText = games::format("%.2f", {q.answer});
    stepOptions(q, correctSlot, minus, "%.2f");
    return q;
}

FMQuestion makeSubtraction(int kind, long units1, long units2, int correctSlot) {
    assert(kind >= 1 && kind <= 3 && units1 != units2 &&
           "a subtraction never draws two equal numbers");
    FMQuestion q;
    q.mode = kModeSubtraction;
    q.subKind = kind;
    const int places = placesOfKind(kind);
    const Decimal v1 = Decimal::fromUnits(units1, places);
    const Decimal v2 = Decimal::fromUnits(units2, places);
    // Putting the larger number first keeps the answer above zero, so callers may pass the two in
    // either order.
    q.first = v1 > v2 ? v1 : v2;
    q.second = v1 > v2 ? v2 : v1;
    q.answer = q.first - q.second;
    q.questionText = games::format(subtractionFormat(kind), {q.first, q.second});
    // This text keeps the kind's own places, while the label of the same number may be longer: an
    // answer of 3.45 in kind 2 is "3.45" here and "3.450" on its option.
    q.answerText = q.answer.toFixed(places);
    q.correctRanOpt = correctSlot;
    q.options = shiftedOptions(q.answer, kind, correctSlot);
    // The right option too is written by its size, so all four show the same digits.
    for (size_t i = 0; i < kOptionCount; ++i) q.labels[i] = shiftedLabel(q.options[i]);
    return q;
}

std::array<Decimal, kOptionCount> shiftedOptions(const Decimal& answer, int kind, int correctSlot) {
    // The answer's digits as a whole number (3.456 -> 3456), taken from its exact units
    // rather than by truncating a product of floats.
    const int places = placesOfKind(kind);
    std::int64_t optParent = answer.withPlaces(places).units();
    // Short answers are padded with zeros towards four digits so there is room to move the point:
    // 0.045 gives 45, then 4500. Kind 3 stops after two zeros, so 0.5 becomes 500.
    const int maxGrow = kind == 3 ? 2 : 3;
    for (int i = 0; i < maxGrow && optParent < 1000; ++i) optParent *= 10;

    std::array<Decimal, kOptionCount> values;
    // The loop skips the correct slot, so this fill is what puts the answer there. It also lets
    // later slots compare themselves with it.
    values.fill(answer);
    int shift = 0;  // the factor f is 10^-shift
    // Each call moves the point one place left: 3456, 345.6, 34.56, 3.456. The shift never goes
    // back, so a rejected value is not offered again.
    const auto next = [&] { return Decimal::fromUnits(optParent, shift++); };
    for (int slot = 1; slot <= kOptionCount; ++slot) {
        if (slot == correctSlot) continue;
        const size_t i = static_cast<size_t>(slot - 1);
        Decimal value = next();
        bool clash = false;
        // Only earlier slots are compared here. The test after it covers a correct slot that comes
        // later: for 34.56 in slot 4, slot 3 would get 34.56 and moves on to 3.456.
        for (size_t j = 0; j < i; ++j) clash = clash || wholePart(value) == wholePart(values[j]);
        if (clash) value = next();
        if (wholePart(value) == wholePart(answer)) value = next();
        values[i] = value;
    }
    return values;
}

std::string shiftedLabel(const Decimal& value) {
    // Each limit trades a decimal for a whole digit, so 3.456, 34.56, 345.6 and 3456 all show four
    // digits. Exactly 10 already falls in the next class and reads "10.00".
    if (value < Decimal(10)) return value.toFixed(3);
    if (value < Decimal(100)) return value.toFixed(2);
    if (value < Decimal(1000)) return value.toFixed(1);
    return value.toFixed(0);
}

// The source must return numbers that are not negative, since % keeps the sign and the ranges
// below would break.
FMQuestion createQuestion(int mode, const RandomSource& r) {
    if (mode == kModeSubtraction) {
        const int kind = static_cast<int>(r() % 3 + 1);
        const long units1 = drawUnits(kind, r);
        // Redrawn in full while it equals the first, which also satisfies makeSubtraction's
        // assert. A source that repeats one value forever would never get past this.
        long units2 = drawUnits(kind, r);
        // Two equal numbers would make the answer 0 and every option 0.
        while (units2 == units1) units2 = drawUnits(kind, r);
        // The first draw of the option slot is replaced by a second one.
        (void)r();
        const int correctSlot = static_cast<int>(r() % 4 + 1);
        return makeSubtraction(kind, units1, units2, correctSlot);
    }
    if (mode == kModeAddition) {
        // Each draw has its own statement because C++ does not fix the order in which arguments
        // are evaluated.
        const int aWhole = static_cast<int>(r() % 10 + 1);
        const int aCents = static_cast<int>(r() % 90 + 1);
        const int bWhole = static_cast<int>(r() % 10 + 1);
        const int bCents = static_cast<int>(r() % 90 + 1);
        const int correctSlot = static_cast<int>(r() % 4 + 1);
        return makeAddition(aWhole * 100 + aCents, bWhole * 100 + bCents, correctSlot,
                            drawSigns(r, correctSlot));
    }
    // Every mode other than subtraction and addition ends up here, including -1.
    const int aWhole = static_cast<int>(r() % 10 + 1);
    const int aHundredths = static_cast<int>(r() % 89 + 10);
    const int b = static_cast<int>(r() % 10 + 1);
    const int correctSlot = static_cast<int>(r() % 4 + 1);
    return makeDivision(aWhole, aHundredths, b, correctSlot, drawSigns(r, correctSlot));
}

}  // namespace fen::games::hungry_monster::fm
