// The bank check is only as good as the arithmetic behind it; these cases pin it down.
#include "question_solver.h"

#include <gtest/gtest.h>

namespace fen::test {
namespace {

struct SolveCase {
    const char* text;
    Operation operation;
    const char* expected;  // the worked-out value, or nullptr when the text must be refused
};

class SolveTable : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveTable, WorksOutOrRefuses) {
    const SolveCase& c = GetParam();
    const auto solved = QuestionSolver(c.operation).solve(c.text);
    if (c.expected == nullptr) {
        EXPECT_TRUE(std::holds_alternative<QuestionProblem>(solved))
            << c.text << " should be refused";
        return;
    }
    ASSERT_TRUE(std::holds_alternative<ExactNumber>(solved))
        << c.text << ": " << std::get<QuestionProblem>(solved).why;
    EXPECT_EQ(std::get<ExactNumber>(solved).toString(), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Questions, SolveTable,
    ::testing::Values(
        // Floats would get these wrong or let a near miss pass.
        SolveCase{"0.1 + 0.2 = ?", Operation::Add, "0.3"},
        SolveCase{"0.3 × 0.2 = ?", Operation::Multiply, "0.06"},
        SolveCase{"3 × 0.333 = ?", Operation::Multiply, "0.999"},
        SolveCase{"0.056 ÷ 7 = ?", Operation::Divide, "0.008"},
        SolveCase{"1 ÷ 3 = ?", Operation::Divide, "1/3"},
        SolveCase{"0.3 + 0.03 + 0.003 = ?", Operation::Add, "0.333"},
        SolveCase{"10 - 9.99 = ?", Operation::Subtract, "0.01"},
        SolveCase{"7.3 − 2.5 = ?", Operation::Subtract, "4.8"},
        SolveCase{"9.40 / 2.35 = ?", Operation::Divide, "4"},
        SolveCase{"0.5 x 4 = ?", Operation::Multiply, "2"},
        // Word problems: the numbers in order, a sentence-ending point is not a decimal point.
        SolveCase{"Leo has $5. He spends $2.75. How many dollars are left?", Operation::Subtract,
                  "2.25"},
        SolveCase{"A box holds 2.5 kg. How many kg are in 4 boxes?", Operation::Multiply, "10"},
        // Refused: the wrong operation for the bank, broken exercises, too few numbers.
        SolveCase{"2.5 × 0.4 = ?", Operation::Add, nullptr},
        SolveCase{"2.5 + = ?", Operation::Add, nullptr},
        SolveCase{"2.5 + 0.4", Operation::Add, nullptr},
        SolveCase{"2.5 + 0.4 = 2.9", Operation::Add, nullptr},
        SolveCase{"1 ÷ 0 = ?", Operation::Divide, nullptr},
        SolveCase{"Mia has 3 apples. How many now?", Operation::Add, nullptr},
        SolveCase{"Add 2.5 + 0.4 to 1 and say the sum.", Operation::Add, nullptr}));

TEST(ExactNumber, ParsesPlainDecimalsOnly) {
    EXPECT_EQ(ExactNumber::parse("3.450"), ExactNumber::parse("3.45"));
    EXPECT_EQ(ExactNumber::parse("0.05")->toString(), "0.05");
    EXPECT_EQ(ExactNumber::parse("12")->toString(), "12");
    EXPECT_FALSE(ExactNumber::parse(".5"));
    EXPECT_FALSE(ExactNumber::parse("5."));
    EXPECT_FALSE(ExactNumber::parse("1.2.3"));
    EXPECT_FALSE(ExactNumber::parse("2,5"));
    EXPECT_FALSE(ExactNumber::parse("4 kg"));
}

TEST(ExactNumber, CanonicalIsHowAnAnswerIsWritten) {
    EXPECT_TRUE(ExactNumber::isCanonical("0.05"));
    EXPECT_TRUE(ExactNumber::isCanonical("120"));
    EXPECT_FALSE(ExactNumber::isCanonical("0.050"));
    EXPECT_FALSE(ExactNumber::isCanonical("2.0"));
    EXPECT_FALSE(ExactNumber::isCanonical("05"));
}

TEST(QuestionSolver, SameQuestionWrittenDifferentlyNormalisesAlike) {
    EXPECT_EQ(QuestionSolver::normalisedText("2.50 +  0.4 = ?"),
              QuestionSolver::normalisedText("2.5 + 0.4 = ?"));
    EXPECT_NE(QuestionSolver::normalisedText("2.5 + 0.4 = ?"),
              QuestionSolver::normalisedText("2.5 + 0.04 = ?"));
}

}  // namespace
}  // namespace fen::test
