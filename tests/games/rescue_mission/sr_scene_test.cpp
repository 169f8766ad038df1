#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "game_scene_test.h"
#include "games/rescue_mission/space_rescue_ingame.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/text/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item_image.h"
#include "progress/report_card_data.h"

namespace fen::games::rescue_mission {
namespace {

// The alien pops in for 2 s, then flies 285 s; the ship pops in for the next 2 s.
constexpr int kAlienLandsFrame = (2 + 285) * 60;

// The alien's course is timed in frames, so the fixture counts every frame it lets pass.
struct SRSceneTest : test::GameSceneTest<SpaceRescue_InGame> {
    int frame = 0;

    void SetUp() override {
        GameSceneTest::SetUp();
        launch();
        frame = 1;  // launch() let the first frame pass
    }

    void tick(int frames = 1) {
        GameSceneTest::tick(frames);
        frame += frames;
    }
    bool until(const std::function<bool()>& done, int max = 40000) {
        for (int i = 0; i < max && !done(); ++i) tick();
        return done();
    }
    void tapAt(fen::Vec2 p) {
        fen::Director::instance().touchBegan({++touchId, p, p, p});
        tick();
        fen::Director::instance().touchEnded({touchId, p, p, p});
        tick();
    }
    bool asking() const { return !game->hasEnded() && game->isAsking(); }
    // Waits for the question and taps the right option, or a wrong one, where the window
    // shows it.
    void answer(bool right) {
        ASSERT_TRUE(until([&] { return asking(); }));
        // The buttons spring back in 0.2 s; the finger waits for them.
        tick(15);
        tapAt(game->optionButton(right ? rightSlot() : wrongSlot())->worldBoundingBox().center());
    }
    int rightSlot() const { return game->question().correctSlot; }
    int wrongSlot() const { return rightSlot() % 4 + 1; }
    // Frames until the move just started ends and the next question is asked (or the end).
    int framesOfMove() {
        int n = 0;
        while (!asking() && !game->hasEnded() && n < 2000) {
            tick();
            ++n;
        }
        return n;
    }
};

TEST_F(SRSceneTest, OpeningInThePortraitFrameThenTheFirstQuestionAtCheckpointOne) {
    EXPECT_EQ(count("music Sounds/Space_Rescue/SR_bg.mp3"), 1);
    EXPECT_EQ(game->position(), (fen::Vec2{1024, 0}));
    EXPECT_EQ(game->rotation(), -90);
    EXPECT_EQ(card->getTotalRecord(), 0);
    // Pause button in the layer's top left corner, (32, 992): the window's (32, 32).
    EXPECT_EQ(game->pauseButton()->worldBoundingBox().center(), (fen::Vec2{32, 32}));
    EXPECT_EQ(game->playerShip()->position(), (fen::Vec2{250, 43}));
    EXPECT_EQ(game->alienShip()->position(), (fen::Vec2{144, 30}));
    EXPECT_FLOAT_EQ(game->alienShip()->rotation(), 16.84f);
    EXPECT_FLOAT_EQ(game->playerShip()->scaleX(), 0);
    tick(60);
    shot("sr_opening.png");
    // The alien has popped in and starts its course after 2 s; the ship follows.
    tick(60);
    EXPECT_FLOAT_EQ(game->alienShip()->scaleX(), 1);
    EXPECT_FALSE(game->questionShown());
    tick(30);
    EXPECT_NE(game->alienShip()->position(), (fen::Vec2{144, 30}));
    ASSERT_TRUE(until([&] { return asking(); }));
    EXPECT_NEAR(frame, 4 * 60, 3);
    EXPECT_EQ(game->playerShip()->animation(), "idle");
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 0");
    EXPECT_TRUE(game->checkpoint(1)->isVisible());
    for (int k = 2; k <= 20; ++k) EXPECT_FALSE(game->checkpoint(k)->isVisible()) << k;
    tick(40);
    shot("sr_question.png");
    // The boxes stand either side of checkpoint 1 (x 354) and on the screen.
    EXPECT_NEAR(game->questionBox(0)->position().x + game->questionBox(1)->position().x, 2 * 354,
                0.5);
    EXPECT_GE(game->questionBox(0)->position().y - game->questionBox(0)->contentSize().height / 2,
              0);
    EXPECT_TRUE(game->signImage()->isVisible());
    const games::GameState s = game->state();
    EXPECT_EQ(s.question, game->question().questionText());
    EXPECT_EQ(s.expected, game->question().answerText());
    int answers = 0;
    for (const auto& t : s.targets)
        if (t.meaning.rfind("answer ", 0) == 0) {
            ++answers;
            EXPECT_EQ(t.meaning, "answer " + t.caption);
        }
    EXPECT_EQ(answers, 4);
}

TEST_F(SRSceneTest, ARightAnswerHopsInFourSecondsAndASecondTapIsIgnored) {
    answer(true);
    const std::string question = game->question().questionText();
    EXPECT_EQ(game->playerShip()->animation(), "right");
    EXPECT_EQ(count("effect Sounds/Space_Rescue/SR_correct.mp3"), 1);
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 50");
    ASSERT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(card->getResult(0), 0);
    EXPECT_EQ(std::string(card->getDataAt(0, progress::ReportCardData::FIELD_QUESTION)), question);
    EXPECT_EQ(std::string(card->getDataAt(0, progress::ReportCardData::FIELD_GIVEN)),
              game->question().answerText());
    EXPECT_FALSE(game->questionBox(0)->isVisible());
    tick(60);
    shot("sr_right_move.png");
    // Another option tapped in mid-flight (the buttons are off the top edge: tap where one was).
    tapAt(game->optionButton(wrongSlot())->worldBoundingBox().center() - fen::Vec2{100, 0});
    game->optionClicked(wrongSlot());
    EXPECT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(game->score(), 50);
    EXPECT_EQ(game->questionIndex(), 1);
    EXPECT_NEAR(60 + 4 + framesOfMove(), 4 * 60, 3);
    EXPECT_EQ(game->playerShip()->position(), (fen::Vec2{354, 48}));
    EXPECT_EQ(game->playerShip()->animation(), "idle");
    EXPECT_FALSE(game->checkpoint(1)->isVisible());
    EXPECT_TRUE(game->checkpoint(2)->isVisible());
    // The ship turned to its heading along the way.
    EXPECT_NE(game->playerShip()->ship()->rotation(), 0);
}

TEST_F(SRSceneTest, BoostQuestionsComeFifthNinthThirteenthSeventeenthAndTwentieth) {
    std::vector<int> boosts;
    for (int q = 1; q <= 20; ++q) {
        ASSERT_TRUE(until([&] { return asking(); }));
        if (game->isSpecialQuestion()) {
            boosts.push_back(q);
            EXPECT_TRUE(game->checkpoint(q)->glowing()) << q;
        }
        if (q == 5) {
            tick(40);
            shot("sr_boost_question.png");
        }
        const int before = game->score();
        // The fifth is answered right (a 2 s boost), the ninth wrong (7 s, no points).
        const bool right = q != 9;
        answer(right);
        const bool boost = q == 5 || q == 9 || q == 13 || q == 17 || q == 20;
        EXPECT_EQ(game->score() - before, right ? (boost ? 100 : 50) : 0) << q;
        EXPECT_EQ(game->playerShip()->animation(), right ? (boost ? "boost" : "right") : "wrong")
            << q;
        if (q == 5) {
            tick(30);
            shot("sr_boost_move.png");
            EXPECT_NEAR(30 + 2 + framesOfMove(), 2 * 60, 3);
            EXPECT_FALSE(game->checkpoint(5)->glowing());
            EXPECT_FALSE(game->isSpecialQuestion());
        } else if (q == 9) {
            tick(120);
            shot("sr_wrong_move.png");
            EXPECT_NEAR(120 + 2 + framesOfMove(), 7 * 60, 3);
            EXPECT_FALSE(game->isSpecialQuestion());
            EXPECT_EQ(card->getResult(8), 1);
        }
    }
    EXPECT_EQ(boosts, (std::vector<int>{5, 9, 13, 17, 20}));
    EXPECT_EQ(count("effect Sounds/Space_Rescue/SR_boost.mp3"), 4);
    EXPECT_EQ(count("effect Sounds/Space_Rescue/SR_wrong.mp3"), 1);
    // The 15 plain questions and four of the five boosts right: 15 x 50 + 4 x 100.
    ASSERT_TRUE(until([&] { return game->hasEnded(); }));
    EXPECT_EQ(count("effect Sounds/Space_Rescue/SR_win.mp3"), 1);
    tick(2);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 1);
    EXPECT_EQ(gm->gameScore, 15 * 50 + 4 * 100);
    EXPECT_EQ(card->getTotalRecord(), 20);
}

TEST_F(SRSceneTest, TwentyWrongButQuickAnswersStillWinWithNoPoints) {
    for (int q = 1; q <= 20; ++q) answer(false);
    ASSERT_TRUE(until([&] { return game->hasEnded(); }));
    EXPECT_LT(frame, kAlienLandsFrame);
    tick(2);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 1);
    EXPECT_EQ(gm->gameScore, 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(card->getResult(i), 1);
    // The music is left to the next screen.
    EXPECT_EQ(count("music-stop"), 0);
    tick(5);
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "ResultScreen");
    for (const char* f : {"SpaceshipIdle_01.png", "Light_glow_01.png", "Alien_Spaceship_01.png"})
        EXPECT_EQ(fen::SpriteFrameCache::shared().spriteFrameByName(f), nullptr) << f;
}

