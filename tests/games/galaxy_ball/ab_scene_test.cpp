/*
 * Runs the baseball game as a real scene, sending touches through the Director and reading the
 * sprites, labels, report card and sounds that result. The fixture seeds the random numbers,
 * launches the scene, and asks the scene's round which option is right. The tests follow one pitch
 * from walk-in to strike, a pause in mid-flight, and full rounds won and lost up to the result
 * screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "game_scene_test.h"
#include "games/galaxy_ball/alien_baseball_ingame.h"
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

namespace fen::games::galaxy_ball {
namespace {

struct ABSceneTest : test::GameSceneTest<AlienBaseball_Ingame> {
    void SetUp() override {
        GameSceneTest::SetUp();
        // Seeded before launch(), so that anything the scene draws while starting is already
        // repeatable.
        fen::srand48(5);
        launch();
    }

    // A finger on the option button: down and up on its centre.
    void tap(int slot) {
        // Aims at the button's box in world coordinates, so a button drawn in the wrong place or
        // hidden is tested as a finger would find it.
        const fen::Vec2 c = game->optionButton(slot)->worldBoundingBox().center();
        // Each tap gets a new touch id, and the matching end uses the same one. The tick
        // afterwards lets the scene act on the choice, so a tap costs one frame.
        fen::Director::instance().touchBegan({++touchId, c, c, c});
        fen::Director::instance().touchEnded({touchId, c, c, c});
        tick();
    }
    void untilAsking() {
        // Also stops once a result screen has been counted, which lets the tests use it to wait
        // for the end of a round after the last pitch.
        for (int i = 0; i < 2000 && game->phase() != games::Phase::Asking && resultScreens == 0;
             ++i)
            tick();
    }
    int right() const { return game->round().question().correctIndex; }
    // The slot after the right one, with 4 wrapping to 1.
    int wrong() const { return right() % 4 + 1; }
};

TEST_F(ABSceneTest, TheWalkInThenTheFieldAtItsPointsAndTheFirstQuestion) {
    EXPECT_EQ(count("music Sounds/Alien_Baseball/AB_bg.mp3"), 1);
    EXPECT_EQ(game->phase(), games::Phase::Opening);
    EXPECT_FALSE(game->questionPanel()->isVisible());
    EXPECT_FALSE(game->scoreLabel()->isVisible());
    tick(15);
    shot("ab_walk_in.png");
    // Part way through the walk-in: the alien is still left of its place at 216 and the boy right
    // of his at 862, so they come in from opposite sides.
    EXPECT_LT(game->alien()->position().x, 216);
    EXPECT_GT(game->boy()->position().x, 862);
    untilAsking();
    shot("ab_opening.png");
    EXPECT_EQ(game->alien()->position(), (fen::Vec2{216, 186}));
    EXPECT_EQ(game->boy()->position(), (fen::Vec2{862, 454}));
    EXPECT_EQ(game->questionPanel()->position(), (fen::Vec2{431.5f, 307}));
    EXPECT_EQ(game->questionLabel()->getString(), game->round().question().questionText());
    EXPECT_EQ(game->questionLabel()->fontName(), "Arial");
    EXPECT_EQ(game->questionLabel()->fontSize(), 20);
    for (int slot = 1; slot <= 4; ++slot) {
        // The buttons stand 50 apart going down, from y 500 for slot 1 to y 350 for slot 4.
        EXPECT_EQ(game->optionButton(slot)->worldBoundingBox().center(),
                  (fen::Vec2{690, 550.0f - 50 * slot}));
        EXPECT_EQ(game->optionLabel(slot)->getString(), game->round().question().optionText(slot));
    }
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 0");
    EXPECT_EQ(game->scoreLabel()->position(), (fen::Vec2{512, 30}));
    EXPECT_EQ(game->pitchesLabel()->getString(), "PITCHES: 0/20");
    EXPECT_EQ(game->runsLabel()->getString(), "RUNS: 0/10");
    EXPECT_EQ(game->strikeIcon(2)->position(), (fen::Vec2{187, 270}));
    EXPECT_EQ(game->ball()->position(), (fen::Vec2{818, 1476}));
    const float glass = 210;
    // With a glass 210 high this is y = 436 - 105 + 2 = 333.
    EXPECT_EQ(game->meterFill()->position(), (fen::Vec2{926, 436 - glass / 2 + 2}));
    EXPECT_EQ(game->pauseButton()->worldBoundingBox().center(), (fen::Vec2{30, 572}));
    const games::GameState s = game->state();
    ASSERT_EQ(s.targets.size(), 5u);  // four options and the pause button
    EXPECT_EQ(s.targets[0].caption, game->round().question().optionText(1));
    EXPECT_EQ(s.expected, game->round().question().answerText());
    // Showing a question records nothing; the record comes with the choice.
    EXPECT_EQ(card->getTotalRecord(), 0);
    // The alien's sheet frames are on show.
    EXPECT_EQ(game->alien()->picture().rfind("AB_Idle_", 0), 0u) << game->alien()->picture();
}

TEST_F(ABSceneTest, ARealTapRecordsOnceAndTheMeterFillsUntilTheChoice) {
    untilAsking();
    tick(100);
    // 100 frames at the opening rate of 0.001 a frame fill a tenth of the meter.
    EXPECT_NEAR(game->meterFill()->scaleY(), 0.1f, 1e-4);
    shot("ab_question.png");
    const ab::ABQuestion q = game->round().question();
    tap(right());
    EXPECT_EQ(game->phase(), games::Phase::Feedback);
    EXPECT_FALSE(game->questionPanel()->isVisible());
    ASSERT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(std::string(card->getDataAt(0, 0)), q.questionText());
    EXPECT_EQ(std::string(card->getDataAt(0, 1)), q.answerText());
    EXPECT_EQ(card->getResult(0), 0);
    EXPECT_EQ(game->pitchesLabel()->getString(), "PITCHES: 1/20");
    // Read after the choice, so the comparison 60 frames later shows that the meter stopped where
    // it was.
    const float level = game->meterFill()->scaleY();
    // The buttons are hidden and the pitch settled: another tap changes nothing.
    tap(wrong());
    tick(60);
    EXPECT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(game->meterFill()->scaleY(), level);
    shot("ab_ball_in_flight.png");
    EXPECT_EQ(count("effect Sounds/Alien_Baseball/Grunt1.mp3"), 1);
    tick(120);
    shot("ab_strike.png");
    EXPECT_EQ(game->messagePicture()->isVisible(), true);
    EXPECT_EQ(count("effect Sounds/Alien_Baseball/AB_miss.mp3"), 1);
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 50");
    EXPECT_FALSE(game->strikeIcon(2)->isVisible());
}

TEST_F(ABSceneTest, PauseFreezesTheBallTheBatterAndTheMeterAndResumeGoesOn) {
    untilAsking();
    tap(wrong());
    // Puts the ball about 30 frames into its flight, so the pause catches it moving and changing
    // size.
    tick(ab::kWindUpFrames + 30);
    const fen::Vec2 ball = game->ball()->position();
    const float scale = game->ball()->scaleX();
    const std::string boyFrame = game->boy()->picture();
    game->pressPause();
    EXPECT_EQ(count("effect Sounds/Alien_Baseball/AB_button.mp3"), 1);
    ASSERT_EQ(overlays.size(), 1u);
    // Far longer than the rest of the pitch, so anything still running would have moved on by the
    // checks below.
    tick(600);
    EXPECT_EQ(game->ball()->position(), ball);
    EXPECT_EQ(game->ball()->scaleX(), scale);
    EXPECT_EQ(game->boy()->picture(), boyFrame);
    overlays[0]->resume();
    // The 30 frames flown before the pause are taken off. The home run is due at the end of this
    // count, so frames lost to the pause would leave it short.
    tick(ab::kFlightFrames - 30 + ab::kOutFlightFrames);
    shot("ab_home_run.png");
    EXPECT_EQ(game->runsLabel()->getString(), "RUNS: 1/10");
    EXPECT_EQ(count("effect Sounds/Alien_Baseball/AB_hit.mp3"), 1);
    untilAsking();
    EXPECT_EQ(game->round().pitchCount(), 2);
}

TEST_F(ABSceneTest, TwentyRightHandOffOneWinWith1250AndTheWinSound) {
    // Shows that the frames are loaded while the game runs. Without this, the null checks at the
    // end would also pass if the sheets had never been there.
    ASSERT_NE(fen::SpriteFrameCache::shared().spriteFrameByName("AB_Hit_1.png"), nullptr);
    for (int n = 1; n <= 20; ++n) {
        untilAsking();
        // Pitch 4 is the first special one; waiting 20 frames lets its message show before the
        // picture is taken.
        if (n == 4) {
            tick(20);
            shot("ab_fire_ball.png");
        }
        tap(right());
        if (n == 4) {
            // Wind-up, swing and the batter's whole miss have to run before the out message
            // appears, and ten more frames put it well on show.
            tick(ab::kWindUpFrames + ab::kSwingAfterThrow + ab::kAlienOnceFrames + 10);
            shot("ab_out.png");
        }
    }
    // No question follows the twentieth pitch, so this runs until the result screen comes. The
    // extra ticks let the change of scene finish and would expose a second hand-off.
    untilAsking();
    tick(3);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 1);
    EXPECT_EQ(gm->gameScore, 1250);
    EXPECT_EQ(card->getTotalRecord(), 20);
    EXPECT_EQ(count("effect Sounds/Alien_Baseball/AB_win.mp3"), 1);
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "ResultScreen");
    EXPECT_EQ(count("music-stop"), 1);
    // The tear-down let go of the round's five sheets: nothing holds their frames any more.
    for (const char* frame : {"AB_Idle_1.png", "AB_Hit_16.png", "AB_Miss_1.png",
                              "AB_Boy_Idle_17.png", "AB_Boy_Ball_1.png"})
        EXPECT_EQ(fen::SpriteFrameCache::shared().spriteFrameByName(frame), nullptr) << frame;
}

TEST_F(ABSceneTest, TenWrongLoseAtTheTenthHomeRun) {
    for (int n = 1; n <= 10; ++n) {
        untilAsking();
        // The round must still be going before each of the ten taps, so nine home runs do not end
        // it.
        ASSERT_EQ(resultScreens, 0) << "ended after " << n - 1;
        tap(wrong());
    }
    untilAsking();
    tick(3);
    EXPECT_EQ(resultScreens, 1);
    // The result is 0 for a loss and 1 for a win, as the winning test above checks.
    EXPECT_EQ(gm->gameResult, 0);
    EXPECT_EQ(gm->gameScore, 0);
    EXPECT_EQ(card->getTotalRecord(), 10);
    // Losing on home runs hands off without the losing sound, just as the round does when played
    // without a scene.
    EXPECT_EQ(count("effect Sounds/Alien_Baseball/AB_lose.mp3"), 0);
}

}  // namespace
}  // namespace fen::games::galaxy_ball
