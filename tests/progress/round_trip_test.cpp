// A whole round through the real screens: the test game hands a won round over, the result
// screen words the medal, the report card stores it, the game menu opens on its selection
// page, and the TV shows the medal and lets the next game be chosen.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/test_game/frame_test_game.h"
#include "hub/hub_scenes.h"
#include "platform/ui/menu_item.h"
#include "progress/report_card_data.h"
#include "round_fixture.h"
#include "screen_text.h"

namespace fen::progress {
namespace {

using games::test_game::FrameTestGame;

struct RoundTrip : RoundFixture {
    void SetUp() override {
        RoundFixture::SetUp();
        hub::registerScenes();
        FrameTestGame::registerAs(5);
        FrameTestGame::questionsPerRound = 20;
        gm->setUserId(1);
        store.setString("userName_1_4", "Ada");
    }
    static void wait(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) frame();
    }
    static FrameTestGame* game() {
        return dynamic_cast<FrameTestGame*>(games::GameFrame::running());
    }
    // Taps the visible label's centre: a button's caption, or the text on it.
    static bool tapCaption(const std::string& caption) {
        for (auto& s : test::screen_text::labels())
            if (s.text == caption) {
                tap(s.centre);
                return true;
            }
        return false;
    }
    // The TV's game bars, slot 1 (top) first.
    static std::vector<fen::MenuItem*> gameBars() {
        auto found = test::buttons("Room_Assets/Tv_Assets/New/DisplayLine.png");
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) {
            return a->worldBoundingBox().center().y > b->worldBoundingBox().center().y;
        });
        return found;
    }
};

TEST_F(RoundTrip, AWonRoundEarnsGoldThatTheTvShowsAndOpensTheNextGame) {
    // Chosen on the TV: slot 1 of group 4.
    gm->gameSlot = 1;
    gm->setGameID(5);
    gm->showGame();
    frame();
    ASSERT_NE(game(), nullptr);
    wait(FrameTestGame::kOpeningSeconds);
    for (int q = 0; q < 20; ++q) {
        FrameTestGame* g = game();
        ASSERT_NE(g, nullptr) << "question " << q + 1;
        const int right = g->rightOption();
        g->optionClicked(q < 16 ? right : (right + 1) % 4);
        wait(FrameTestGame::kFeedbackSeconds + 0.1f);
    }
    ASSERT_EQ(running(), "ResultScreen");
    EXPECT_TRUE(test::screen_text::shows("YOU WIN"));
    EXPECT_TRUE(test::screen_text::shows(
        "You have staged an amazing escape!\n You have achieved Gold medal."));
    EXPECT_EQ(store.getInteger("u1_medal_4_5"), 0);  // not stored yet

    ASSERT_TRUE(tapCaption("NEXT"));
    ASSERT_EQ(running(), "PerformanceScreen");
    EXPECT_EQ(ReportCardData::getInstance()->getTotalRecord(), 20);
    EXPECT_EQ(store.getInteger("u1_medal_4_5"), 3);
    EXPECT_EQ(store.getInteger("game_4_5_attempts"), 1);
    EXPECT_EQ(store.getInteger("game_4_5_attempt_1_userId"), 1);

    tap({1024 - 870, 523});  // close
    ASSERT_EQ(running(), "Menu");
    EXPECT_TRUE(test::screen_text::shows("PLAY"));
    EXPECT_TRUE(test::screen_text::shows("EXIT"));
    EXPECT_FALSE(test::screen_text::shows("STORY"));

    ASSERT_TRUE(tapCaption("EXIT"));
    ASSERT_TRUE(tapCaption("YES"));
    ASSERT_EQ(running(), "TVScreen");
    EXPECT_TRUE(test::showsPicture("Room_Assets/Tv_Assets/tv_medal_3.png"));
    auto bars = gameBars();
    ASSERT_EQ(bars.size(), 3u);
    tap(bars[1]->worldBoundingBox().center());
    EXPECT_EQ(running(), "Menu");
    EXPECT_EQ(gm->gameSlot, 2);
    EXPECT_EQ(gm->gameId, 2);
}

}  // namespace

}  // namespace fen::progress
