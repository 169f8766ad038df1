/*
 * Drives the real game scene through the director with touches at window points, and checks what
 * the player would see and hear: labels, sprites, sounds, report card and result screen. The
 * fixture seeds the random numbers and launches the scene; its helpers then tick until the buttons
 * take answers, let the alien sink to a height and tap an answer. Further tests cover pausing,
 * memory use while drawing and the release of the sprite sheets after a win. The order matters
 * within a question: wait for asking, then for the height, then tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "game_scene_test.h"
#include "games/intruder_alert/di_ingame_scene.h"
#include "malloc_count.h"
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
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "progress/report_card_data.h"

namespace fen::games::intruder_alert {
namespace {

struct DISceneTest : test::GameSceneTest<DI_InGameScene> {
    void SetUp() override {
        GameSceneTest::SetUp();
        // Has to come before launch(), so that the scene starts from the same random sequence in
        // each test.
        fen::srand48(11);
        launch();
    }

    // A finger on the window point p, as the host hands it over.
    void tap(fen::Vec2 p) {
        // The id is raised for the new touch and reused for its end, so both events belong to one
        // finger and successive taps stay distinct.
        fen::Director::instance().touchBegan({++touchId, p, p, p});
        fen::Director::instance().touchEnded({touchId, p, p, p});
    }
    void untilAsking() {
        // The bound keeps a scene that never asks from hanging the run; the assertion after it
        // turns that case into a failure.
        for (int i = 0; i < 2000 && !game->isAsking(); ++i) tick();
        ASSERT_TRUE(game->isAsking());
    }
    void untilAlienBelow(float y) {
        for (int i = 0; i < 4000 && game->round().alienPosition().y > y; ++i) tick();
    }
    // Taps the button with the right (or a wrong) answer where the window shows it.
    void answer(bool right) {
        const int correct = game->round().question().correctIndex;
        // Takes the slot after the correct one, wrapping round: with the right answer in slot 3
        // the wrong tap goes to slot 0.
        const int slot = right ? correct : (correct + 1) % 4;
        // The layer is turned by -90 degrees, so the button's own position is no window point; its
        // world bounding box gives the place where a finger would land.
        tap(game->answerButton(slot)->worldBoundingBox().center());
        tick();
    }
};

TEST_F(DISceneTest, ThePortraitLayerIsBuiltAtThePointsOfTheGame) {
    EXPECT_EQ(game->position(), (fen::Vec2{1024, 0}));
    EXPECT_EQ(game->rotation(), -90);
    EXPECT_EQ(DI_InGameScene::_game_mode, 0);
    EXPECT_EQ(count("music Sounds/Decimal_Invader/DI_bg.mp3"), 1);
    EXPECT_EQ(count("effect Sounds/Decimal_Invader/DI_move.mp3"), 1);
    EXPECT_EQ(card->getTotalRecord(), 0);
    EXPECT_EQ(game->phase(), games::Phase::Opening);
    EXPECT_EQ(game->scoreLabel()->getString(), "Score : 0");
    EXPECT_EQ(game->scoreLabel()->position(), (fen::Vec2{60, 974}));
    EXPECT_EQ(game->scoreLabel()->fontName(), "ARIAL BLACK");
    // Layer (30, 994) shows at window (1024 - 994, 30).
    const fen::Vec2 pause = game->pauseButton()->worldBoundingBox().center();
    EXPECT_NEAR(pause.x, 30, 0.01);
    EXPECT_NEAR(pause.y, 30, 0.01);
    EXPECT_EQ(game->glow()->opacity(), 0);
    tick(60);
    shot("di_opening.png");

    untilAsking();
    // The menu's place once it has slid in. The buttons sit in it at heights 200, 150, 100 and 50
    // from the first answer to the last.
    EXPECT_EQ(game->answerMenu()->position(), (fen::Vec2{100, 400}));
    const di::DIQuestion& q = game->round().question();
    EXPECT_EQ(game->questionLabel()->getString(), q.questionText());
    EXPECT_EQ(game->questionLabel()->fontSize(), 20);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(game->answerLabel(i)->getString(), q.optionText(i));
        EXPECT_EQ(game->answerButton(i)->position(), (fen::Vec2{0, 200.0f - 50 * i}));
    }
    EXPECT_EQ(game->alien()->position(), di::kAlienStart);
    const games::GameState s = game->state();
    EXPECT_EQ(s.question, q.questionText());
    EXPECT_EQ(s.expected, q.answerText());
    ASSERT_EQ(s.targets.size(), 6u);  // the alien, four answers, the pause button
    EXPECT_EQ(s.targets[1].meaning, "answer " + q.optionText(0));
    EXPECT_EQ(s.targets[1].caption, q.optionText(0));
}

TEST_F(DISceneTest, TouchesPlayTheRoundRightWrongBoxAndBomb) {
    untilAsking();
    untilAlienBelow(640);
    shot("di_falling.png");
    untilAlienBelow(540);
    shot("di_zone.png");
    answer(true);
    // The record is made when the answer is tapped, well before the beam reaches the alien.
    EXPECT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(card->getResult(0), 0);
    EXPECT_EQ(count("effect Sounds/Decimal_Invader/DI_beam.mp3"), 1);
    // About half of the beam's 30 frames, so it is caught in flight; the 20 ticks further down
    // carry it past the hit, after which its sprite must be gone.
    tick(15);
    ASSERT_NE(game->beam(), nullptr);
    EXPECT_EQ(game->beam()->scale(), 3);
    shot("di_beam.png");
    tick(20);
    EXPECT_EQ(count("effect Sounds/Decimal_Invader/DI_disinteration.mp3"), 1);
    EXPECT_EQ(game->beam(), nullptr);
    tick(10);
    shot("di_blast.png");
    for (int i = 0; i < 200 && game->round().questionCount() == 1; ++i) tick();
    EXPECT_EQ(game->scoreLabel()->getString(), "Score : 50");

    // Question 2 wrong in the zone: it drops and lands; the drain begins.
    untilAsking();
    untilAlienBelow(520);
    answer(false);
    // Longer than the beam's flight, so the picture shows the alien after the wrong answer has
    // reached it.
    tick(40);
    shot("di_wrong.png");
    EXPECT_EQ(card->getResult(1), 1);
    for (int i = 0; i < 200 && game->round().questionCount() == 2; ++i) tick();
    // The miss is charged at the landing, not at the tap, so the loop above first waits for
    // question 3 to open.
    EXPECT_GT(game->round().healthDrain(), 0);
    tick(30);
    EXPECT_GT(game->glow()->opacity(), 0);

    // Question 3 brings a health box.
    untilAsking();
    EXPECT_EQ(count("effect Sounds/Decimal_Invader/DI_special.mp3"), 1);
    untilAlienBelow(540);
    shot("di_box_alien.png");
    answer(true);
    // Far enough for the beam to hit and the box to come loose, but before the box has landed and
    // its sprite is removed.
    tick(80);
    ASSERT_NE(game->fallingIcon(), nullptr);
    EXPECT_EQ(game->fallingIcon()->picture(), "DecimalInvader/DI_box.png");
    shot("di_box.png");
    for (int i = 0; i < 200 && game->round().questionCount() == 3; ++i) tick();
    // 50 for question 1, nothing for the miss and 100 for the box alien. Questions 4 and 5 add 50
    // each and the bomb alien 100, which gives the 350 at the end.
    EXPECT_EQ(game->scoreLabel()->getString(), "Score : 150");
    for (int q = 4; q <= 5; ++q) {
        untilAsking();
        untilAlienBelow(540);
        answer(true);
        for (int i = 0; i < 200 && game->round().questionCount() == q; ++i) tick();
    }
    // Question 6 brings a time bomb.
    untilAsking();
    untilAlienBelow(540);
    answer(true);
    tick(90);
    ASSERT_NE(game->fallingIcon(), nullptr);
    EXPECT_EQ(game->fallingIcon()->picture(), "DecimalInvader/DI_time_bomb.png");
    shot("di_bomb.png");
    for (int i = 0; i < 200 && game->round().questionCount() == 6; ++i) tick();
    EXPECT_EQ(game->round().healthDrain(), 0);
    EXPECT_EQ(game->round().missCount(), 0);
    EXPECT_EQ(game->scoreLabel()->getString(), "Score : 350");
    EXPECT_EQ(card->getTotalRecord(), 6);
}

TEST_F(DISceneTest, PauseStopsTheFallAndResumeGoesOnFromTheSamePlace) {
    untilAsking();
    tick(30);
    const fen::Vec2 at = game->alien()->position();
    game->pressPause();
    tick();
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(game->phase(), games::Phase::Paused);
    // The buttons are still on screen under the pause, so this tap proves that a paused game takes
    // no answer.
    tap(game->answerButton(0)->worldBoundingBox().center());
    tick(120);
    EXPECT_EQ(game->alien()->position(), at);
    EXPECT_EQ(card->getTotalRecord(), 0);
    overlays[0]->resume();
    tick();
    // One slow step of 0.25 below the old place: the 120 ticks spent paused are not caught up on
    // resuming.
    EXPECT_EQ(game->alien()->position().y, at.y - 0.25f);
}

TEST_F(DISceneTest, DrawingASteadyPortraitFrameAllocatesNothing) {
    // Every picture of a portrait screen is a quarter-turned copy, which SDL's software renderer
    // makes temporary surfaces for (a gigabyte in two seconds of this screen): drawn for real,
    // SDL's own allocations included, while the alien falls and nobody answers. The round's
    // own tick is not counted: its allocations are the game's, not the drawing's.
    untilAsking();
    long drawing = 0;
    // The first 120 frames let caches and buffers fill, and just the later 120 are counted. At
    // 0.25 a frame the alien sinks 60 points in all, so it stays in the air and the screen keeps
    // its make-up.
    for (int i = 0; i < 240; ++i) {
        tick();
        const auto before = test::mallocCount();
        fen::Director::instance().draw(surface->context());
        surface->present();
        if (i >= 120) drawing += (test::mallocCount() - before).calls;
    }
    EXPECT_EQ(drawing, 0);
}

TEST_F(DISceneTest, ThePauseOfTheSystemIsTurnedIntoThePortraitFrame) {
    // Set before the pause is pressed, so that the overlay opens as a system pause, which has to
    // be turned and placed to suit the portrait layer.
    gm->pausedBySystem = true;
    game->pressPause();
    tick();
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0]->position(), (fen::Vec2{725, 512}));
    EXPECT_EQ(overlays[0]->rotation(), -90);
    gm->pausedBySystem = false;
}

TEST_F(DISceneTest, TwentyRightAnswersHandTheWinOnceWith1300) {
    // Shows that the sheet is loaded during play; without this the null checks at the end would
    // also pass for frames that were never there.
    ASSERT_NE(fen::SpriteFrameCache::shared().spriteFrameByName("Para_An_1.png"), nullptr);
    for (int q = 1; q <= 20; ++q) {
        untilAsking();
        untilAlienBelow(540);
        answer(true);
        // The question number stays at 20 after the last hit, so the loop must also stop when the
        // round leaves Playing or the game ends.
        for (int i = 0; i < 300 && game->round().questionCount() == q && !game->hasEnded() &&
                        game->round().phase() == di::DIPhase::Playing;
             ++i)
            tick();
    }
    EXPECT_EQ(card->getTotalRecord(), 20);
    tick(60);
    shot("di_leaving.png");
    // With the 60 ticks before the picture this makes 140, which covers the ship's flight off of
    // about 120 frames and the hand-off after it.
    tick(80);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 1);
    EXPECT_EQ(gm->gameScore, 1300);
    tick(5);
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "ResultScreen");
    EXPECT_EQ(count("music-stop"), 1);
    // Asked again after five more ticks, because a scene that kept running could hand its result
    // over a second time.
    EXPECT_EQ(resultScreens, 1);
    // The tear-down let go of the round's sheets: nothing holds their frames any more.
    for (const char* frame : {"Para_An_1.png", "ring_1.png", "1.png"})
        EXPECT_EQ(fen::SpriteFrameCache::shared().spriteFrameByName(frame), nullptr) << frame;
}

}  // namespace
}  // namespace fen::games::intruder_alert
