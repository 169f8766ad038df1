/*
 * Exercises the logic of a test run without any screen: drawing questions from a pool, moving with
 * Next and Prev, reviewing and counting right answers. Each test hands over a pool and a wanted
 * length, then presses the callbacks and compares position, answer sheet, remaining pool and
 * visible buttons. Next draws a question only when the player stands on the newest one; otherwise
 * it steps through those already drawn.
 */
#include "assessment/test_run.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace fen::assessment {
namespace {

// Questions "Q1".."Qn", each with its right answer at (i % 4) + 1.
std::vector<TestData> pool(int n) {
    std::vector<TestData> out;
    // The right option moves round, so Q1 has 2, Q3 has 4 and Q4 wraps back to 1.
    for (int i = 1; i <= n; ++i)
        out.emplace_back("Q" + std::to_string(i), "a", "b", "c", "d", (i % 4) + 1);
    return out;
}

struct TestRunTest : ::testing::Test {
    TestRun run;
    // Seeding before each test makes the draw repeatable whatever ran earlier.
    void SetUp() override { fen::srand48(7); }

    // Next until the last question is on screen, answering each with `answer(question)`.
    template <class F>
    void answerAll(F answer) {
        for (;;) {
            run.radioBtnClicked(answer(run.current()));
            // Checked after answering and before moving on, so the last question gets its answer
            // too.
            if (run.reviewAndSubmitShown()) return;
            run.nextButtonCallback();
        }
    }
};

TEST_F(TestRunTest, NoQuestionIsShownTwiceAndTheLastOneOffersReviewAndSubmit) {
    run.initTest(pool(12), 10);
    // A set keeps one copy of each text, so a repeated question would leave it smaller than ten.
    std::set<std::string> seen{run.current().getQuestion()};
    EXPECT_FALSE(run.prevShown());
    EXPECT_TRUE(run.nextShown());
    for (int i = 2; i <= 10; ++i) {
        EXPECT_FALSE(run.reviewAndSubmitShown()) << i;
        run.nextButtonCallback();
        EXPECT_EQ(run.getPosition(), i);
        seen.insert(run.current().getQuestion());
    }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(run.answerSheet().size(), 10u);
    // Drawn questions leave the pool: 12 less 10 leaves 2.
    EXPECT_EQ(run.questionPool().size(), 2u);
    EXPECT_TRUE(run.reviewAndSubmitShown());
    EXPECT_FALSE(run.prevShown());
    EXPECT_FALSE(run.nextShown());
    // Next and Prev are gone: pressing them changes nothing.
    run.nextButtonCallback();
    run.prevButtonCallback();
    EXPECT_EQ(run.getPosition(), 10);
    EXPECT_EQ(run.answerSheet().size(), 10u);
}

TEST_F(TestRunTest, GoingBackChangesAnAnswerAndNextReturnsToTheNewestWithoutANewDraw) {
    run.initTest(pool(20), 10);
    run.radioBtnClicked(1);
    run.nextButtonCallback();
    run.radioBtnClicked(2);
    run.nextButtonCallback();
    // Remembered so that coming back later can be told apart from drawing another question.
    const std::string newest = run.current().getQuestion();
    run.prevButtonCallback();
    run.prevButtonCallback();
    EXPECT_EQ(run.getPosition(), 1);
    EXPECT_FALSE(run.prevShown());
    EXPECT_EQ(run.current().getRadioOption(), 1);
    run.radioBtnClicked(4);
    run.nextButtonCallback();
    EXPECT_EQ(run.current().getRadioOption(), 2);
    run.nextButtonCallback();
    EXPECT_EQ(run.current().getQuestion(), newest);
    // Two steps back and two forward leave the sheet at three entries.
    EXPECT_EQ(run.answerSheet().size(), 3u);
    EXPECT_EQ(run.answerSheet()[0].getRadioOption(), 4);
    // Only now does Next draw a fourth question.
    run.nextButtonCallback();
    EXPECT_EQ(run.answerSheet().size(), 4u);
}

TEST_F(TestRunTest, AnAnswerChangedInReviewChangesTheCount) {
    run.initTest(pool(20), 10);
    answerAll([](const TestData& q) { return q.getAnswer(); });
    EXPECT_EQ(run.correctCount(), 10);
    run.reviewButtonCallback();
    EXPECT_TRUE(run.inReview());
    EXPECT_EQ(run.getPosition(), 1);
    EXPECT_FALSE(run.reviewAndSubmitShown());
    EXPECT_TRUE(run.nextShown());
    EXPECT_FALSE(run.prevShown());
    run.nextButtonCallback();
    // Picks an option other than the right one; an answer of 4 wraps to 1.
    run.radioBtnClicked(run.current().getAnswer() % 4 + 1);
    // Eight steps lead from question 2 to question 10.
    for (int i = 0; i < 8; ++i) run.nextButtonCallback();
    EXPECT_EQ(run.getPosition(), 10);
    EXPECT_TRUE(run.reviewAndSubmitShown());
    // Marking uses the changed choice, so ten right answers become nine.
    EXPECT_EQ(run.correctCount(), 9);
    // The review drew nothing new.
    EXPECT_EQ(run.questionPool().size(), 10u);
}

TEST_F(TestRunTest, BlankAnswersCountAsWrong) {
    run.initTest(pool(15), 15);
    answerAll([](const TestData&) { return 0; });  // 0 is no option: nothing is chosen
    EXPECT_EQ(run.answerSheet().size(), 15u);
    EXPECT_EQ(run.correctCount(), 0);
}

// A short bank gives a shorter test that still ends with Review and Submit.
TEST_F(TestRunTest, AShortPoolGivesAShorterTest) {
    struct Case {
        int poolSize, wanted, count;
    };
    // The length is the smaller of pool and wanted: 3 of 10 gives 3, and 40 with 10 wanted gives
    // 10.
    for (const Case& c : {Case{3, 10, 3}, Case{1, 15, 1}, Case{15, 15, 15}, Case{40, 10, 10}}) {
        run.initTest(pool(c.poolSize), c.wanted);
        EXPECT_EQ(run.getQuestionCount(), c.count) << c.poolSize;
        // Presses Next more often than there are questions, to show that the surplus is ignored.
        for (int i = 0; i < c.wanted + 2; ++i) run.nextButtonCallback();
        EXPECT_EQ(run.answerSheet().size(), static_cast<size_t>(c.count)) << c.poolSize;
        EXPECT_TRUE(run.reviewAndSubmitShown()) << c.poolSize;
        run.reviewButtonCallback();
        EXPECT_EQ(run.getPosition(), 1) << c.poolSize;
        // With a single question the first is also the last, so Review and Submit stay visible
        // even after going back to it.
        EXPECT_EQ(run.reviewAndSubmitShown(), c.count == 1) << c.poolSize;
    }
}

// With nothing to draw the position stays at 0 and no callback may touch a current question.
TEST_F(TestRunTest, AnEmptyPoolHasNoQuestionAndIgnoresEveryButton) {
    run.initTest({}, 10);
    EXPECT_TRUE(run.empty());
    run.nextButtonCallback();
    run.prevButtonCallback();
    run.reviewButtonCallback();
    run.radioBtnClicked(1);
    EXPECT_EQ(run.getPosition(), 0);
    EXPECT_TRUE(run.answerSheet().empty());
    EXPECT_EQ(run.correctCount(), 0);
}

}  // namespace

}  // namespace fen::assessment
