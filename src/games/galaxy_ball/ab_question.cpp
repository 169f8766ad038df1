/*
 * Draws one subtraction question and words it. drawQuestion() takes eight numbers from the random
 * source in a fixed order, and the text methods format the stored fields to one place.
 */
#include "games/galaxy_ball/ab_question.h"

namespace fen::games::galaxy_ball::ab {

namespace {

// Needs a source that gives no negative numbers, since % keeps the sign. Remainders 6 and 2 give 7
// and 3, so 73 units: 7.3.
Decimal drawNumber(const RandomSource& r) {
    const long whole = r() % 10 + 1;
    const long tenths = r() % 9 + 1;
    return Decimal::fromUnits(whole * 10 + tenths, 1);
}

}  // namespace

std::string ABQuestion::questionText() const {
    return format("%.1f - %.1f", {larger, smaller});
}

std::string ABQuestion::answerText() const {
    return format("%.1f", {answer});
}

std::string ABQuestion::optionText(int slot) const {
    if (slot < 1 || slot > kOptionCount) return "-";
    return format("%.1f", {options[static_cast<size_t>(slot - 1)]});
}

ABQuestion drawQuestion(const RandomSource& r) {
    ABQuestion q;
    const Decimal a = drawNumber(r);
    const Decimal b = drawNumber(r);
    if (a > b) {
        q.larger = a;
        q.smaller = b;
    } else {
        q.larger = b;
        q.smaller = a;
    }
    q.answer = q.larger - q.smaller;
    q.correctIndex = static_cast<int>(r() % kOptionCount) + 1;
    for (int slot = 1; slot <= kOptionCount; ++slot) {
        Decimal& option = q.options[static_cast<size_t>(slot - 1)];
        if (slot == q.correctIndex) {
            option = q.answer;
            continue;
        }
        const Decimal step(kOptionSteps[static_cast<size_t>(slot - 1)]);
        const bool minus = r() % 2 == 0;
        // The sign is already drawn, so the number of draws stays the same. Answer 0.2 with step 3
        // gives 3.2 for either sign.
        option = minus && q.answer >= step ? q.answer - step : q.answer + step;
    }
    return q;
}

}  // namespace fen::games::galaxy_ball::ab
