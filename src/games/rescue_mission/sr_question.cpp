/*
 * Draws one multiplication question and the four values its buttons show. createQuestion() makes
 * all the random draws itself and hands plain numbers to makeProduct() and wrongValues(), which
 * keep no state and give the same result for the same draws; the text methods then format the
 * stored decimals.
 */
#include "games/rescue_mission/sr_question.h"

namespace fen::games::rescue_mission::sr {

using games::Decimal;

std::string SRQuestion::firstText() const {
    return games::format("%.1f", {a});
}
std::string SRQuestion::secondText() const {
    return games::format("%.d", {Decimal(n)});
}
std::string SRQuestion::questionText() const {
    return games::format("%.1f x %.d", {a, Decimal(n)});
}
std::string SRQuestion::answerText() const {
    return games::format("%.2f", {answer});
}
// Slots count from 1 while options counts from 0, so slot must be 1..4.
std::string SRQuestion::optionText(int slot) const {
    return games::format("%.2f", {options[static_cast<size_t>(slot - 1)]});
}

SRQuestion makeProduct(int whole, int hundredths, int n) {
    SRQuestion q;
    // The operand is read back from the text the box shows, so the answer is of that.
    q.a = Decimal::fromUnits(whole * 100 + hundredths, 2).withPlaces(1);
    q.n = n;
    q.answer = q.a * Decimal(n);
    return q;
}

std::array<Decimal, 3> wrongValues(const Decimal& answer, const Decimal& e, int k) {
    const Decimal kd(k);
    // With answer 3.0 and k 3 the difference is 0, so third becomes 6.0; with answer 12.0 it stays
    // 9.0.
    Decimal third = answer - kd;
    if (third <= Decimal(0)) {
        third = answer + kd;
        // e is never whole, but 2e is when its hundredths are 50 (1.50 with k 3, 2.50 with k 5).
        if (third == answer + e + e) third = answer + e + kd;
    }
    return {answer + e, answer + e + e, third};
}

SRQuestion createQuestion(const RandomSource& random) {
    const int whole = static_cast<int>(random() % 8) + 1;
    const int hundredths = static_cast<int>(random() % 90) + 1;
    const int n = static_cast<int>(random() % 8) + 1;
    SRQuestion q = makeProduct(whole, hundredths, n);
    const int eWhole = static_cast<int>(random() % 10) + 1;
    const int eHundredths = static_cast<int>(random() % 90) + 1;
    const int k = static_cast<int>(random() % 5) + 1;
    const int slot = static_cast<int>(random() % 4);
    const auto wrong = wrongValues(q.answer, Decimal::fromUnits(eWhole * 100 + eHundredths, 2), k);
    q.correctSlot = slot + 1;
    // next moves on only at a wrong slot: with slot 2 the buttons get wrong[0], wrong[1], the
    // answer, wrong[2].
    size_t next = 0;
    for (int b = 0; b < kOptions; ++b)
        q.options[static_cast<size_t>(b)] = b == slot ? q.answer : wrong[next++];
    return q;
}

}  // namespace fen::games::rescue_mission::sr
