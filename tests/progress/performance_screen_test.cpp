/*
 * Checks the report card shown after a round: its rows and counts, and what opening it does to the
 * stored progress. A test fills the shared ReportCardData, calls finish with slot, result and
 * score, and then open. Opening is not a passive step: it awards the medal, appends the attempt
 * and, in dashboard mode, sends a score report, so each further open does this again. The two ways
 * out, closing and playing again, are checked by tapping.
 */
#include "progress/performance_screen.h"

#include <gtest/gtest.h>

#include "core/score_report.h"
#include "round_fixture.h"
#include "screen_text.h"

namespace fen::progress {
namespace {

using Strings = std::vector<std::string>;

struct PerformanceScreenTest : RoundFixture {
    std::shared_ptr<PerformanceScreen> screen;

    void TearDown() override {
        screen.reset();
        // The sink set by a test captures that test's local vector by reference, so it must not
        // stay installed after the test.
        core::reporting::setScoreReportSink(nullptr);
        RoundFixture::TearDown();
    }
    void open() {
        auto scene = fen::sceneWith<PerformanceScreen>();
        run(scene);
        screen = std::static_pointer_cast<PerformanceScreen>(scene->children().front());
    }
    // The report card is turned into portrait: layout (x, y) shows at screen (1024 - y, x).
    static std::vector<test::screen_text::Shown> rowAt(float layoutY) {
        std::vector<test::screen_text::Shown> found;
        for (auto& s : test::screen_text::labels())
            if (std::abs(s.centre.x - (1024 - layoutY)) < 1) found.push_back(s);
        // Screen y is layout x, so this order gives the columns from left to right as the reader
        // sees them.
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.centre.y < b.centre.y; });
        return found;
    }
    static Strings texts(const std::vector<test::screen_text::Shown>& shown) {
        Strings out;
        for (auto& s : shown) out.push_back(s.text);
        return out;
    }
};

TEST_F(PerformanceScreenTest, TwentyMixedRowsRedForWrongAndTimedOutWithTheirCounts) {
    auto* card = ReportCardData::getInstance();
    for (int i = 0; i < 20; ++i) {
        // Of each five rows, the second is wrong and the fourth timed out, so twenty rows hold
        // four of each and twelve correct ones.
        const int result = i % 5 == 3 ? ReportCardData::RESULT_TIMEOUT
                                      : (i % 5 == 1 ? ReportCardData::RESULT_WRONG : 0);
        const std::string q = std::to_string(i + 1) + ".2 ÷ 4";
        card->addData(q.c_str(), "1.05", result == 2 ? "" : (result == 1 ? "10.5" : "1.05"),
                      result);
    }
    EXPECT_STREQ(card->getDataAt(3, ReportCardData::FIELD_RESULT), "TIME OUT");
    finish(1, 1, 1200);
    open();
    shot("performance_20_rows");
    // 12 right, 4 wrong, 4 timed out: summary at layout y 780.
    EXPECT_EQ(texts(rowAt(780)), (Strings{"20", "12", "8"}));
    EXPECT_EQ(screen->getCorrectCount(), 12);
    // Time-outs are counted with the wrong answers: 4 + 4.
    EXPECT_EQ(screen->getWrongCount(), 8);
    const auto first = rowAt(710);
    EXPECT_EQ(texts(first), (Strings{"1", "1.2 ÷ 4", "1.05", "1.05"}));
    EXPECT_EQ(first[0].colour, fen::colors::black);
    // Rows are 26 apart from y 710, so the fourth is at 632 and the twentieth at 710 - 26 * 19 =
    // 216.
    const auto timedOut = rowAt(710 - 26 * 3);
    EXPECT_EQ(texts(timedOut), (Strings{"4", "4.2 ÷ 4", "1.05", "-"}));
    for (auto& s : timedOut) EXPECT_EQ(s.colour, (fen::Color3{255, 0, 0}));
    // Column 3 is the given answer, here "10.5" in the second row.
    EXPECT_EQ(rowAt(710 - 26 * 1)[3].colour, (fen::Color3{255, 0, 0}));
    // The twentieth row is the last, at y 216.
    EXPECT_EQ(texts(rowAt(216))[0], "20");
    EXPECT_TRUE(rowAt(190).empty());
}

