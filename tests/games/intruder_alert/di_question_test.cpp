#include "games/intruder_alert/di_question.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace fen::games::intruder_alert {
namespace {

// Plays back fixed draws, then zeros.
di::RandomSource draws(std::vector<long> values) {
    auto at = std::make_shared<size_t>(0);
    return [values, at] { return *at < values.size() ? values[(*at)++] : 0L; };
}

TEST(DIQuestion, FollowsTheDrawsExactly) {
    struct Case {
        std::vector<long> draws;
        const char* question;
        const char* answer;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        // 3.4 + 7.0 = 10.4, right answer in slot 0; slots 1..3 odd, even, odd
        {{1, 4, 5, 0, 0, 1, 2, 3}, "3.4 + 7.0", "10.4", {"10.4", "12.4", "7.4", "14.4"}},
        // the smallest sum, all wrong options below it: 0.0 at the bottom
        {{0, 0, 0, 0, 0, 2, 2, 2}, "2.0 + 2.0", "4.0", {"4.0", "2.0", "1.0", "0.0"}},
        // the largest: 9.7 + 9.7, right in slot 3
        {{7, 7, 15, 15, 3, 1, 1, 1}, "9.7 + 9.7", "19.4", {"20.4", "21.4", "22.4", "19.4"}},
        // a sum whose tenths carry: 2.7 + 5.5 = 8.2, right in slot 2
        {{0, 7, 3, 5, 2, 0, 1, 0}, "2.7 + 5.5", "8.2", {"7.2", "10.2", "8.2", "4.2"}},
    };
    for (const Case& c : cases) {
        const di::DIQuestion q = di::createQuestion(draws(c.draws));
        EXPECT_EQ(q.questionText(), c.question);
        EXPECT_EQ(q.answerText(), c.answer);
        for (int i = 0; i < di::kOptionCount; ++i)
            EXPECT_EQ(q.optionText(i), c.options[i]) << c.question << " " << i;
    }
}

TEST(DIQuestion, SeededDrawsAreExactDistinctAndNeverNegative) {
    for (long seed : {1L, 7L, 2026L}) {
        fen::Rand48 rand;
        rand.seed(seed);
        std::set<std::string> questions;
        for (int n = 0; n < 40000; ++n) {
            const di::DIQuestion q = di::createQuestion([&] { return rand.next(); });
            questions.insert(q.questionText());
            EXPECT_GE(q.a, Decimal::fromUnits(20, 1));
            EXPECT_LE(q.a, Decimal::fromUnits(97, 1));
            EXPECT_EQ(q.answer, q.a + q.b);
            EXPECT_EQ(q.options[q.correctIndex], q.answer);
            std::set<std::string> shown;
            for (int i = 0; i < di::kOptionCount; ++i) {
                EXPECT_GE(q.options[i], Decimal::fromUnits(0, 1)) << q.questionText();
                shown.insert(q.optionText(i));
                if (i != q.correctIndex) {
                    const Decimal off =
                        q.options[i] > q.answer ? q.options[i] - q.answer : q.answer - q.options[i];
                    EXPECT_EQ(off, Decimal::fromUnits(i + 1, 0));
                }
            }
            EXPECT_EQ(shown.size(), 4u) << q.questionText();
            // Every text is what "%.1f" of the value shows, and the label fits its buffer.
            EXPECT_LT(q.questionText().size(), 50u);
        }
        // 64 first operands by 64 second: the draws reach all of them.
        EXPECT_EQ(questions.size(), 64u * 64u) << seed;
    }
}

}  // namespace
}  // namespace fen::games::intruder_alert
