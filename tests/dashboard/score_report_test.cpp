// Score reports: who sends what, and the outbox that keeps a child's result when the
// service cannot be reached.
#include "core/score_report.h"

#include <gtest/gtest.h>

#include "dashboard/score_outbox.h"
#include "dashboard_fixture.h"

namespace fen::dashboard {
namespace {

using namespace std::chrono_literals;
using fen::test::requestQuery;
using Answer = fen::test::TestService::Answer;
constexpr const char* kReport = "dashboard/studentgamescore.php";

// These settings come back in each expected query: moduleId 1 as module=1, groupId 4 as app=4 and
// serverUserId 57 as studentid=57.
struct ScoreReportTest : DashboardFixture {
    void SetUp() override {
        DashboardFixture::SetUp();
        gm->dashboardEnabled = true;
        gm->groupId = 4;
        gm->moduleId = 1;
        gm->serverUserId = 57;
    }
    // Reduces the recorded request lines to their queries, so that whole reports can be compared
    // in the order they arrived.
    std::vector<std::string> reportQueries() {
        std::vector<std::string> q;
        for (const auto& l : service.requestsFor(kReport)) q.push_back(requestQuery(l));
        return q;
    }
};

TEST_F(ScoreReportTest, RoundsAndTestsReportTheirScoresInDashboardModeOnly) {
    gm->gameId = 5;
    gm->gameScore = 350;
    // The argument is the medal, while the score comes from gm->gameScore: 2 and 350 give
    // game_medal=2 and game_score=350.
    core::reporting::reportGameRound(2);
    ASSERT_TRUE(settle());
    // A test passes its score as an argument and reports game 0 and medal 0, although gameId is
    // still 5. Rounds are type 1, the pre-test type 2 and the post-test type 3.
    core::reporting::reportTest(core::reporting::kPreTest, 7);
    ASSERT_TRUE(settle());
    core::reporting::reportTest(core::reporting::kPostTest, 12);
    ASSERT_TRUE(settle());
    EXPECT_EQ(
        reportQueries(),
        (std::vector<std::string>{
            "module=1&app=4&topic=&game=5&studentid=57&game_score=350&game_medal=2&game_type=1",
            "module=1&app=4&topic=&game=0&studentid=57&game_score=7&game_medal=0&game_type=2",
            "module=1&app=4&topic=&game=0&studentid=57&game_score=12&game_medal=0&game_type=3"}));
    EXPECT_EQ(dashboard::ScoreOutbox::size(), 0);

    // The three earlier reports are cleared, so an empty record below speaks only for the time
    // with dashboard mode off.
    service.clearRecord();
    gm->dashboardEnabled = false;
    core::reporting::reportGameRound(3);
    core::reporting::reportTest(core::reporting::kPostTest, 15);
    ASSERT_TRUE(settle());
    // The extra frames give a request that starts late a chance to show up.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(service.requestLines().empty());
    EXPECT_EQ(dashboard::ScoreOutbox::size(), 0);
}

TEST_F(ScoreReportTest, ReportsMadeWhileTheServiceIsDownArriveOnceInOrderAfterItReturns) {
    // The port is kept so that the service can come back at the same address.
    const int port = service.port();
    service.stop();
    gm->gameId = 2;
    gm->gameScore = 100;
    core::reporting::reportGameRound(1);
    ASSERT_TRUE(settle());
    gm->gameScore = 200;
    core::reporting::reportGameRound(3);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dashboard::ScoreOutbox::size(), 2) << "unreachable reports must be kept";

    // They survive a restart: a new run reads the same store.
    ASSERT_TRUE(service.start(port));
    UserInfo::GetInstance()->reset();
    registerScenes();
    // No new report is made here, so the two requests can only come from the outbox. The full
    // comparison after settling would also catch a third one.
    ASSERT_TRUE(waitFor([&] { return service.requestsFor(kReport).size() >= 2; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(
        reportQueries(),
        (std::vector<std::string>{
            "module=1&app=4&topic=&game=2&studentid=57&game_score=100&game_medal=1&game_type=1",
            "module=1&app=4&topic=&game=2&studentid=57&game_score=200&game_medal=3&game_type=1"}));
    EXPECT_EQ(dashboard::ScoreOutbox::size(), 0);

    // Later traffic sends nothing twice.
    gm->gameScore = 300;
    core::reporting::reportGameRound(2);
    ASSERT_TRUE(settle());
    // Two reports from the outbox and one new round make three. A repeat would raise the count.
    EXPECT_EQ(service.requestsFor(kReport).size(), 3u);
}

TEST_F(ScoreReportTest, AWaitingReportGoesOutAfterTheNextAnsweredRequest) {
    const int port = service.port();
    service.stop();
    gm->gameId = 7;
    gm->gameScore = 40;
    core::reporting::reportGameRound(0);
    ASSERT_TRUE(settle());
    ASSERT_EQ(dashboard::ScoreOutbox::size(), 1);

    ASSERT_TRUE(service.start(port));
    // There is no restart in this test, so this call is what sets the waiting report off.
    UserInfo::GetInstance()->serviceAnswered();  // what every answered dashboard request does
    ASSERT_TRUE(settle());
    EXPECT_EQ(
        reportQueries(),
        std::vector<std::string>{
            "module=1&app=4&topic=&game=7&studentid=57&game_score=40&game_medal=0&game_type=1"});
    EXPECT_EQ(dashboard::ScoreOutbox::size(), 0);
}

TEST_F(ScoreReportTest, AReportThatReachedTheServiceIsNeverSentAgain) {
    // The answers are used up in order: score 10 meets silence, 20 a closed connection and 30 a
    // status 500. In each case the request had already left, so the service may have counted it.
    service.script(kReport, Answer::silent());
    service.script(kReport, Answer::closed());
    service.script(kReport, Answer::reply("oops", 500));
    gm->gameId = 5;
    for (int score : {10, 20, 30}) {
        gm->gameScore = score;
        core::reporting::reportGameRound(1);
        ASSERT_TRUE(settle());
    }
    // A restart and an answered request are the two occasions on which the other tests see waiting
    // reports go out. Neither may add a fourth request here.
    UserInfo::GetInstance()->reset();
    registerScenes();
    UserInfo::GetInstance()->serviceAnswered();
    ASSERT_TRUE(settle());
    EXPECT_EQ(service.requestsFor(kReport).size(), 3u);
    EXPECT_EQ(dashboard::ScoreOutbox::size(), 0);
}

TEST(ScoreOutboxText, RoundTripsAndRefusesDamagedEntries) {
    // The score of -3 checks that a minus sign survives the trip through text.
    const core::reporting::ScoreReport r{1, 4, 5, 57, -3, 2, 1};
    const auto back = dashboard::ScoreOutbox::decode(dashboard::ScoreOutbox::encode(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(dashboard::ScoreOutbox::encode(*back), "1,4,5,57,-3,2,1");
    // The refused texts are an empty one, one with three numbers instead of seven, and one with a
    // stray character after the last number.
    EXPECT_FALSE(dashboard::ScoreOutbox::decode(""));
    EXPECT_FALSE(dashboard::ScoreOutbox::decode("1,4,5"));
    EXPECT_FALSE(dashboard::ScoreOutbox::decode("1,4,5,57,3,2,1x"));
}

}  // namespace

}  // namespace fen::dashboard
