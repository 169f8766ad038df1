/*
 * Runs the shop as a real scene, with frames from tick(), touches sent through the Director, and
 * labels, sprites, sounds and the report card read back. A test calls start(), waits with
 * untilAsking() until the pad takes keys, and answers with key() and a press on Enter. The mode
 * and difficulty are statics of the scene class, so they are set before launch and put back in
 * TearDown(). The tests follow the opening, answering, pausing, the time-out, a full win and the
 * start from the game groups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "game_scene_test.h"
#include "games/super_store/space_shop_ingame.h"
#include "games/super_store/super_store_scenes.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/director/director.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/surface.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item.h"
#include "progress/report_card_data.h"

namespace fen::games::super_store {
namespace {

// The round inside the scene draws its questions at random, so tests read the right answer from
// game->round() instead of fixing one.
struct SSSceneTest : test::GameSceneTest<SpaceShop_Ingame> {
    void SetUp() override {
        GameSceneTest::SetUp();
        // Seeded before the scene is launched, so that the questions are the same on each run.
        fen::srand48(11);
    }
    void start(int mode, int difficulty = -1) {
        // Both statics have to be in place before launch(), which takes no arguments to carry
        // them.
        SpaceShop_Ingame::SetGameMode(mode);
        SpaceShop_Ingame::gameDifficulty = difficulty;
        launch();
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        // Statics outlive the scene; without the reset the next test would inherit this one's mode
        // and difficulty.
        SpaceShop_Ingame::SetGameMode(-1);
        SpaceShop_Ingame::gameDifficulty = -1;
    }

    // A finger on a key of the pad, as a child presses it.
    void press(int key) {
        const fen::Vec2 c = game->padKey(key)->worldBoundingBox().center();
        // Began and ended share one id, as one finger does, and the increment keeps this touch
        // apart from earlier ones. Going through the Director also tests that the key really lies
        // where it is drawn.
        fen::Director::instance().touchBegan({++touchId, c, c, c});
        fen::Director::instance().touchEnded({touchId, c, c, c});
        tick();
    }
    // Digit keys are numbered by their value, so '7' gives key 7. Only digits and the dot may be
    // passed; Esc and Enter go through press().
    void pressChar(char ch) { press(ch == '.' ? SpaceShop_Ingame::kDotKey : ch - '0'); }
    // From the last character to the first, as the shop's sums are keyed.
    void key(const std::string& text) {
        for (auto it = text.rbegin(); it != text.rend(); ++it) pressChar(*it);
    }
    void untilAsking(int limit = 600) {
        // Gives up silently at the limit, so a test that depends on the pad being on checks
        // isAsking() afterwards.
        for (int i = 0; i < limit && !game->isAsking(); ++i) tick();
    }
};

TEST_F(SSSceneTest, TheShopOpensWithTheContainersComingDownThenTheFirstQuestionPops) {
    start(ss::kModeBalance);
    EXPECT_EQ(count("music Sounds/Space_Shop/SS_bg.mp3"), 1);
    EXPECT_EQ(card->getTotalRecord(), 0);
    EXPECT_EQ(game->phase(), games::Phase::Opening);
    // The containers start at 700 and have already moved one step when launch() returns. The 200
    // frames ticked below complete the 201 of the descent.
    EXPECT_EQ(game->container(0)->position(), (fen::Vec2{240, 699}));
    EXPECT_EQ(game->container(1)->position(), (fen::Vec2{790, 699}));
    EXPECT_EQ(game->alien()->position(), (fen::Vec2{480, 345}));
    EXPECT_EQ(game->moneyLabel()->getString(), "50");
    EXPECT_EQ(game->modeCaption()->getString(), "BALANCE");
    EXPECT_EQ(game->timeBar()->anchorPoint(), (fen::Vec2{0, 0.5f}));
    EXPECT_EQ(game->timeBar()->position(), (fen::Vec2{111, 338}));
    EXPECT_EQ(game->padKey(7)->position(), (fen::Vec2{264, 192}));
    EXPECT_EQ(game->padKey(SpaceShop_Ingame::kEnterKey)->position(), (fen::Vec2{767, 137}));
    EXPECT_EQ(game->pauseButton()->worldBoundingBox().center(), (fen::Vec2{37, 563}));
    EXPECT_EQ(game->state().targets.size(), 1u);  // only the pause button while opening
    tick(100);
    shot("ss_opening.png");
    // 200 frames down, then they settle at 503 and the first question pops in.
    tick(100);
    EXPECT_EQ(game->container(0)->position().y, 503);
    EXPECT_EQ(count("effect Sounds/Space_Shop/SS_container.mp3"), 1);
    // The containers are down, but the pad stays off until the first question has popped in.
    EXPECT_FALSE(game->isAsking());
    untilAsking(60);
    ASSERT_TRUE(game->isAsking());
    const ss::SSQuestion& q = game->round().question();
    EXPECT_EQ(game->priceTag(0)->getString(), q.tag1);
    EXPECT_EQ(game->priceTag(1)->getString(), q.tag2);
    EXPECT_FLOAT_EQ(game->priceTag(0)->scale(), 1.0f);
    EXPECT_EQ(game->caption()->getString(), "AMOUNT PAID");
    EXPECT_TRUE(game->caption()->isVisible());
    EXPECT_EQ(game->caption()->position(), (fen::Vec2{245, 513}));
    // In this mode the first container shows the caption in place of its item, and only the second
    // shows a sprite. The bill mode has it the other way round.
    EXPECT_FALSE(game->item(game->round().itemIndex(0))->isVisible());
    fen::Sprite* price = game->item(game->round().itemIndex(1));
    EXPECT_TRUE(price->isVisible());
    EXPECT_EQ(price->position(), (fen::Vec2{775, 518}));
    const games::GameState s = game->state();
    EXPECT_EQ(s.question, q.question);
    EXPECT_EQ(s.expected, q.correct);
    EXPECT_EQ(s.score, 50);
    ASSERT_EQ(s.targets.size(), 14u);  // ten digits, the dot, Esc, Enter, pause
    // A digit's place in the target list equals its value, which lets a player find key 7 at index
    // 7.
    EXPECT_EQ(s.targets[7].meaning, "key 7");
    EXPECT_EQ(s.targets[7].box.center(), (fen::Vec2{264, 192}));
    EXPECT_EQ(s.targets[12].meaning, "Enter");
}

TEST_F(SSSceneTest, KeysTypedInFrontARightAnswerAndAWrongOneByPresses) {
    start(ss::kModeBalance);
    untilAsking();
    const ss::SSQuestion q = game->round().question();
    // The first two keys typed show in reverse order; Esc takes the last one.
    pressChar('1');
    pressChar('2');
    EXPECT_EQ(game->answerLabel()->getString(), "21");
    press(SpaceShop_Ingame::kEscKey);
    EXPECT_EQ(game->answerLabel()->getString(), "1");
    press(SpaceShop_Ingame::kEscKey);
    // The last three characters are keyed first because new keys go in front: for 12.34 that is
    // .34, then 12. The answer must have at least three characters, or substr() throws.
    const std::string half = q.correct.substr(q.correct.size() - 3);
    key(half);
    EXPECT_EQ(game->answerLabel()->getString(), half);
    shot("ss_change_half_keyed.png");
    key(q.correct.substr(0, q.correct.size() - 3));
    EXPECT_EQ(game->answerLabel()->getString(), q.correct);
    // Only a lower bound, two keys and two Escs, since the number of keys after them depends on
    // the length of the answer.
    EXPECT_GE(count("effect Sounds/Space_Shop/SS_button.mp3"), 4);
    press(SpaceShop_Ingame::kEnterKey);
    EXPECT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(card->getResult(0), 0);
    EXPECT_EQ(game->moneyLabel()->getString(), "100");
    EXPECT_EQ(game->answerLabel()->getString(), "");
    EXPECT_EQ(count("effect Sounds/Space_Shop/SS_win.mp3"), 1);
    EXPECT_EQ(game->phase(), games::Phase::Feedback);
    tick(50);
    shot("ss_happy.png");
    // Keys do nothing while the alien reacts.
    pressChar('5');
    // The round keeps the judged answer through the reaction while the label is already blank, so
    // both are checked: the 5 must reach neither.
    EXPECT_EQ(game->round().typed(), q.correct);
    EXPECT_EQ(game->answerLabel()->getString(), "");
    // The happy animation is 15 frames of 0.2 s: the next question comes after 3 s.
    tick(120);
    // Since Enter's own frame, 50 + 1 + 120 = 171 frames have passed, just short of the 180 that
    // make 3 s, so the first question must still be current.
    EXPECT_EQ(game->round().questionNumber(), 1);
    untilAsking();
    EXPECT_EQ(game->round().questionNumber(), 2);
    key("9");
    press(SpaceShop_Ingame::kEnterKey);
    EXPECT_EQ(card->getResult(1), 1);
    // 100 from the right answer less 10 for the wrong one.
    EXPECT_EQ(game->moneyLabel()->getString(), "90");
    EXPECT_EQ(count("effect Sounds/Space_Shop/SS_wrong.mp3"), 1);
    tick(40);
    shot("ss_angry.png");
    tick(60);
    untilAsking();
    EXPECT_EQ(game->round().questionNumber(), 3);
}

TEST_F(SSSceneTest, PauseFreezesTheContainersTheClockAndTheAlien) {
    start(ss::kModeBill, 0);
    tick(50);
    const fen::Vec2 down = game->container(0)->position();
    game->pressPause();
    EXPECT_EQ(count("effect Sounds/Space_Shop/SS_button.mp3"), 1);
    ASSERT_EQ(overlays.size(), 1u);
    // Three times the length of the whole descent, so containers that kept moving would be at rest
    // by now.
    tick(600);
    EXPECT_EQ(game->container(0)->position(), down);
    overlays[0]->resume();
    untilAsking();
    EXPECT_EQ(game->modeCaption()->getString(), "BILL");
    EXPECT_EQ(game->caption()->getString(), "QUANTITY");
    // The quantity belongs to the second container, so the caption sits at x 785 here and not at
    // 245 as in the balance mode.
    EXPECT_EQ(game->caption()->position(), (fen::Vec2{785, 513}));
    shot("ss_bill.png");
    tick(60 * 5);
    const int left = game->round().remainingTime();
    game->pressPause();
    tick(600);
    EXPECT_EQ(game->round().remainingTime(), left);
    // A new overlay is added for each pause; index 1 belongs to the second one.
    overlays[1]->resume();
    tick(61);
    // A clock tick takes 60 frames, so 61 frames bring one. Had the clock run on during the pause,
    // the 600 frames would have cost ten more.
    EXPECT_EQ(game->round().remainingTime(), left - 1);
}

TEST_F(SSSceneTest, LeftAloneTheRoundEndsInADrawOfNothingAfterTheClock) {
    start(ss::kModeBalance);
    untilAsking();
    // 240 ticks from the containers' arrival empty the bar; the 241st ends the round.
    tick(60 * 239);
    EXPECT_EQ(resultScreens, 0);
    // At one tick in 240 the bar stands at about 0.004. The margin allows for the part of the pop
    // that already ran on the clock.
    EXPECT_LT(game->timeBar()->scaleX(), 0.01f);
    // Three more seconds carry the clock past its 241st tick, whatever the pop took.
    tick(60 * 3);
    EXPECT_EQ(resultScreens, 1);
    // 2 stands for a draw and 1 for a win. The score handed over is 0, not the 50 still in the
    // till.
    EXPECT_EQ(gm->gameResult, 2);
    EXPECT_EQ(gm->gameScore, 0);
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "ResultScreen");
    // The shop's sheets stay for the next round; the music is off.
    EXPECT_TRUE(fen::SpriteFrameCache::shared().isSheetLoaded(
        "SpaceShop/Animations/SpaceShop_AlienIdle_Anim.plist"));
    EXPECT_EQ(fen::Audio::shared().currentMusic(), "");
}

TEST_F(SSSceneTest, TwentyRightAnswersWinOnceWithTheMoney) {
    start(ss::kModeBill, 0);
    for (int n = 0; n < 20; ++n) {
        untilAsking();
        ASSERT_TRUE(game->isAsking()) << n;
        key(game->round().question().correct);
        press(SpaceShop_Ingame::kEnterKey);
    }
    // Long enough for the 180 frames of the last happy animation to finish before the result is
    // checked.
    tick(200);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 1);
    EXPECT_EQ(gm->gameScore, 1050);
    EXPECT_EQ(card->getTotalRecord(), 20);
}

TEST_F(SSSceneTest, TheGroupHooksSetTheModes) {
    // Group 3 plays the bill at difficulty 0, group 2 the change.
    gm->groupId = 3;
    gm->gameId = 6;
    // The routes must be registered before showGame(), which has only the group and game ids to
    // choose the scene by.
    registerScenes();
    gm->showGame();
    EXPECT_EQ(SpaceShop_Ingame::_currentGameMode, ss::kModeBill);
    EXPECT_EQ(SpaceShop_Ingame::gameDifficulty, 0);
    // The host going to the background pauses the shop through its own handler.
    tick(2);
    // The scene was started by showGame() and not by launch(), so it is reached through
    // GameFrame::running(). The ASSERT guards the pointer used below.
    ASSERT_NE(games::GameFrame::running(), nullptr);
    EXPECT_EQ(games::GameFrame::running()->className(), SpaceShop_Ingame::kClassName);
    gm->pauseGame();
    EXPECT_EQ(overlays.size(), 1u);
    EXPECT_EQ(count("effect Sounds/Space_Shop/SS_button.mp3"), 1);
    EXPECT_EQ(games::GameFrame::running()->phase(), games::Phase::Paused);
    // Group 3 left the difficulty at 0. It is put back by hand so that the last check can tell
    // whether starting group 2 changes it.
    SpaceShop_Ingame::gameDifficulty = -1;
    gm->groupId = 2;
    gm->showGame();
    EXPECT_EQ(SpaceShop_Ingame::_currentGameMode, ss::kModeBalance);
    EXPECT_EQ(SpaceShop_Ingame::gameDifficulty, -1);
}

}  // namespace
}  // namespace fen::games::super_store
