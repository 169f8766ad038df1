#include "games/galaxy_ball/ab_question.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "platform/base/random.h"

namespace fen::games::galaxy_ball {
namespace {

// A source that answers the given draws in order (then zeros).
ab::RandomSource scripted(std::deque<long> draws) {
    auto d = std::make_shared<std::deque<long>>(std::move(draws));
    return [d] {
        if (d->empty()) return 0L;
        const long v = d->front();
        d->pop_front();
        return v;
    };
}

TEST(ABQuestion, EveryQuestionOverManySeedsHasFourDifferentNonNegativeOptionsAndOneRight) {
    std::set<std::string> answersSeen;
    int equalNumbers = 0;
    for (long seed = 1; seed <= 400; ++seed) {
        fen::Rand48 rand;
        rand.seed(seed);
        const ab::RandomSource r = [&rand] { return rand.next(); };
        for (int pitch = 0; pitch < 20; ++pitch) {
            const ab::ABQuestion q = ab::drawQuestion(r);
            SCOPED_TRACE(q.questionText());
            // Both numbers 1.1 .. 10.9 with tenths 1..9; the larger first.
            for (const Decimal& n : {q.larger, q.smaller}) {
                const Decimal tenths = n.withPlaces(1);
                EXPECT_GE(tenths.units(), 11);
                EXPECT_LE(tenths.units(), 109);
                EXPECT_NE(tenths.units() % 10, 0);
            }
            ASSERT_GE(q.larger, q.smaller);
            EXPECT_EQ(q.answer, q.larger - q.smaller);
            EXPECT_EQ(q.questionText(), format("%.1f - %.1f", {q.larger, q.smaller}));
            EXPECT_EQ(q.answerText(), format("%.1f", {q.answer}));
            if (q.answer == Decimal(0)) ++equalNumbers;
            ASSERT_GE(q.correctIndex, 1);
            ASSERT_LE(q.correctIndex, 4);
            std::set<std::string> texts;
            int right = 0;
            for (int slot = 1; slot <= 4; ++slot) {
                const Decimal& o = q.options[static_cast<size_t>(slot - 1)];
                EXPECT_GE(o, Decimal(0));
                texts.insert(q.optionText(slot));
                if (q.optionText(slot) == q.answerText()) ++right;
                if (slot != q.correctIndex) {
                    // Each slot keeps its own step from the answer, one way or the other.
                    const Decimal step(ab::kOptionSteps[static_cast<size_t>(slot - 1)]);
                    EXPECT_TRUE(o == q.answer + step || o == q.answer - step);
                }
            }
            EXPECT_EQ(texts.size(), 4u);
            EXPECT_EQ(right, 1);
            EXPECT_EQ(q.optionText(q.correctIndex), q.answerText());
            answersSeen.insert(q.answerText());
        }
    }
    EXPECT_GT(equalNumbers, 0) << "equal numbers never drawn";
    // 0.0 .. 9.8 in tenths can all come up; the far ends are rare.
    EXPECT_GE(answersSeen.size(), 90u);
}

TEST(ABQuestion, TheGamesExamplesDrawnInOrder) {
    struct Case {
        std::deque<long> draws;
        const char* question;
        const char* answer;
        int correct;
        std::array<const char*, 4> options;
    };
    const Case cases[] = {
        // 7.3 and 2.5 (units 6, tenths 2; units 1, tenths 4), right in slot 2; slot 1 minus
        // (1.8), slot 3 minus (0.8), slot 4 plus (6.8).
        {{6, 2, 1, 4, 1, 0, 0, 1}, "7.3 - 2.5", "4.8", 2, {"1.8", "4.8", "0.8", "6.8"}},
        // The smaller first: 2.5 and 7.3 still shows 7.3 - 2.5.
        {{1, 4, 6, 2, 3, 1, 1, 1}, "7.3 - 2.5", "4.8", 4, {"7.8", "5.8", "8.8", "4.8"}},
        // Answer 0.4 (3.9 - 3.5): a slot-1 minus would be -2.6; it becomes 0.4 + 3 = 3.4, not
        // -2.6 + 5 = 2.4 (which slot 4's 0.4 + 2 would equal).
        {{2, 8, 2, 4, 2, 0, 0, 1}, "3.9 - 3.5", "0.4", 3, {"3.4", "1.4", "0.4", "2.4"}},
        // Equal numbers: the answer is 0 and every distractor is a plus.
        {{4, 4, 4, 4, 0, 0, 0, 0}, "5.5 - 5.5", "0.0", 1, {"0.0", "1.0", "4.0", "2.0"}},
    };
    for (const Case& c : cases) {
        const ab::ABQuestion q = ab::drawQuestion(scripted(c.draws));
        SCOPED_TRACE(c.question);
        EXPECT_EQ(q.questionText(), c.question);
        EXPECT_EQ(q.answerText(), c.answer);
        EXPECT_EQ(q.correctIndex, c.correct);
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(q.optionText(slot), c.options[static_cast<size_t>(slot - 1)]);
    }
    // No option 0 or 5: a time-out reads none.
    const ab::ABQuestion q = ab::drawQuestion(scripted({}));
    EXPECT_EQ(q.optionText(0), "-");
    EXPECT_EQ(q.optionText(5), "-");
}

}  // namespace
}  // namespace fen::games::galaxy_ball