TEST_F(PerformanceScreenTest, OpeningAwardsTheMedalAndAppendsTheAttempt) {
    // Four attempts are already counted, so this round has to become number 5 and not overwrite
    // one of them.
    store.setInteger("game_4_2_attempts", 4);
    // 12 right out of 20 is 60 percent, which is silver, grade 2.
    answer(12, 8);
    finish(2, 1, 650);
    open();
    EXPECT_EQ(screen->getAwardedMedal(), 2);
    EXPECT_EQ(store.getInteger("u2_medal_4_2"), 2);
    EXPECT_EQ(store.getInteger("game_4_2_attempts"), 5);
    EXPECT_EQ(store.getInteger("game_4_2_attempt_5_score"), 650);
    EXPECT_EQ(store.getInteger("game_4_2_attempt_5_userId"), 2);
    EXPECT_FALSE(store.hasPending());
    EXPECT_TRUE(gm->skipStory);
}

TEST_F(PerformanceScreenTest, ALostRoundStoresNoMedalButStillCountsAsAnAttempt) {
    // 18 out of 20 would be gold in a won round, so only the result 0 passed to finish keeps the
    // medal away.
    answer(18, 2);
    finish(1, 0, 90);
    open();
    EXPECT_EQ(screen->getAwardedMedal(), 0);
    EXPECT_EQ(store.getInteger("u2_medal_4_5", -1), -1);
    EXPECT_EQ(store.getInteger("game_4_5_attempts"), 1);
    EXPECT_EQ(store.getInteger("game_4_5_attempt_1_score"), 90);
}

TEST_F(PerformanceScreenTest, TheScoreReportGoesOutOnlyInDashboardModeWithTheAwardedGrade) {
    std::vector<core::reporting::ScoreReport> sent;
    core::reporting::setScoreReportSink(
        [&](const core::reporting::ScoreReport& r) { sent.push_back(r); });
    answer(16, 4);
    finish(1, 1, 730);
    open();
    EXPECT_TRUE(sent.empty());
    gm->dashboardEnabled = true;
    gm->serverUserId = 77;
    // The first open has already stored gold. Without this step back to silver the next open would
    // award 0 instead of 3.
    store.setInteger("u2_medal_4_5", 2);  // silver stored: this gold is news
    open();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].app, 4);
    EXPECT_EQ(sent[0].game, 5);
    EXPECT_EQ(sent[0].student, 77);
    EXPECT_EQ(sent[0].score, 730);
    EXPECT_EQ(sent[0].medal, 3);
    EXPECT_EQ(sent[0].type, core::reporting::kGameRound);
    open();  // gold again: nothing new awarded
    // The report is still sent when no medal is awarded, with grade 0.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].medal, 0);
}

TEST_F(PerformanceScreenTest, CloseAllowsTheRatingPromptAndOpensTheGameMenu) {
    answer(3, 17);
    finish(3, 2, 100);
    open();
    EXPECT_FLOAT_EQ(screen->rotation(), -90);
    // Layout point (523, 870) after the turn, which is (154, 523) on the screen.
    tap({1024 - 870, 523});
    EXPECT_EQ(running(), "Menu");
    EXPECT_TRUE(store.getBool("showRating_4"));
    EXPECT_FALSE(store.hasPending());
}

TEST_F(PerformanceScreenTest, PlayAgainStartsTheSameGameAtOnce) {
    // Play again goes to this scene by name, so an empty one is registered under it.
    standIn("UDIngameScene");
    answer(3, 17);
    finish(1, 1, 100);
    open();
    tap({1024 - 820, 503});
    EXPECT_EQ(running(), "UDIngameScene");
    EXPECT_FALSE(gm->skipStory);
    // Only closing sets this flag; playing again leaves it unset.
    EXPECT_FALSE(store.getBool("showRating_4"));
}

}  // namespace

}  // namespace fen::progress
