/*
 * Builds question rows and judges answers. createQuestion takes its numbers from the caller's
 * random source, lets additionValues or multiplicationValues lay out the right pair first and the
 * distractors after it, works out the target from that pair, and only then shuffles. isRight
 * judges the chosen values by the target, not by their places in the row.
 */
#include "games/barrier_blast/btw_question.h"

#include <utility>

namespace fen::games::barrier_blast::btw {

using games::Decimal;

namespace {

// The whole part of a non-negative value.
std::int64_t wholePart(const Decimal& d) {
    std::int64_t scale = 1;
    for (int i = 0; i < d.places(); ++i) scale *= 10;
    return d.units() / scale;
}

Decimal tenths(int n, int k) {
    return Decimal::fromUnits(n, k);
}

}  // namespace

std::string brickText(const Decimal& value) {
    return value.trimmed().toString();
}

std::string BTWQuestion::targetText() const {
    return brickText(target);
}

std::string BTWQuestion::correctPairText() const {
    return brickText(pair[0]) + "," + brickText(pair[1]);
}

std::string BTWQuestion::optionText(int i) const {
    return brickText(options[static_cast<size_t>(i)]);
}

// The parts add up to total, so a + b is exact. With total 500, part1 120 and two places the
// values are 1.2, 3.8, 0.012 and 0.038; a part of 1234 is 12.34 and its distractor 1.234.
std::array<Decimal, kOptions> additionValues(int total, int part1, int decimalPlaces) {
    const int part2 = total - part1;
    const Decimal a = Decimal::fromUnits(part1, decimalPlaces);
    const Decimal b = Decimal::fromUnits(part2, decimalPlaces);
    // A distractor moves the point of its addend: two places for a one-digit whole part,
    // one place for more.
    auto distractor = [decimalPlaces](const Decimal& v, int part) {
        return Decimal::fromUnits(part, decimalPlaces + (wholePart(v) <= 9 ? 2 : 1));
    };
    return {a, b, distractor(a, part1), distractor(b, part2)};
}

// Just one pair makes the target. For n = 5, k = 1 the target is 0.5 and the values are 0.005,
// 100, 0.05 and 1000: only 0.005 * 100 gives 0.5.
std::array<Decimal, kOptions> multiplicationValues(int n, int k, int choice) {
    const Decimal ten(10), hundred(100), thousand(1000);
    // target / 10, / 100, / 1000 of the target n / 10^k
    const Decimal t10 = tenths(n, k + 1), t100 = tenths(n, k + 2), t1000 = tenths(n, k + 3);
    if (k == 0 && choice == 0) return {t10, ten, hundred, t1000};
    if (k == 0 || k == 1) return {t100, hundred, t10, thousand};
    return {t10, ten, hundred, thousand};
}

BTWQuestion createQuestion(int mode, const RandomSource& r) {
    BTWQuestion q;
    q.mode = mode;
    q.decimalPlaces = static_cast<int>(r() % 2) + 1;
    std::array<Decimal, kOptions> values;
    if (mode == kModeMultiplication) {
        const int n = static_cast<int>(r() % 7) + 2;
        const int k = static_cast<int>(r() % 3);
        const int choice = k == 0 ? static_cast<int>(r() % 2) : 0;
        values = multiplicationValues(n, k, choice);
        q.target = values[0] * values[1];
    } else {
        const int total = static_cast<int>(r() % 9998) + 1;
        const int part1 = static_cast<int>(r() % total);
        values = additionValues(total, part1, q.decimalPlaces);
        q.target = values[0] + values[1];
    }
    q.pair = {values[0], values[1]};
    for (int i = 0; i < kOptions; ++i) {
        // The last pass takes a remainder by 1 and moves nothing, but still uses up a draw, so a
        // scripted source must supply it.
        const int j = i + static_cast<int>(r() % (kOptions - i));
        std::swap(values[static_cast<size_t>(i)], values[static_cast<size_t>(j)]);
    }
    q.options = values;
    return q;
}

// The first chosen value starts the answer, so a product does not begin at zero. Decimal equality
// needs no tolerance.
bool isRight(int mode, const std::array<bool, kOptions>& chosen,
             const std::array<Decimal, kOptions>& values, const Decimal& target) {
    bool any = false;
    Decimal answer;
    for (int i = 0; i < kOptions; ++i) {
        if (!chosen[static_cast<size_t>(i)]) continue;
        const Decimal& v = values[static_cast<size_t>(i)];
        if (!any)
            answer = v;
        else
            answer = mode == kModeMultiplication ? answer * v : answer + v;
        any = true;
    }
    return any && answer == target;
}

}  // namespace fen::games::barrier_blast::btw
