/*
 * Plays the whole GarbageMenace scene the way a child would and checks what appears on screen and
 * in the report card. Touches go in through the Director, ticks carry the round's state to the
 * sprites and labels, and answers come back as card records, score text and logged sounds. Where
 * chance would get in the way, roundForTests() puts in known robots, questions or meter levels; a
 * tick must follow before the screen shows them. Some steps also save a picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "game_scene_test.h"
#include "games/toxic_fumes/garbage_menace.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item.h"
#include "progress/report_card_data.h"

namespace fen::games::toxic_fumes {
namespace {

// Starts the scene in a chosen mode and offers touches and typing on top of the shared scene
// fixture. The mode is static and outlives a scene, so it is set before launch() and put back to
// -1 after the base class has torn down.
struct GMSceneTest : test::GameSceneTest<GarbageMenace> {
    void start(int mode) {
        GarbageMenace::SetGameMode(mode);
        launch();
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        GarbageMenace::SetGameMode(-1);
    }

    void tap(fen::Vec2 p) {
        // The start takes a new id and the end reuses it, so the two calls form one touch that is
        // distinct from earlier taps.
        fen::Director::instance().touchBegan({++touchId, p, p, p});
        fen::Director::instance().touchEnded({touchId, p, p, p});
    }
    void untilAsking() {
        for (int i = 0; i < 400 && game->phase() != games::Phase::Asking; ++i) tick();
        ASSERT_EQ(game->phase(), games::Phase::Asking);
    }
    // Robots in a still row, upright, where nothing else is; shown on the next frame.
    void lineUp() {
        for (int i = 0; i < gm::kRobots; ++i) {
            gm::Robot r;
            r.position = {100.0f + 82.0f * static_cast<float>(i), 380};
            r.scale = 1;
            game->roundForTests().setRobot(i, r);
        }
        // setRobot() changes the round but not the sprites, and type() aims at the sprites, so a
        // tick has to bring them up to date.
        tick();
    }
    // Taps each character's robot where the screen shows it.
    void type(std::string text) {
        // Working on a copy of the text matters when it comes from the current question: the round
        // replaces that question as soon as the last character is judged. The place of a robot is
        // looked up again for each character because the tick in between moves it.
        for (char c : text) {
            const int i = c == '.' ? gm::kPointRobot : c - '0';
            tap(game->robot(i)->worldBoundingBox().center());
            tick();
        }
    }
};

TEST_F(GMSceneTest, TheOpeningBuildsTheScreenAtItsPlacesAndTakesNoTaps) {
    start(gm::kModeDivision);
    EXPECT_EQ(count("music Sounds/Garbage_Menace/GM_BG.mp3"), 1);
    EXPECT_EQ(game->phase(), games::Phase::Opening);
    EXPECT_EQ(card->getTotalRecord(), 0);
    EXPECT_FALSE(game->firstLabel()->isVisible());
    EXPECT_FALSE(game->secondLabel()->isVisible());
    EXPECT_TRUE(game->ruleLabel()->isVisible());
    EXPECT_EQ(game->ruleLabel()->getString(), "--------");
    EXPECT_EQ(game->inputLabel()->position(), (fen::Vec2{500, 90}));
    EXPECT_EQ(game->firstLabel()->position(), (fen::Vec2{512, 155}));
    EXPECT_EQ(game->secondLabel()->position(), (fen::Vec2{502, 120}));
    EXPECT_EQ(game->ruleLabel()->position(), (fen::Vec2{512, 140}));
    EXPECT_EQ(game->scoreLabel()->position(), (fen::Vec2{100, 530}));
    EXPECT_EQ(game->scoreLabel()->getString(), "Score: 0");
    EXPECT_EQ(game->inputLabel()->color(), (fen::Color3{50, 100, 240}));
    EXPECT_EQ(game->firstLabel()->color(), (fen::Color3{240, 100, 50}));
    EXPECT_EQ(game->clearKey()->position(), (fen::Vec2{688, 141}));
    EXPECT_EQ(game->rightFlash()->position(), (fen::Vec2{883, 113}));
    EXPECT_EQ(game->rightFlash()->opacity(), 0);
    EXPECT_EQ(game->powerUpGlow()->position(), (fen::Vec2{510, 133}));
    EXPECT_FALSE(game->powerUpGlow()->isVisible());
    EXPECT_EQ(game->timeBar()->position(), (fen::Vec2{719, 55}));
    // Anchored at its right end, the bar keeps that end at x 719 however far it is scaled down.
    EXPECT_EQ(game->timeBar()->anchorPoint(), (fen::Vec2{1, 0.5f}));
    EXPECT_EQ(game->pauseButton()->worldBoundingBox().center(), (fen::Vec2{30, 560}));
    EXPECT_EQ(game->gas()->capacity(), GarbageMenace::kGasCapacity);
    EXPECT_EQ(game->bin()->position(), (fen::Vec2{-50, 300}));
    for (int i = 0; i < gm::kRobots; ++i) {
        EXPECT_EQ(game->robot(i)->contentSize(), (fen::Size{84, 96}))
            << "the round's hit size is the picture's";
        EXPECT_LE(game->robot(i)->scaleX(), 0.02f);
    }
    const float h = game->meterFrame()->contentSize().height;
    // The fill starts 2 above the frame's lower edge, worked out from the frame's final height of
    // 336. It stands there from the start, while the frame itself is still beyond x 1100 and takes
    // its place during the opening.
    EXPECT_EQ(game->meterFill()->position(), (fen::Vec2{926, 336 - h / 2 + 2}));
    EXPECT_GT(game->meterFrame()->position().x, 1100);
    shot("gm_opening_start.png");

    tap(game->robot(0)->position());
    tick(60);
    shot("gm_opening.png");
    EXPECT_EQ(game->round().typedText(), "") << "robots type nothing before the numbers show";
    EXPECT_EQ(count("effect Sounds/Garbage_Menace/GM_button.mp3"), 0);
    tick(60);
    EXPECT_EQ(game->meterFrame()->position(), (fen::Vec2{926, 336}));
    untilAsking();
    EXPECT_TRUE(game->firstLabel()->isVisible());
    EXPECT_EQ(game->firstLabel()->getString(), game->round().question().first);
    EXPECT_EQ(game->round().gameClock(), 0);
}

TEST_F(GMSceneTest, ADivisionTypedByTouchIsRecordedAndScored) {
    start(gm::kModeDivision);
    untilAsking();
    lineUp();
    // Sets a question with a known answer; the tick after it lets the labels catch up.
    game->roundForTests().setQuestion(gm::divisionQuestion(4020, 4, 1));
    tick();
    type("1.0");
    EXPECT_EQ(game->inputLabel()->getString(), "1.0");
    shot("gm_division_half.png");
    // The clear key takes back the last one, whatever robot drifts under it.
    tap(game->clearKey()->worldBoundingBox().center());
    tick();
    EXPECT_EQ(game->inputLabel()->getString(), "1.");
    // Clearing left 1. and these three complete 1.005, the fifth character bringing the judgement.
    type("005");
    EXPECT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(std::string(card->getDataAt(0, 0)), "4.020/4");
    EXPECT_EQ(std::string(card->getDataAt(0, 2)), "1.005");
    EXPECT_EQ(card->getResult(0), 0);
    EXPECT_EQ(game->scoreLabel()->getString(), "Score: 50");
    // The flash starts at 255, and the tick that type() runs after the last tap has already taken
    // off 1.
    EXPECT_EQ(game->rightFlash()->opacity(), 254);
    EXPECT_EQ(game->inputLabel()->getString(), "");
    EXPECT_EQ(count("effect Sounds/Garbage_Menace/GM_correct.mp3"), 1);
    // Three characters, one clear and three more characters: the clear key makes the same sound as
    // a robot.
    EXPECT_EQ(count("effect Sounds/Garbage_Menace/GM_button.mp3"), 7);
    shot("gm_right.png");

    const std::string expected = game->round().question().answerText;
    // Builds a text sure to be wrong but long enough to be judged: a row of 9s, or of 8s if the
    // answer begins with 9, so the first character differs in both cases.
    type(std::string(expected.size(), expected[0] == '9' ? '8' : '9'));
    EXPECT_EQ(card->getTotalRecord(), 2);
    EXPECT_EQ(card->getResult(1), 1);
    EXPECT_EQ(game->wrongFlash()->opacity(), 254);
    EXPECT_EQ(game->rightFlash()->opacity(), 0);
    shot("gm_wrong.png");
}

TEST_F(GMSceneTest, AnAdditionHalfTypedReadsFromItsEnd) {
    start(gm::kModeAddition);
    untilAsking();
    EXPECT_FALSE(game->ruleLabel()->isVisible());
    lineUp();
    game->roundForTests().setQuestion(gm::additionQuestion(2, 5, 7, 3, 40));
    tick();
    EXPECT_EQ(game->firstLabel()->getString(), "05.07");
    EXPECT_EQ(game->secondLabel()->getString(), "+03.40");
    // Characters go in front, so 7, 4 and the point show as .47, and the 8 and 0 below complete
    // 08.47.
    type("74.");
    EXPECT_EQ(game->inputLabel()->getString(), ".47");
    shot("gm_addition_half.png");
    type("80");
    EXPECT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(std::string(card->getDataAt(0, 2)), "08.47");
    EXPECT_EQ(card->getResult(0), 0);
}

TEST_F(GMSceneTest, TheBinCaughtShowsThePowerUpAndTheGasFillsTheScreen) {
    start(gm::kModeDivision);
    untilAsking();
    while (!game->round().binFlying()) tick();
    tick(40);
    shot("gm_bin_flying.png");
    tap(game->bin()->worldBoundingBox().center());
    tick();
    EXPECT_TRUE(game->powerUpGlow()->isVisible());
    EXPECT_EQ(count("effect Sounds/Garbage_Menace/GM_bin.mp3"), 1);
    shot("gm_bin_caught.png");
    // Left alone the gas gathers: ten clouds under the batch, drawn from the description.
    for (int i = 0; i < 60 * 60 && game->cloudNodes() < gm::kMaxClouds; ++i) tick();
    EXPECT_EQ(game->cloudNodes(), 10);
    EXPECT_EQ(static_cast<int>(game->gas()->children().size()), 10);
    // The ten cloud nodes together reserve 50 places in the batch, five per cloud on average.
    EXPECT_EQ(game->gas()->reserved(), 50);
    tick(60 * 8);
    shot("gm_gas.png");
    EXPECT_EQ(game->smoke()->opacity(), 255);
    // A right answer with the power-up: half the clouds go, 100 points.
    lineUp();
    game->roundForTests().setQuestion(gm::divisionQuestion(4020, 4, 1));
    tick();
    const int before = game->cloudNodes();
    type("1.005");
    // Half is rounded down, so of 10 clouds 5 stay and of 9 clouds 5 would stay as well.
    EXPECT_EQ(game->cloudNodes(), before - before / 2);
    EXPECT_EQ(game->round().score(), 100);
    EXPECT_FALSE(game->powerUpGlow()->isVisible());
}

TEST_F(GMSceneTest, PausedNothingMovesAndNoTouchReachesTheGame) {
    start(gm::kModeDivision);
    untilAsking();
    lineUp();
    game->pressPause();
    tick();
    ASSERT_EQ(game->phase(), games::Phase::Paused);
    // Taken after the tick that follows pausing, so the 120 ticks below must leave both exact
    // values untouched.
    const fen::Vec2 at = game->robot(2)->position();
    const double clock = game->round().gameClock();
    tap(game->robot(2)->worldBoundingBox().center());
    tick(120);
    EXPECT_EQ(game->round().typedText(), "");
    EXPECT_EQ(game->robot(2)->position(), at);
    EXPECT_EQ(game->round().gameClock(), clock);
    overlays.back()->resume();
    tick();
    EXPECT_EQ(game->phase(), games::Phase::Asking);
    // One tick after resuming is enough for the robot to have moved, which shows that it was the
    // pause that held it still.
    EXPECT_NE(game->robot(2)->position(), at);
}

TEST_F(GMSceneTest, AnEndlessRoundKeeps200RecordsScoresOnAndFinishesOnce) {
    start(gm::kModeDivision);
    untilAsking();
    for (int n = 0; n < 205; ++n) {
        // A bin flying over a robot would take the tap: type while it waits.
        while (game->round().binFlying()) tick();
        // Robots drift while an answer is typed, so they are lined up again before the next one to
        // keep them from covering each other.
        lineUp();
        type(game->round().question().answerText);
    }
    // The card stops at 200 records while the score goes on counting: 205 right answers at 50
    // points make 10250.
    EXPECT_EQ(card->getTotalRecord(), 200);
    EXPECT_EQ(game->round().score(), 205 * 50);
    EXPECT_EQ(game->scoreLabel()->getString(), "Score: 10250");
    // Until the clock runs out: 180 s of play.
    for (int i = 0; i < 60 * 200 && resultScreens == 0; ++i) {
        // An empty meter on every tick leaves the clock to end the round.
        game->roundForTests().setMeter(0);
        tick();
    }
    // A few more ticks give a second result screen the chance to show up if the scene finished
    // twice.
    tick(3);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 2);
    EXPECT_EQ(gm->gameScore, 10250);
    EXPECT_EQ(count("music-stop"), 0) << "the next screen stops the music";
}

TEST_F(GMSceneTest, AnUnknownModePlaysDivision) {
    start(-1);
    untilAsking();
    EXPECT_EQ(game->round().question().mode, gm::kModeDivision);
    const games::GameState s = game->state();
    EXPECT_EQ(s.gameClass, "GarbageMenace");
    EXPECT_EQ(s.expected, game->round().question().answerText);
    int robots = 0;
    // rfind() with position 0 can match at the very start alone, so this counts the targets whose
    // meaning begins with robot: ten digits and the point make 11.
    for (const auto& t : s.targets) robots += t.meaning.rfind("robot", 0) == 0;
    EXPECT_EQ(robots, 11);
}

}  // namespace
}  // namespace fen::games::toxic_fumes
