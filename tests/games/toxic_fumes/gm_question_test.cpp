/*
 * Checks the questions of both modes and the rules for typing an answer. The drawing tests feed
 * seeded random sources to drawDivision() and drawAddition() and work the texts out again with
 * Decimal, so a rounding slip or a lost zero shows as a mismatch. Fixed examples then pin down the
 * two question builders, and the last tests follow a typed text as characters are added, judged
 * and taken back.
 */
#include "games/toxic_fumes/gm_question.h"

#include <gtest/gtest.h>

#include <string>

#include "games/decimal.h"
#include "platform/base/random.h"

namespace fen::games::toxic_fumes::gm {
namespace {

// The lambda shares ownership of the generator, so it outlives this function, and copies of the
// source go on drawing from one common sequence.
RandomSource seeded(long seed) {
    auto rng = std::make_shared<fen::Rand48>();
    rng->seed(seed);
    return [rng] { return rng->next(); };
}

// The text a child must type, worked out again by exact decimals from what the labels show.
TEST(GMQuestionTest, DivisionOverManySeedsIsExactAndPadded) {
    for (long seed = 1; seed <= 300; ++seed) {
        const RandomSource r = seeded(seed);
        for (int k = 0; k < 20; ++k) {
            const GMQuestion q = drawDivision(r);
            SCOPED_TRACE(q.first + " / " + q.second + " = " + q.answerText);
            ASSERT_GE(q.divisor, 2);
            ASSERT_LE(q.divisor, 9);
            // The range checks above are fatal, so a divisor of 0 would end the test before this
            // remainder is taken.
            ASSERT_EQ(q.dividend % q.divisor, 0);
            ASSERT_GE(q.dividend, 1000);
            ASSERT_LE(q.dividend, 9049 + 8);
            // The dividend's four digits are split by the point after the first q.places of them:
            // 4020 with places 1 reads 4.020, which leaves 3 decimals.
            const int decimals = 4 - q.places;
            const auto dividend = Decimal::parse(q.first);
            ASSERT_TRUE(dividend);
            // Comparing text and not value proves the padding: 4.02 would parse to the same number
            // but come back as 4.020.
            EXPECT_EQ(dividend->toFixed(decimals), q.first);
            EXPECT_EQ(q.first.size() - q.first.find('.') - 1, static_cast<size_t>(decimals));
            EXPECT_EQ(q.second, std::to_string(q.divisor));
            ASSERT_TRUE(Decimal::dividesExactly(*dividend, Decimal(q.divisor), decimals));
            EXPECT_EQ(Decimal::divide(*dividend, Decimal(q.divisor), decimals).toFixed(decimals),
                      q.answerText);
            EXPECT_EQ(q.questionText(), q.first + "/" + q.second);
        }
    }
}

TEST(GMQuestionTest, AdditionOverManySeedsIsExactWithFiveCharacters) {
    for (long seed = 1; seed <= 300; ++seed) {
        const RandomSource r = seeded(seed);
        for (int k = 0; k < 20; ++k) {
            const GMQuestion q = drawAddition(r);
            SCOPED_TRACE(q.first + " " + q.second + " = " + q.answerText);
            const int p = q.integerDigits;
            ASSERT_GE(p, 1);
            ASSERT_LE(p, 3);
            // Five characters with the point at p also for the answer means that a carry may not
            // widen the sum; the plus sign is cut off so that the three texts line up.
            for (const std::string& text : {q.first, q.second.substr(1), q.answerText}) {
                ASSERT_EQ(text.size(), 5u);
                EXPECT_EQ(text.find('.'), static_cast<size_t>(p));
            }
            EXPECT_EQ(q.second[0], '+');
            const Decimal sum = *Decimal::parse(q.first) + *Decimal::parse(q.second.substr(1));
            EXPECT_EQ(sum, *Decimal::parse(q.answerText));
            EXPECT_NE(q.first.substr(0, static_cast<size_t>(p)),
                      std::string(static_cast<size_t>(p), '0'))
                << "the first number's whole part is at least 1";
            EXPECT_EQ(q.questionText(), q.first + q.second);
        }
    }
}

TEST(GMQuestionTest, TheWorkedExamples) {
    const GMQuestion k1 = divisionQuestion(4020, 4, 1);
    EXPECT_EQ(k1.first, "4.020");
    EXPECT_EQ(k1.second, "4");
    EXPECT_EQ(k1.answerText, "1.005");
    EXPECT_EQ(k1.questionText(), "4.020/4");
    const GMQuestion k3 = divisionQuestion(4020, 4, 3);
    EXPECT_EQ(k3.first, "402.0");
    EXPECT_EQ(k3.answerText, "100.5");
    const GMQuestion k2 = divisionQuestion(1008, 8, 2);
    EXPECT_EQ(k2.first, "10.08");
    EXPECT_EQ(k2.answerText, "1.26");

    // Fractions are given as counts of the last decimal: with two whole digits, 7 becomes .07 and
    // 40 becomes .40, so 05.07 + 03.40 = 08.47.
    const GMQuestion add = additionQuestion(2, 5, 7, 3, 40);
    EXPECT_EQ(add.first, "05.07");
    EXPECT_EQ(add.second, "+03.40");
    EXPECT_EQ(add.answerText, "08.47");
    EXPECT_EQ(add.questionText(), "05.07+03.40");
    EXPECT_EQ(additionQuestion(1, 8, 999, 0, 1).answerText, "9.000");  // carry into the whole part
    EXPECT_EQ(additionQuestion(3, 1, 5, 997, 5).answerText, "999.0");
}

TEST(GMQuestionTest, TypingAppendsInDivisionAndPrependsInAddition) {
    std::string typed;
    for (char c : std::string("1.00")) {
        typed = typeCharacter(kModeDivision, typed, c);
        EXPECT_FALSE(readyToJudge(kModeDivision, typed, "1.005")) << typed;
    }
    typed = typeCharacter(kModeDivision, typed, '5');
    EXPECT_EQ(typed, "1.005");
    EXPECT_TRUE(readyToJudge(kModeDivision, typed, "1.005"));
    // Being ready depends on length, not on being right: 2.1 is wrong but as long as 1.5.
    EXPECT_TRUE(readyToJudge(kModeDivision, "2.1", "1.5"));

    typed.clear();
    for (char c : std::string("74.8")) {
        typed = typeCharacter(kModeAddition, typed, c);
        EXPECT_FALSE(readyToJudge(kModeAddition, typed, "08.47")) << typed;
    }
    EXPECT_EQ(typed, "8.47");
    typed = typeCharacter(kModeAddition, typed, '0');
    EXPECT_EQ(typed, "08.47");
    EXPECT_TRUE(readyToJudge(kModeAddition, typed, "08.47"));
}

TEST(GMQuestionTest, ClearTakesBackTheCharacterTypedLast) {
    struct Case {
        int mode;
        std::string before, after;
    } cases[] = {
        {kModeDivision, "1.00", "1.0"}, {kModeDivision, "7", ""}, {kModeDivision, "", ""},
        {kModeAddition, "8.47", ".47"}, {kModeAddition, "7", ""}, {kModeAddition, "", ""},
    };
    // The character typed last stands at the end in division but at the front in addition; an
    // empty text stays empty.
    for (const Case& c : cases) EXPECT_EQ(clearCharacter(c.mode, c.before), c.after) << c.before;
}

}  // namespace
}  // namespace fen::games::toxic_fumes::gm
