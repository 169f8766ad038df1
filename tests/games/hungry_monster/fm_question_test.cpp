/*
 * Checks the question builders of this game in two passes. First come fixed inputs whose texts,
 * answers and four options are written out by hand. Then come thousands of questions drawn through
 * createQuestion, each recomputed with Decimal arithmetic. Slots are counted from 1 in
 * correctRanOpt and label(), while the options and labels arrays are indexed from 0, so the tests
 * shift by one between them. Randomness enters through a RandomSource function, which lets a test
 * replace it with a seeded or scripted sequence.
 */
#include "games/hungry_monster/fm_question.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/random.h"

namespace fen::games::hungry_monster::fm {
namespace {

using games::Decimal;

RandomSource seeded(long seed) {
    // The state lives in the shared generator, not in the returned lambda, which captures nothing.
    // A second call to seeded() therefore restarts the sequence for every source handed out
    // before.
    fen::srand48(seed);
    return [] { return fen::lrand48(); };
}

// Texts and values are checked separately: the set catches two options that read the same, the
// pairwise loop two that are equal as numbers.
void expectDistinct(const FMQuestion& q) {
    std::set<std::string> labels(q.labels.begin(), q.labels.end());
    EXPECT_EQ(labels.size(), 4u) << q.questionText << ": " << q.labels[0] << " " << q.labels[1]
                                 << " " << q.labels[2] << " " << q.labels[3];
    for (int i = 0; i < kOptionCount; ++i)
        for (int j = i + 1; j < kOptionCount; ++j)
            EXPECT_NE(q.options[i], q.options[j]) << q.questionText;
}

TEST(FMQuestion, ThePartsExamples) {
    // a = 2.35, b = 4: the label shows 9.40 / 2.35, the right option 4, the others 3, 1, 4, 2 away.
    const FMQuestion d = makeDivision(2, 35, 4, 3, {true, false, false, true});
    EXPECT_EQ(d.questionText, "9.40 / 2.35");
    EXPECT_EQ(d.answerText, "4");
    // The flags choose the direction: true subtracts and false adds the slot's distance. Slot 1 is
    // 4 - 3 = 1, slot 2 is 4 + 1 = 5, slot 4 is 4 - 2 = 2, and slot 3 holds the answer.
    EXPECT_EQ(d.labels, (std::array<std::string, 4>{"1", "5", "4", "2"}));

    // The answer 3.456 in slot 2: 3456, 3.456, 345.6, 34.56.
    const auto opts = shiftedOptions(Decimal::fromUnits(3456, 3), 1, 2);
    EXPECT_EQ(shiftedLabel(opts[0]), "3456");
    EXPECT_EQ(shiftedLabel(opts[1]), "3.456");
    EXPECT_EQ(shiftedLabel(opts[2]), "345.6");
    EXPECT_EQ(shiftedLabel(opts[3]), "34.56");

    // The answer 1.321 keeps its last digit (a float product truncated would give 1320).
    const FMQuestion s = makeSubtraction(1, 5432, 4111, 1);
    // The operands arrive as whole units and the kind sets the point: 5432 reads 5.432 in kind 1,
    // 4525 reads 45.25 in kind 2, 10875 reads 1087.5 in kind 3.
    EXPECT_EQ(s.questionText, "5.432 - 4.111");
    EXPECT_EQ(s.answerText, "1.321");
    EXPECT_EQ(s.labels, (std::array<std::string, 4>{"1.321", "1321", "132.1", "13.21"}));

    // Smaller first is swapped; kinds 2 and 3 show their places, labels by their size.
    const FMQuestion k2 = makeSubtraction(2, 1010, 4525, 4);
    EXPECT_EQ(k2.questionText, "45.25 - 10.10");
    EXPECT_EQ(k2.answerText, "35.15");
    EXPECT_EQ(k2.labels, (std::array<std::string, 4>{"3515", "351.5", "3.515", "35.15"}));
    const FMQuestion k3 = makeSubtraction(3, 10875, 1100, 1);
    EXPECT_EQ(k3.questionText, "1087.5 - 110.0");
    EXPECT_EQ(k3.answerText, "977.5");
    EXPECT_EQ(k3.labels[0], "977.5");

    const FMQuestion a = makeAddition(235, 110, 1, {false, true, true, false});
    EXPECT_EQ(a.questionText, "2.35 + 1.10");
    // The distances 3, 1, 4, 2 belong to the slots here too, so slot 3 gives 3.45 - 4 = -0.55. A
    // negative option is accepted in addition.
    EXPECT_EQ(a.labels, (std::array<std::string, 4>{"3.45", "2.45", "-0.55", "5.45"}));
}

TEST(FMQuestion, SmallAnswersShiftPastTheirOwnWholePart) {
    // 0.001: the digits 1 grown to 1000, then 1000, 100, 10 (whole parts never 0 = the answer's).
    const auto tiny = shiftedOptions(Decimal::fromUnits(1, 3), 1, 4);
    EXPECT_EQ(shiftedLabel(tiny[0]), "1000");
    EXPECT_EQ(shiftedLabel(tiny[1]), "100.0");
    EXPECT_EQ(shiftedLabel(tiny[2]), "10.00");
    // 0.5 in slot 1: 5000, 500.0, 50.00 for slots 2..4.
    const auto half = shiftedOptions(Decimal::fromUnits(500, 3), 1, 1);
    // Index 0 is the answer's own slot, so the wrong options begin at index 1.
    EXPECT_EQ(shiftedLabel(half[1]), "5000");
    EXPECT_EQ(shiftedLabel(half[3]), "50.00");
    // Kind 3 grows at most twice: 0.1 is 1 -> 100, then 100, 10.0, 1.000.
    const auto k3 = shiftedOptions(Decimal::fromUnits(1, 1), 3, 1);
    EXPECT_EQ(shiftedLabel(k3[1]), "100.0");
    EXPECT_EQ(shiftedLabel(k3[2]), "10.00");
    EXPECT_EQ(shiftedLabel(k3[3]), "1.000");
}

// Every generated question over many seeds, checked by exact arithmetic.
TEST(FMQuestion, GeneratedQuestionsAreExactAndTheirOptionsDistinct) {
    // 400 seeds with 20 rounds give 8000 questions of each mode. The three modes share one source,
    // so adding or removing a draw in one changes the questions of the others.
    for (long seed = 1; seed <= 400; ++seed) {
        RandomSource r = seeded(seed);
        for (int i = 0; i < 20; ++i) {
            const FMQuestion d = createQuestion(kModeDivision, r);
            // Zero places means the quotient must be a whole number. This is an ASSERT because the
            // division on the next line means little if there is a remainder.
            ASSERT_TRUE(Decimal::dividesExactly(d.first, d.second, 0)) << d.questionText;
            EXPECT_EQ(Decimal::divide(d.first, d.second, 0), d.answer) << d.questionText;
            EXPECT_EQ(games::format("%.2f / %.2f", {d.first, d.second}), d.questionText);
            // With two places, 110 units are 1.10 and 1098 units are 10.98; both ends are allowed.
            EXPECT_GE(d.second, Decimal::fromUnits(110, 2));
            EXPECT_LE(d.second, Decimal::fromUnits(1098, 2));
            EXPECT_EQ(d.label(d.correctRanOpt), d.answerText);
            EXPECT_EQ(d.answerText, std::to_string(d.answer.units()));
            expectDistinct(d);

            const FMQuestion s = createQuestion(kModeSubtraction, r);
            ASSERT_GE(s.subKind, 1);
            ASSERT_LE(s.subKind, 3);
            const int places = placesOfKind(s.subKind);
            // Strictly greater: the operands are ordered and never equal, so the answer stays
            // above zero.
            EXPECT_GT(s.first, s.second) << s.questionText;
            EXPECT_EQ(s.answer, s.first - s.second);
            EXPECT_EQ(s.answerText, (s.first - s.second).toFixed(places));
            EXPECT_EQ(s.questionText, s.first.toFixed(places) + " - " + s.second.toFixed(places));
            EXPECT_EQ(s.options[static_cast<size_t>(s.correctRanOpt - 1)], s.answer);
            // Every option carries the answer's digits, only the point moves.
            const auto digits = [](const Decimal& v) {
                // Trailing zeros are dropped so that scale does not matter: 3456 and 345600 units
                // both become "3456". The size check keeps at least one digit.
                std::string t = std::to_string(v.units());
                while (t.size() > 1 && t.back() == '0') t.pop_back();
                return t;
            };
            for (const Decimal& o : s.options)
                EXPECT_EQ(digits(o), digits(s.answer)) << s.questionText;
            expectDistinct(s);

            const FMQuestion a = createQuestion(kModeAddition, r);
            EXPECT_EQ(a.answer, a.first + a.second);
            EXPECT_EQ(a.label(a.correctRanOpt), a.answerText);
            expectDistinct(a);
        }
    }
}

TEST(FMQuestion, EveryKindAndSlotIsDrawn) {
    RandomSource r = seeded(3);
    std::set<int> kinds, slots;
    // The fixed seed makes the outcome repeatable. Comparing whole sets also fails on a kind or
    // slot outside the expected range, not just on a missing one.
    for (int i = 0; i < 300; ++i) {
        const FMQuestion s = createQuestion(kModeSubtraction, r);
        kinds.insert(s.subKind);
        slots.insert(s.correctRanOpt);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(slots, (std::set<int>{1, 2, 3, 4}));
}

TEST(FMQuestion, EqualNumbersAreNeverDrawn) {
    // A source that repeats itself would draw the same number twice; the second is drawn again.
    long calls = 0;
    const long script[] = {0, 3, 50, 3, 50, 4, 60, 0, 1};  // kind 1: 4.150, 4.150 again, then 5.160
    // The lambda holds calls and script by reference, so both must outlive r. The modulo wraps the
    // script round if more than nine draws are made.
    RandomSource r = [&] { return script[calls++ % 9]; };
    const FMQuestion s = createQuestion(kModeSubtraction, r);
    // The number drawn first, 4.150, is the smaller one, so it ends up second: 5.160 - 4.150 =
    // 1.010.
    EXPECT_EQ(s.questionText, "5.160 - 4.150");
    EXPECT_EQ(s.answerText, "1.010");
    expectDistinct(s);
}

}  // namespace
}  // namespace fen::games::hungry_monster::fm
