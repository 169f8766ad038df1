/*
 * Checks the screen shown right after a round: title, outcome sentence, medal line, analytics
 * event, promotion flags and the turned layout of a portrait game. A test fills the shared report
 * card with answer, sets the outcome with finish and then calls open. This screen reads the stored
 * medal to choose its words but does not change it; NEXT leads on to the report card, where the
 * medal is stored and the attempt is counted.
 */
#include "progress/result_screen.h"

#include <gtest/gtest.h>

#include "round_fixture.h"
#include "screen_text.h"

namespace fen::progress {
namespace {

struct ResultScreenTest : RoundFixture {
    std::shared_ptr<ResultScreen> screen;

    void TearDown() override {
        screen.reset();
        RoundFixture::TearDown();
    }
    void open() {
        auto scene = fen::sceneWith<ResultScreen>();
        run(scene);
        screen = std::static_pointer_cast<ResultScreen>(scene->children().front());
    }
};

TEST_F(ResultScreenTest, TitleSentenceMedalLineAndEventFollowTheOutcome) {
    struct Case {
        // Result 1 is a win, 2 a finished round and 0 a loss. The value stored is the medal the
        // profile holds before the screen opens.
        int slot, gameId, result, score, right, wrong, stored;
        const char *title, *text, *event;
    };
    // The text is the outcome sentence, a line break with a space, and the medal line. With no
    // medal line the break and space remain, as in "invasion!\n ". Slots 1 and 2 are graded on
    // right answers, so 8 of 20 is bronze; slot 3 goes by score, so 450 is silver and 520 gold.
    const Case cases[] = {
        {1, 5, 1, 800, 8, 12, 0, "YOU WIN",
         "You have staged an amazing escape!\n You have achieved Bronze medal.", "GAME_WIN_1"},
        {3, 7, 2, 520, 30, 4, 2, "FINISHED", "Your score is 520\n You have achieved Gold medal.",
         "GAME_FINISH_3"},
        {3, 6, 2, 450, 9, 3, 0, "FINISHED",
         "You have made the earth shop a profit of 450!\n You have achieved Silver medal.",
         "GAME_FINISH_3"},
        {2, 2, 0, 300, 18, 2, 0, "SORRY, TRY AGAIN",
         "Your friend is still in danger.Try to save her again!\n Unlock the next game by "
         "achieving a medal.",
         "GAME_LOST_2"},
        {2, 2, 0, 300, 18, 2, 1, "SORRY, TRY AGAIN",
         "Your friend is still in danger.Try to save her again!\n ", "GAME_LOST_2"},
        // Silver when gold is stored is not news.
        {1, 3, 1, 0, 12, 8, 3, "YOU WIN", "You have saved Earth from invasion!\n ", "GAME_WIN_1"},
        {2, 4, 1, 0, 16, 4, 0, "YOU WIN",
         "Congratulations! You have successfully prevented the barrier's construction!\n You have "
         "achieved Gold medal.",
         "GAME_WIN_2"},
        {1, 8, 0, 0, 2, 18, 0, "SORRY, TRY AGAIN",
         "The unfriendly aliens got you!\n Unlock the next game by achieving a medal.",
         "GAME_LOST_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The card is shared by all cases, and without emptying it the answers of earlier cases
        // would count towards this grade.
        ReportCardData::getInstance()->Init();
        answer(c.right, c.wrong);
        finish(c.slot, c.result, c.score, c.gameId);
        // Must be set before open, because the medal line depends on whether the new medal is
        // better than this one.
        store.setInteger("u2_medal_4_" + std::to_string(c.gameId), c.stored);
        // Some events occur in more than one case, such as GAME_WIN_1, so an old one could
        // otherwise satisfy the check below.
        events.clear();
        open();
        EXPECT_TRUE(test::screen_text::shows(c.title));
        EXPECT_TRUE(test::screen_text::shows(c.text));
        EXPECT_TRUE(sawEvent(std::string("analytics ") + c.event));
        // The result screen only words the medal; the report card stores it.
        EXPECT_EQ(store.getInteger("u2_medal_4_" + std::to_string(c.gameId)), c.stored);
        shot("result_game_" + std::to_string(c.gameId) + "_" + c.event);
    }
}

TEST_F(ResultScreenTest, GoldSetsTheCrossPromotionFlagsOnce) {
    // 17 right out of 20 is 85 percent, enough for gold.
    answer(17, 3);
    finish(1, 1, 0);
    open();
    EXPECT_TRUE(store.getBool("showAdOnce_4_5"));
    EXPECT_TRUE(store.getBool("showAd_4_5"));
    EXPECT_FALSE(store.hasPending());
    // The promotion has been shown and cleared its flag; a second gold does not bring it back.
    store.setBool("showAd_4_5", false);
    open();
    // The default is true, so false can only come from the stored value and not from a missing
    // key.
    EXPECT_FALSE(store.getBool("showAd_4_5", true));
    // Silver sets nothing.
    ReportCardData::getInstance()->Init();
    // 12 out of 20 is silver.
    answer(12, 8);
    finish(2, 1, 0);
    open();
    EXPECT_FALSE(store.getBool("showAdOnce_4_2"));
}

TEST_F(ResultScreenTest, APortraitGameShowsTheWholeScreenTurned) {
    answer(16, 4);
    // The fourth argument picks the game: 3 is a portrait game, and 5 below is a landscape one.
    finish(1, 1, 0, 3);
    open();
    EXPECT_FLOAT_EQ(screen->rotation(), -90);
    // With this position and a turn of -90 degrees, layout (x, y) lands at (1024 - y, x), so (300,
    // 412) becomes (612, 300).
    EXPECT_EQ(screen->position(), (fen::Vec2{1024, 0}));
    // NEXT sits under the panel's centre in the 600 x 1024 layout: (300, 412) turned.
    EXPECT_EQ(screen->nextButton()->worldBoundingBox().center(), (fen::Vec2{612, 300}));
    shot("result_portrait");

    finish(1, 1, 0, 5);
    open();
    EXPECT_FLOAT_EQ(screen->rotation(), 0);
    EXPECT_EQ(screen->nextButton()->worldBoundingBox().center(), (fen::Vec2{512, 200}));
    shot("result_landscape");
}

TEST_F(ResultScreenTest, NextOpensTheReportCardOnceWhenPressedTwiceInAFrame) {
    answer(10, 10);
    finish(1, 1, 100);
    open();
    const fen::Vec2 next = screen->nextButton()->worldBoundingBox().center();
    // Both presses arrive with no frame between them, so the second one meets the result screen
    // before the change of scene has been drawn.
    for (int i = 0; i < 2; ++i) {
        fen::Director::instance().touchBegan({1, next, next, next});
        fen::Director::instance().touchEnded({1, next, next, next});
    }
    frame();
    EXPECT_EQ(running(), "PerformanceScreen");
    // Each opening of the report card appends an attempt, so a count of 1 shows that it opened
    // once.
    EXPECT_EQ(store.getInteger("game_4_5_attempts"), 1);
}

}  // namespace

}  // namespace fen::progress
