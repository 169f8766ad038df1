/*
 * Builds the sums and their four answer options from a caller-supplied random source and formats
 * them for display. The values stay Decimal throughout, so options and answer are exact tenths.
 */
#include "games/intruder_alert/di_question.h"

namespace fen::games::intruder_alert::di {

namespace {
// Works in tenths: draws of 9 and 12 give (9 % 8 + 2) * 10 + 12 % 8 = 34, which is 3.4. Draws must
// not be negative, or the remainders would leave the range.
Decimal operand(long whole, long tenth) {
    return Decimal::fromUnits((whole % 8 + 2) * 10 + tenth % 8, 1);
}
}  // namespace

std::string DIQuestion::questionText() const {
    return games::format("%.1f + %.1f", {a, b});
}
std::string DIQuestion::answerText() const {
    return games::format("%.1f", {answer});
}
std::string DIQuestion::optionText(int slot) const {
    return games::format("%.1f", {options[slot]});
}

DIQuestion createQuestion(const RandomSource& random) {
    DIQuestion q;
    // Separate declarations fix the order of the draws; calls placed directly in operand()'s
    // argument list could run in either order.
    const long r1 = random(), r2 = random(), r3 = random(), r4 = random();
    q.a = operand(r1, r2);
    q.b = operand(r3, r4);
    q.answer = q.a + q.b;
    q.correctIndex = static_cast<int>(random() % kOptionCount);
    for (int i = 0; i < kOptionCount; ++i) {
        if (i == q.correctIndex) {
            q.options[i] = q.answer;
            // The correct slot uses no draw, so a question consumes eight in total.
            continue;
        }
        // Slot 2 gets a step of 3.0, so an answer of 10.4 offers 13.4 or 7.4 there.
        const Decimal step = Decimal::fromUnits((i + 1) * 10, 1);
        q.options[i] = random() % 2 == 1 ? q.answer + step : q.answer - step;
    }
    return q;
}

}  // namespace fen::games::intruder_alert::di
