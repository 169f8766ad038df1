#include "games/rescue_mission/sr_question.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/rescue_mission/sr_course.h"
#include "platform/base/random.h"

namespace fen::games::rescue_mission::sr {
namespace {

using games::Decimal;

// Fixed draws, in the order the generator asks for them.
RandomSource draws(std::vector<long> values) {
    auto list = std::make_shared<std::vector<long>>(std::move(values));
    auto at = std::make_shared<size_t>(0);
    return [list, at] { return (*list)[(*at)++ % list->size()]; };
}

TEST(SRQuestion, DrawsMakeTheShownQuestionAndTheButtonsInTheirOrder) {
    struct Case {
        std::vector<long> r;
        const char* question;
        const char* answer;
        int slot;
        std::vector<std::string> buttons;
    };
    const std::vector<Case> cases = {
        // a = 2.50 -> "2.5", n = 3: 7.50; e = 1.01, k = 1 -> 6.50 below; slot 1.
        {{1, 49, 2, 0, 0, 0, 0}, "2.5 x 3", "7.50", 1, {"7.50", "8.51", "9.52", "6.50"}},
        // 8.90 shows 8.9 and n = 1 gives 8.9 itself, printed with two decimals; slot 2.
        {{7, 89, 0, 9, 89, 4, 1}, "8.9 x 1", "8.90", 2, {"19.80", "8.90", "30.70", "3.90"}},
        // Tenths rounded half away from zero: 1.05 shows 1.1; 1.10 - 1 is still positive.
        {{0, 4, 0, 0, 0, 0, 3}, "1.1 x 1", "1.10", 4, {"2.11", "3.12", "0.10", "1.10"}},
        // 1.85 shows 1.9; 1.9 x 2 = 3.80; k = 5 is not below it: 8.80 above.
        {{0, 84, 1, 2, 49, 4, 2}, "1.9 x 2", "3.80", 3, {"7.30", "10.80", "3.80", "8.80"}},
    };
    for (const Case& c : cases) {
        const SRQuestion q = createQuestion(draws(c.r));
        EXPECT_EQ(q.questionText(), c.question);
        EXPECT_EQ(q.answerText(), c.answer);
        EXPECT_EQ(q.correctSlot, c.slot) << c.question;
        for (int b = 1; b <= kOptions; ++b)
            EXPECT_EQ(q.optionText(b), c.buttons[static_cast<size_t>(b - 1)]) << c.question;
    }
}

TEST(SRQuestion, AHalfEWithKTwiceItStillGivesFourDifferentButtons) {
    // e = 1.50 with k = 3 and e = 2.50 with k = 5 would make answer + k repeat answer + 2e
    // where the answer is too small for answer - k.
    for (const auto& [e, k] : std::vector<std::pair<Decimal, int>>{
             {Decimal::fromUnits(150, 2), 3}, {Decimal::fromUnits(250, 2), 5}}) {
        const Decimal answer = Decimal::fromUnits(110, 2);
        const auto w = wrongValues(answer, e, k);
        std::set<std::string> texts{games::format("%.2f", {answer})};
        for (const Decimal& v : w) texts.insert(games::format("%.2f", {v}));
        EXPECT_EQ(texts.size(), 4u);
        EXPECT_EQ(w[2], answer + e + Decimal(k));
    }
}

TEST(SRQuestion, ManySeedsGiveExactProductsAndFourDistinctPositiveButtons) {
    for (long seed : {1L, 7L, 2026L}) {
        fen::srand48(seed);
        std::set<std::string> questions;
        int rightIsSmallest = 0;
        constexpr int kDraws = 30000;
        for (int i = 0; i < kDraws; ++i) {
            const SRQuestion q = createQuestion([] { return fen::lrand48(); });
            questions.insert(q.questionText());
            // The product of the shown operands, exactly.
            const Decimal a = *Decimal::parse(q.firstText());
            const Decimal n = *Decimal::parse(q.secondText());
            ASSERT_EQ(q.answer, a * n) << q.questionText();
            ASSERT_GE(a, Decimal::fromUnits(10, 1));
            ASSERT_LE(a, Decimal::fromUnits(89, 1));
            ASSERT_EQ(q.optionText(q.correctSlot), q.answerText());
            std::set<std::string> texts;
            bool smallest = true;
            for (int b = 1; b <= kOptions; ++b) {
                const Decimal v = q.options[static_cast<size_t>(b - 1)];
                ASSERT_GT(v, Decimal(0)) << q.questionText();
                texts.insert(q.optionText(b));
                if (b != q.correctSlot && v < q.answer) smallest = false;
            }
            ASSERT_EQ(texts.size(), 4u) << q.questionText();
            rightIsSmallest += smallest;
        }
        // 80 tenths (1.0 .. 8.9, with 9.0 never) times 8.
        EXPECT_EQ(questions.size(), 80u * 8u);
        // The smallest button is the right one only where the answer is at most k: about one
        // question in twenty.
        EXPECT_LT(rightIsSmallest, kDraws / 10);
    }
}

TEST(SRCourse, TheSecondControlPointMakesTheCurvePassThroughTheBend) {
    // A cubic with control points S, S, C2, E passes at t = 1/2 through (S + S + ... ) / 8:
    // (S + 3S + 3C2 + E) / 8 with C2 = 2B - (S + E) / 2 gives (S + E) / 8 + 3B / 4, which is
    // the bend pulled a quarter towards the ends' midpoint.
    const fen::Vec2 s{0, 0}, b{100, 200}, e{200, 0};
    const fen::Vec2 c2 = secondControl(s, b, e);
    EXPECT_FLOAT_EQ(c2.x, 100);
    EXPECT_FLOAT_EQ(c2.y, 400);
    float total = 0;
    for (float t : kLegSeconds) total += t;
    EXPECT_FLOAT_EQ(total, 285);
    int boosts = 0;
    for (int k = 1; k <= kCheckpoints; ++k) boosts += boostFollows(k);
    EXPECT_EQ(boosts, 5);
}

}  // namespace
}  // namespace fen::games::rescue_mission::sr
