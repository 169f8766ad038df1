/*
 * Checks the ranking rule on its own and then the leaderboard screen that uses it, with one tab
 * for the tests and three for the games. Rounds and test results are written through core::keys
 * into the fixture's store before open builds the screen. The tests then read the labels back by
 * their height on the screen, so the row positions are part of what is checked.
 */
#include "progress/leaderboard.h"

#include <gtest/gtest.h>

#include "progress/progress_scenes.h"
#include "progress_fixture.h"
#include "screen_text.h"

namespace fen::progress {
namespace {

using Strings = std::vector<std::string>;

TEST(LeaderboardSelection, BestTenOfTwelveWithTiesToTheLaterRound) {
    // Attempts 1..12; attempts 3 and 9 tie, as do 5 and 12.
    const std::vector<int> scores = {120, 40, 300, 10, 250, 90, 500, 60, 300, 5, 80, 250};
    // The result lists attempt numbers from 1, not scores. Attempt 7 leads with 500, then 9 comes
    // before 3 at 300 and 12 before 5 at 250; attempts 4 and 10, with 10 and 5 points, drop out.
    EXPECT_EQ(Leaderboard::bestAttempts(scores, 10),
              (std::vector<int>{7, 9, 3, 12, 5, 1, 6, 11, 8, 2}));
    EXPECT_EQ(Leaderboard::bestAttempts({}, 10), std::vector<int>{});
    EXPECT_EQ(Leaderboard::bestAttempts({0, 0, 0}, 10), (std::vector<int>{3, 2, 1}));
}

struct LeaderboardScreen : ProgressFixture {
    void SetUp() override {
        ProgressFixture::SetUp();
        registerScenes();
        store.setString("userName_1_4", "Leo");
        store.setString("userName_2_4", "Maya");
        gm->setUserId(2);
    }
    // The attempt number is not passed in: it follows from the order of the calls.
    void addRound(int gameId, int score, int userId) {
        core::keys::appendGameAttempt(4, gameId, score, userId);
    }
    void open(int tab) {
        // Set before the scene is built, so the screen opens on this section: 0 for the tests, 1
        // to 3 for the games.
        gm->leaderboardTab = tab;
        run(fen::sceneWith<Leaderboard>());
    }
    // Rows start at y 425 and go down by 38, so row 9 is at 83.
    static float rowY(int i) { return 425.0f - 38.0f * static_cast<float>(i); }
};

TEST_F(LeaderboardScreen, AGameTableListsTheBestTenRoundsOfEveryProfileWithTheirNames) {
    const int scores[12] = {120, 40, 300, 10, 250, 90, 500, 60, 300, 5, 80, 250};
    // Odd attempts go to profile 1, Leo, and even ones to profile 2, Maya. Attempt 7 with 500
    // points is therefore Leo's and attempt 12 with 250 is Maya's.
    for (int i = 0; i < 12; ++i) addRound(2, scores[i], i % 2 + 1);
    addRound(5, 999, 1);  // another game's round stays in its own table
    open(2);              // slot 2 of group 4 is game 2
    EXPECT_EQ(test::screen_text::row(rowY(0)), (Strings{"1.", "Leo", "500"}));
    EXPECT_EQ(test::screen_text::row(rowY(1)), (Strings{"2.", "Leo", "300"}));   // attempt 9
    EXPECT_EQ(test::screen_text::row(rowY(2)), (Strings{"3.", "Leo", "300"}));   // attempt 3
    EXPECT_EQ(test::screen_text::row(rowY(3)), (Strings{"4.", "Maya", "250"}));  // attempt 12
    EXPECT_EQ(test::screen_text::row(rowY(9)), (Strings{"10.", "Maya", "40"}));
    EXPECT_TRUE(test::screen_text::row(rowY(10)).empty());
    EXPECT_FALSE(test::screen_text::shows("999"));
    // The lowest score, 5, is outside the best ten. The check needs whole labels to be compared,
    // since "500" and "5." are on the screen.
    EXPECT_FALSE(test::screen_text::shows("5"));
}

TEST_F(LeaderboardScreen, AGameWithoutRoundsShowsAnEmptyTable) {
    open(1);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(test::screen_text::row(rowY(i)).empty()) << i;
}

TEST_F(LeaderboardScreen, TwelvePostTestsShowAttemptsTwelveDownToFourAfterThePretest) {
    core::keys::storePreTest(2, 4, 7);
    // Attempt a gets a + 1 right answers, so attempt 12 shows 13 and attempt 4 shows 5.
    for (int a = 1; a <= 12; ++a) core::keys::appendPostTest(2, 4, a + 1);
    open(0);
    EXPECT_EQ(test::screen_text::row(rowY(0)), (Strings{"Pretest", "7 / 10"}));
    EXPECT_EQ(test::screen_text::row(rowY(1)), (Strings{"1.", "Attempt 12", "13 / 15"}));
    EXPECT_EQ(test::screen_text::row(rowY(9)), (Strings{"9.", "Attempt 4", "5 / 15"}));
    // The pretest takes one of the ten rows, which leaves nine for post tests: 12 down to 4.
    EXPECT_FALSE(test::screen_text::shows("Attempt 3"));
}

TEST_F(LeaderboardScreen, WithoutAPretestTheTestsSectionAsksForOne) {
    core::keys::storePreTest(1, 4, 9);  // another profile's pre-test
    open(0);
    EXPECT_TRUE(test::screen_text::shows("Please give a pretest first by tapping on tv screen."));
    EXPECT_FALSE(test::screen_text::shows("Pretest"));
}

TEST_F(LeaderboardScreen, TabsNameTheGamesAndOpenTheirSections) {
    open(0);
    EXPECT_EQ(test::screen_text::row(548),
              (Strings{"Post Test", "Ririzuro Zozaz", "Zereze Darivur", "Doded Eroza"}));
    // The chosen tab's marker repeats its caption, a little higher.
    EXPECT_EQ(test::screen_text::row(556), (Strings{"Post Test"}));
    // Tabs are 180 apart starting at x 230, so tab 3 is at 770.
    tap({230 + 3 * 180, 548});
    EXPECT_EQ(gm->leaderboardTab, 3);
    EXPECT_EQ(test::screen_text::row(556), (Strings{"Doded Eroza"}));
    EXPECT_TRUE(sawEvent("effect Sounds/menu_button.mp3"));
    tap({65.5f, 560});
    EXPECT_EQ(running(), "MainRoom");
}

}  // namespace

}  // namespace fen::progress
