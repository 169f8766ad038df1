#include "games/barrier_blast/btw_question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "platform/base/random.h"

namespace fen::games::barrier_blast {
namespace {

using games::Decimal;

Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

// A source that answers the given draws in order.
btw::RandomSource draws(std::deque<long> values) {
    auto q = std::make_shared<std::deque<long>>(std::move(values));
    return [q] {
        const long v = q->empty() ? 0 : q->front();
        if (!q->empty()) q->pop_front();
        return v;
    };
}

std::array<bool, btw::kOptions> chosen(std::initializer_list<int> bricks) {
    std::array<bool, btw::kOptions> c{};
    for (int b : bricks) c[static_cast<size_t>(b)] = true;
    return c;
}

TEST(BTWQuestion, EveryGeneratedRowHasItsRightPairAmongTheBricksExactly) {
    for (int mode : {btw::kModeAddition, btw::kModeMultiplication}) {
        for (long seed = 1; seed <= 400; ++seed) {
            fen::Rand48 rand;
            rand.seed(seed);
            for (int row = 0; row < 20; ++row) {
                const btw::BTWQuestion q =
                    btw::createQuestion(mode, [&rand] { return rand.next(); });
                SCOPED_TRACE(testing::Message() << "mode " << mode << " seed " << seed << " row "
                                                << row << " target " << q.targetText());
                const Decimal made =
                    mode == btw::kModeAddition ? q.pair[0] + q.pair[1] : q.pair[0] * q.pair[1];
                EXPECT_EQ(made, q.target);
                // The shuffle keeps the four values; the pair sits somewhere among them.
                int a = -1, b = -1;
                for (int i = 0; i < btw::kOptions && (a < 0 || b < 0); ++i) {
                    if (a < 0 && q.options[static_cast<size_t>(i)] == q.pair[0])
                        a = i;
                    else if (b < 0 && q.options[static_cast<size_t>(i)] == q.pair[1])
                        b = i;
                }
                ASSERT_GE(a, 0);
                ASSERT_GE(b, 0);
                EXPECT_TRUE(btw::isRight(mode, chosen({a, b}), q.options, q.target));
                EXPECT_TRUE(btw::isRight(mode, chosen({b, a}), q.options, q.target));
                // Every text fits a brick and reads back as the value it shows.
                for (int i = 0; i < btw::kOptions; ++i) {
                    EXPECT_LE(q.optionText(i).size(), 7u);
                    EXPECT_EQ(*Decimal::parse(q.optionText(i)), q.options[static_cast<size_t>(i)]);
                }
                EXPECT_EQ(*Decimal::parse(q.targetText()), q.target);
                if (mode == btw::kModeAddition) {
                    EXPECT_GT(q.target, Decimal(0));
                    EXPECT_LT(q.target, Decimal(1000));
                } else {
                    EXPECT_GE(q.target, dec("0.02"));
                    EXPECT_LE(q.target, Decimal(8));
                }
            }
        }
    }
}

TEST(BTWQuestion, AdditionMovesTheDistractorsPointByTheWholePart) {
    // total 475 hundredths, part1 125: 1.25 + 3.5, distractors 1.25 / 100 and 3.5 / 100.
    auto v = btw::additionValues(475, 125, 2);
    EXPECT_EQ(btw::brickText(v[0]), "1.25");
    EXPECT_EQ(btw::brickText(v[1]), "3.5");
    EXPECT_EQ(btw::brickText(v[2]), "0.0125");
    EXPECT_EQ(btw::brickText(v[3]), "0.035");
    // Whole parts of ten or more move one place: 52.3 -> 5.23, 41.7 -> 4.17.
    v = btw::additionValues(940, 523, 1);
    EXPECT_EQ(btw::brickText(v[0]), "52.3");
    EXPECT_EQ(btw::brickText(v[2]), "5.23");
    EXPECT_EQ(btw::brickText(v[3]), "4.17");
    // part1 = 0: a and its distractor are both 0, b alone is the target.
    v = btw::additionValues(7, 0, 1);
    EXPECT_EQ(btw::brickText(v[0]), "0");
    EXPECT_EQ(btw::brickText(v[2]), "0");
    EXPECT_EQ(v[1], dec("0.7"));
}

TEST(BTWQuestion, MultiplicationTableOfPairsAndDistractors) {
    struct Case {
        int n, k, choice;
        const char* texts[4];
    } cases[] = {
        {6, 0, 0, {"0.6", "10", "100", "0.006"}},
        {6, 0, 1, {"0.06", "100", "0.6", "1000"}},
        {4, 1, 0, {"0.004", "100", "0.04", "1000"}},
        {8, 2, 0, {"0.008", "10", "100", "1000"}},
    };
    for (const Case& c : cases) {
        const auto v = btw::multiplicationValues(c.n, c.k, c.choice);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(btw::brickText(v[static_cast<size_t>(i)]), c.texts[i]) << c.n << c.k;
    }
}

TEST(BTWQuestion, DrawsInOrderAndShufflesAsTheGameDoes) {
    // places 1 + 1 = 2; total 474 + 1 = 475; part1 125; shuffle j = 0+3, 1+0, 2+1, 3+0.
    const btw::BTWQuestion q =
        btw::createQuestion(btw::kModeAddition, draws({1, 474, 125, 3, 0, 1, 0}));
    EXPECT_EQ(q.decimalPlaces, 2);
    EXPECT_EQ(q.targetText(), "4.75");
    EXPECT_EQ(q.correctPairText(), "1.25,3.5");
    // [1.25, 3.5, 0.0125, 0.035] -> swap 0,3 -> [0.035, 3.5, 0.0125, 1.25] -> swap 2,3
    EXPECT_EQ(q.optionText(0), "0.035");
    EXPECT_EQ(q.optionText(1), "3.5");
    EXPECT_EQ(q.optionText(2), "1.25");
    EXPECT_EQ(q.optionText(3), "0.0125");
    // Multiplication: places, n = 3 + 2, k = 0, choice 0: 0.5 x 10 = 5.
    const btw::BTWQuestion m =
        btw::createQuestion(btw::kModeMultiplication, draws({0, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.targetText(), "5");
    EXPECT_EQ(m.correctPairText(), "0.5,10");
}

TEST(BTWQuestion, JudgingIsExactForEveryChoiceOfBricks) {
    // 0.5, 10, 100, 0.005 with target 5: the pair, and the three bricks 0.005 x 10 x 100 in
    // every order, make 5; binary floats miss that product in some orders.
    const std::array<Decimal, 4> v{dec("0.5"), Decimal(10), Decimal(100), dec("0.005")};
    const Decimal five(5);
    struct Case {
        std::array<bool, 4> chosen;
        bool right;
    } cases[] = {
        {chosen({0, 1}), true}, {chosen({1, 2, 3}), true}, {chosen({0, 2}), false},
        {chosen({0}), false},   {chosen({}), false},       {chosen({0, 1, 2, 3}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(btw::isRight(btw::kModeMultiplication, c.chosen, v, five), c.right);
    // Sums: 0.1 + 0.2 is 0.3 exactly; one brick alone that is the target is right; nothing
    // chosen is never right, not even for a target of 0.
    const std::array<Decimal, 4> s{dec("0.1"), dec("0.2"), Decimal(0), dec("0.3")};
    EXPECT_TRUE(btw::isRight(btw::kModeAddition, chosen({0, 1}), s, dec("0.3")));
    EXPECT_TRUE(btw::isRight(btw::kModeAddition, chosen({3}), s, dec("0.3")));
    EXPECT_TRUE(btw::isRight(btw::kModeAddition, chosen({2, 3}), s, dec("0.3")));
    EXPECT_FALSE(btw::isRight(btw::kModeAddition, chosen({}), s, Decimal(0)));
}

}  // namespace
}  // namespace fen::games::barrier_blast