TEST_F(SRSceneTest, LeftAloneTheAlienLandsOnItsFrameAndTheRoundIsLost) {
    ASSERT_TRUE(until([&] { return asking(); }));
    tick(150 * 60);
    shot("sr_alien_closing_in.png");
    ASSERT_TRUE(until([&] { return game->hasEnded(); }));
    // The course ends on its frame: 2 s of popping in and 285 s of flight, to the point.
    EXPECT_NEAR(frame, kAlienLandsFrame, 1);
    EXPECT_EQ(game->alienShip()->position(), (fen::Vec2{314, 887}));
    EXPECT_EQ(count("effect Sounds/Space_Rescue/SR_lose.mp3"), 1);
    EXPECT_EQ(card->getTotalRecord(), 0);
    tick(2);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 0);
    EXPECT_EQ(gm->gameScore, 0);
}

TEST_F(SRSceneTest, TheAlienLandingDuringTheLastMoveLosesAndTheShipsArrivalChangesNothing) {
    for (int q = 1; q <= 19; ++q) answer(true);
    ASSERT_TRUE(until([&] { return asking(); }));
    // The 20th answer, wrong, 4 s before the alien lands: its 7 s move cannot finish.
    ASSERT_LT(frame, kAlienLandsFrame - 4 * 60);
    tick(kAlienLandsFrame - 4 * 60 - frame - 17);
    answer(false);
    EXPECT_EQ(game->questionIndex(), 20);
    ASSERT_TRUE(until([&] { return game->hasEnded(); }));
    EXPECT_NEAR(frame, kAlienLandsFrame, 1);
    EXPECT_EQ(game->raceResult(), 2);
    tick(8 * 60);
    EXPECT_EQ(count("effect Sounds/Space_Rescue/SR_win.mp3"), 0);
    EXPECT_EQ(count("effect Sounds/Space_Rescue/SR_lose.mp3"), 1);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 0);
    EXPECT_EQ(gm->gameScore, 15 * 50 + 4 * 100);
    EXPECT_EQ(card->getTotalRecord(), 20);
}

TEST_F(SRSceneTest, PauseInPortraitFreezesBothShipsAndResumeGoesOn) {
    answer(true);
    tick(60);
    const fen::Vec2 ship = game->playerShip()->position();
    const fen::Vec2 alien = game->alienShip()->position();
    gm->pausedBySystem = true;
    game->pressPause();
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays[0]->position(), (fen::Vec2{725, 512}));
    EXPECT_EQ(overlays[0]->rotation(), -90);
    EXPECT_EQ(count("effect Sounds/Space_Rescue/SR_button.mp3"), 1);
    tick(600);
    EXPECT_EQ(game->playerShip()->position(), ship);
    EXPECT_EQ(game->alienShip()->position(), alien);
    overlays[0]->resume();
    gm->pausedBySystem = false;
    tick(1);
    EXPECT_NE(game->playerShip()->position(), ship);
    // The rest of the 4 s hop.
    EXPECT_NEAR(60 + 4 + 1 + framesOfMove(), 4 * 60, 3);
}

}  // namespace
}  // namespace fen::games::rescue_mission
