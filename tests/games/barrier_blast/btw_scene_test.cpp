/*
 * Runs the round inside its scene, frame by frame, and checks what a player would see and hear and
 * what is left behind: sprites, labels, hit areas, sounds, the report card and the result given to
 * the game manager. Tests seed the random numbers, start a mode and wait until a question row
 * falls; taps then go in as touches at window points, so they pass through the turned portrait
 * layer. The mode is static and is set before the launch. Many frame counts rest on the fall of a
 * row, 0.3 points a frame for rows 4 to 8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "game_scene_test.h"
#include "games/barrier_blast/btw_ingame.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item_image.h"
#include "progress/report_card_data.h"

namespace fen::games::barrier_blast {
namespace {

struct BTWSceneTest : test::GameSceneTest<BTW_Ingame> {
    void start(int mode) {
        BTW_Ingame::setGameMode(mode);
        launch();
    }
    // The mode outlives the scene, so it is put back to -1 lest the next test start in this one's
    // mode.
    void TearDown() override {
        GameSceneTest::TearDown();
        BTW_Ingame::setGameMode(-1);
    }

    bool until(const std::function<bool()>& done, int max = 60000) {
        for (int i = 0; i < max && !done(); ++i) tick();
        return done();
    }
    bool falling() const {
        return game->round().phase() == btw::BTWPhase::Falling && game->isAsking();
    }
    // A new row falls in under the pause button and the score; a finger waits till it is clear.
    bool clearOfTheTopStrip() const {
        // For a layer 1024 high the limit is 1024 - 64 - 40 = 920: the upper edge of the bricks is
        // then at 960, just below the strip of 64 points. A new row starts at 984, so at 0.3
        // points a frame it takes about 215 frames to clear.
        return falling() &&
               game->round().rowY() < btw::kLayerHeight - 64 - btw::kBrickHeight / 2.0f;
    }
    // A finger on a point of the window: down, a frame, up.
    void tapAt(fen::Vec2 p) {
        fen::Director::instance().touchBegan({++touchId, p, p, p});
        tick();
        fen::Director::instance().touchEnded({touchId, p, p, p});
        tick();
    }
    // Worked out anew on each call, in window points after the layer's turn; the row keeps
    // falling, so an older point may miss the brick.
    fen::Vec2 brickOnScreen(int i) const { return game->hitArea(i)->worldBoundingBox().center(); }
    std::pair<int, int> rightPair() const {
        const btw::BTWQuestion& q = game->round().question();
        int a = -1, b = -1;
        for (int i = 0; i < btw::kOptions; ++i) {
            if (a < 0 && q.options[static_cast<size_t>(i)] == q.pair[0])
                a = i;
            else if (b < 0 && q.options[static_cast<size_t>(i)] == q.pair[1])
                b = i;
        }
        return {a, b};
    }
    void answerRight() {
        ASSERT_TRUE(until([&] { return clearOfTheTopStrip(); }));
        // The count is taken before the taps, so the wait below ends only once this row is judged.
        // The pair is read after the first wait, when question() belongs to the row that can be
        // tapped.
        const int before = card->getTotalRecord();
        const auto [a, b] = rightPair();
        tapAt(brickOnScreen(a));
        tapAt(brickOnScreen(b));
        ASSERT_TRUE(until([&] { return card->getTotalRecord() > before; }));
    }
};

TEST_F(BTWSceneTest, OpeningRowsFallInThePortraitFrameAndNoTapCounts) {
    fen::srand48(3);
    start(0);
    EXPECT_EQ(count("music Sounds/Break_the_wall/BW_bg.mp3"), 1);
    EXPECT_EQ(game->position(), (fen::Vec2{1024, 0}));
    EXPECT_EQ(game->rotation(), -90);
    EXPECT_EQ(game->phase(), games::Phase::Opening);
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 0");
    // The pause button in the layer's top left corner, (32, 992): a layer point (x, y) shows
    // at (1024 - y, x) of the window.
    EXPECT_EQ(game->pauseButton()->worldBoundingBox().center(), (fen::Vec2{32, 32}));
    // Twelve frames at 28 points are 336 of the 944 the first row has to fall, so it is still in
    // the air for the tap.
    tick(12);
    shot("btw_opening.png");
    for (int i = 0; i < btw::kOptions; ++i) EXPECT_FALSE(game->hitArea(i)->isVisible());
    // A tap where the falling opening row is: nothing is chosen, nothing sounds.
    const fen::Vec2 at =
        game->brick(game->round().wall().size() - 1, 1)->worldBoundingBox().center();
    tapAt(at);
    EXPECT_EQ(count("effect Sounds/Break_the_wall/BW_button.mp3"), 0);
    EXPECT_EQ(game->state().targets.size(), 1u);  // the pause button alone

    ASSERT_TRUE(until([&] { return falling(); }));
    EXPECT_EQ(game->round().rowNumber(), 4);
    EXPECT_EQ(card->getTotalRecord(), 0);
    // The reference stays on row 4 through the 400 frames below: they lower the row 120 points of
    // the 704 it has to fall.
    const btw::BTWQuestion& q = game->round().question();
    const size_t top = game->round().wall().size() - 1;
    EXPECT_EQ(game->brickLabel(top, 4)->getString(), q.targetText());
    EXPECT_EQ(game->brickLabel(top, 4)->fontSize(), 35);
    EXPECT_EQ(game->brickLabel(top, 0)->getString(), q.optionText(0));
    EXPECT_EQ(game->brickLabel(top, 0)->fontSize(), 28);
    EXPECT_EQ(game->brick(top, 4)->picture(), BTW_Ingame::kBrickTarget);
    tick(400);
    shot("btw_row_falling.png");
    const games::GameState s = game->state();
    EXPECT_EQ(s.question, q.targetText());
    EXPECT_EQ(s.expected, q.correctPairText());
    // The pause button and the four option bricks; index 2 of the list is option 2, in caption and
    // place.
    ASSERT_EQ(s.targets.size(), 5u);
    EXPECT_EQ(s.targets[2].caption, q.optionText(2));
    EXPECT_EQ(s.targets[2].box.center(), brickOnScreen(2));
}

TEST_F(BTWSceneTest, TwoBricksTappedPlungeBlastAndScore) {
    fen::srand48(4);
    start(0);
    ASSERT_TRUE(until([&] { return falling(); }));
    // Ninety points of fall bring the row to 894, past the 920 it needs to be clear of the top
    // strip.
    tick(300);
    const auto [a, b] = rightPair();
    const size_t top = game->round().wall().size() - 1;
    tapAt(brickOnScreen(a));
    EXPECT_EQ(game->brick(top, a)->picture(), BTW_Ingame::kBrickSelected);
    EXPECT_EQ(count("effect Sounds/Break_the_wall/BW_button.mp3"), 1);
    tapAt(brickOnScreen(b));
    shot("btw_two_chosen.png");
    EXPECT_FLOAT_EQ(game->round().dropSpeed(), 3.0f);
    // From about 893 down to its rest at 280 the row plunges 15 points a frame, some 41 frames, so
    // 200 is ample.
    ASSERT_TRUE(until([&] { return card->getTotalRecord() == 1; }, 200));
    tick(4);
    shot("btw_blast.png");
    EXPECT_EQ(game->effectsPlaying(), 5);
    EXPECT_EQ(card->getResult(0), 0);
    EXPECT_EQ(std::string(card->getDataAt(0, progress::ReportCardData::FIELD_GIVEN)),
              game->round().records()[0].correct);
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 50");
    EXPECT_EQ(count("effect Sounds/Break_the_wall/BW_blast.mp3"), 1);
    // The effects go once their ten frames have shown.
    tick(40);
    EXPECT_EQ(game->effectsPlaying(), 0);
    EXPECT_EQ(game->round().wall().size(), 4u);  // three opening rows and the next row falling
}

TEST_F(BTWSceneTest, PauseInPortraitFreezesTheFallingRowAndResumeGoesOn) {
    fen::srand48(5);
    start(2);
    ASSERT_TRUE(until([&] { return falling(); }));
    tick(100);
    const float y = game->round().rowY();
    const fen::Vec2 brick = game->brick(game->round().wall().size() - 1, 0)->position();
    gm->pausedBySystem = true;
    game->pressPause();
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0]->position(), (fen::Vec2{725, 512}));
    EXPECT_EQ(overlays[0]->rotation(), -90);
    EXPECT_EQ(count("effect Sounds/Break_the_wall/BW_button.mp3"), 1);
    tick(600);
    // At 0.3 points a frame an unpaused row would have sunk 180 points in these 600 frames.
    EXPECT_FLOAT_EQ(game->round().rowY(), y);
    EXPECT_EQ(game->brick(game->round().wall().size() - 1, 0)->position(), brick);
    EXPECT_EQ(game->phase(), games::Phase::Paused);
    // A tap on a brick under the overlay chooses nothing.
    tapAt(brickOnScreen(0));
    EXPECT_EQ(game->round().selectedCount(), 0);
    overlays[0]->resume();
    tick();
    EXPECT_LT(game->round().rowY(), y);
    // One frame moves the row far less than a point, so a drop of more than 1 would mean that the
    // paused frames were made up at once.
    EXPECT_GT(game->round().rowY(), y - 1);
}

TEST_F(BTWSceneTest, AllRightInMultiplicationShowsBombAndClockRowsAndHandsOffAWinOnce) {
    fen::srand48(6);
    start(2);
    ASSERT_TRUE(until([&] { return falling(); }));
    for (int row = 4; row <= 23; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(until([&] { return falling(); }));
        const size_t top = game->round().wall().size() - 1;
        if (row == 6 || row == 9) {
            ASSERT_NE(game->specialIcon(top), nullptr);
            EXPECT_EQ(game->specialIcon(top)->parent(), game->brick(top, 4));
            tick(300);
            shot(row == 6 ? "btw_bomb_row.png" : "btw_clock_row.png");
        }
        if (row == 6) {
            EXPECT_EQ(count("effect Sounds/Break_the_wall/BW_special.mp3"), 1);
        }
        const btw::BTWQuestion& q = game->round().question();
        // Products of the multiplication group: targets 0.02 .. 8, bricks of 10, 100 or 1000.
        EXPECT_LE(q.target, games::Decimal(8));
        answerRight();
        if (row == 6) {
            EXPECT_EQ(count("effect Sounds/Break_the_wall/BW_double.mp3"), 1);
            EXPECT_EQ(game->specialIcon(game->round().wall().size() - 1), nullptr);
        }
    }
    EXPECT_EQ(card->getTotalRecord(), 20);
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 1300");
    EXPECT_EQ(game->phase(), games::Phase::Feedback);
    // The score and the last record are in before the close has run, so no result screen may show
    // yet; it comes once within the next 60 frames and not again in the 60 after.
    EXPECT_EQ(resultScreens, 0);
    tick(60);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameScore, 1300);
    EXPECT_EQ(gm->gameResult, 1);
    tick(60);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(count("music-stop"), 1);
}

TEST_F(BTWSceneTest, AWallLeftAloneGrowsPastItsLimitAndLoses) {
    fen::srand48(7);
    start(-1);  // a mode the game does not know plays addition, never bricks of 0
    ASSERT_TRUE(until([&] { return falling(); }));
    EXPECT_GT(game->round().question().target, games::Decimal(0));
    EXPECT_EQ(game->round().mode(), btw::kModeAddition);
    ASSERT_TRUE(until([&] { return game->round().rowNumber() == 10; }, 200000));
    // Nine rows stand; the tenth falls (224 points at 0.6 a frame) and will pass the limit.
    tick(300);
    // Row 10 has come down 180 of its 224 points by now, so it still has 44 to go.
    EXPECT_EQ(game->round().phase(), btw::BTWPhase::Falling);
    shot("btw_wall_near_limit.png");
    ASSERT_TRUE(until([&] { return game->round().phase() == btw::BTWPhase::Closing; }, 200000));
    EXPECT_EQ(card->getTotalRecord(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(card->getResult(i), 2);
        EXPECT_EQ(std::string(card->getDataAt(i, progress::ReportCardData::FIELD_GIVEN)), "- , -");
    }
    for (int i = 0; i < btw::kOptions; ++i) EXPECT_FALSE(game->hitArea(i)->isVisible());
    // A closing step comes every 18 frames, so 92 frames make five: the rows at index 9 to 5 are
    // plain and those from 4 down are untouched. Index 3 is row 4, the lowest row that had texts.
    tick(18 * 5 + 2);
    shot("btw_losing.png");
    EXPECT_FALSE(game->brickLabel(9, 0)->isVisible());
    EXPECT_TRUE(game->brickLabel(3, 0)->isVisible());
    EXPECT_EQ(resultScreens, 0);
    // Another 126 frames make 218 in all, past the 11 * 18 = 198 that ten plain rows and the
    // hand-off take.
    tick(18 * 7);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_NE(gm->gameResult, 1);
    EXPECT_EQ(gm->gameScore, 0);
}

}  // namespace
}  // namespace fen::games::barrier_blast
