/*
 * Drives the real FeedMonster_Ingame scene through touches and ticks, and compares what is on
 * screen with the round behind it. The fixture supplies the launched game, the report card, the
 * audio log, the pause overlays and the result screens; the tests read positions, labels and
 * visibility from the game's nodes. Exact timing is left mostly to margins here, because each tap
 * costs ticks of its own. The final test works without the fixture and checks how the mode is
 * chosen when a game is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "game_scene_test.h"
#include "games/hungry_monster/feed_monster_ingame.h"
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
#include "platform/ui/menu_item.h"
#include "progress/report_card_data.h"

namespace fen::games::hungry_monster {
namespace {

struct FMSceneTest : test::GameSceneTest<FeedMonster_Ingame> {
    // The seed and the mode must be set before launch(), because the first question is drawn from
    // them while the game starts.
    void start(int mode) {
        fen::srand48(11);
        FeedMonster_Ingame::SetGameMode(mode);
        launch();
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        // The mode is static and outlives the game, so it is put back to -1 or it would leak into
        // the next test.
        FeedMonster_Ingame::SetGameMode(-1);
    }

    // The touch goes down and up at one point under one id, with a tick after each half. The game
    // therefore runs on during a tap, and a moving monster may take a step before it is fed.
    void tap(fen::Vec2 p) {
        fen::Director::instance().touchBegan({++touchId, p, p, p});
        tick();
        fen::Director::instance().touchEnded({touchId, p, p, p});
        tick();
    }
    void tapOption(int slot) { tap(game->option(slot)->worldBoundingBox().center()); }
    void tapMonster() { tap(game->monster()->worldBoundingBox().center()); }
    int rightSlot() const { return game->round().question().correctRanOpt; }
    // Same wrap as slot % 4 + 1: right slot 4 gives wrong slot 1.
    int wrongSlot() const { return rightSlot() % 4 + 1; }
    // Gives up after 3000 ticks or when the game has ended, without failing by itself; the checks
    // that follow have to notice.
    void until(fm::FMPhase phase) {
        for (int i = 0; i < 3000 && game->round().phase() != phase && !game->hasEnded(); ++i)
            tick();
    }
};

TEST_F(FMSceneTest, TheScreenIsBuiltAtThePartsPoints) {
    start(fm::kModeDivision);
    shot("fm_opening.png");
    EXPECT_EQ(count("music Sounds/Feed_the_Monster/FM_bg.mp3"), 1);
    EXPECT_EQ(count("effect Sounds/Feed_the_Monster/FM_snore.mp3"), 1);
    EXPECT_EQ(count("effect Sounds/Feed_the_Monster/FM_ladder.mp3"), 1);
    EXPECT_EQ(game->phase(), games::Phase::Asking);
    EXPECT_EQ(card->getTotalRecord(), 0);
    EXPECT_EQ(game->questionPatch()->position(), (fen::Vec2{758.75f, 350}));
    EXPECT_EQ(game->questionLabel()->getString(), game->round().question().questionText);
    EXPECT_EQ(game->questionLabel()->fontSize(), 20);
    const float xs[] = {364.05f, 520.05f, 678.05f, 833.05f};
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(game->option(slot)->worldBoundingBox().center(), (fen::Vec2{xs[slot - 1], 490}));
        EXPECT_EQ(game->optionLabel(slot)->getString(), game->round().question().label(slot));
        const fen::Size s = game->option(slot)->contentSize();
        // The label is placed by its option's own size, centred across and a quarter of the way
        // up, not in screen coordinates.
        EXPECT_EQ(game->optionLabel(slot)->position(), (fen::Vec2{s.width / 2, s.height / 4}));
    }
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 0");
    EXPECT_EQ(game->scoreLabel()->position(), (fen::Vec2{812, 30}));
    EXPECT_EQ(game->boy()->position(), fm::kBoyPoint);
    EXPECT_EQ(game->girl()->position(), fm::kGirlPoint);
    EXPECT_EQ(game->monster()->position(), fm::kMonsterHome);
    EXPECT_EQ(game->meterFrame()->position(), (fen::Vec2{950, 400}));
    // Anchored at the middle of its lower edge, so stretching it in y makes it grow upwards while
    // its foot stays in place.
    EXPECT_EQ(game->meterFill()->anchorPoint(), (fen::Vec2{0.5f, 0}));
    // The foot sits half the fill's height below the frame's centre at 400, raised by 2.
    EXPECT_EQ(game->meterFill()->position().y,
              400 - game->meterFill()->contentSize().height / 2 + 2);
    EXPECT_EQ(game->fish()->scale(), 0.5f);
    EXPECT_FALSE(game->fish()->isVisible());
    const fen::Rect pause = game->pauseButton()->worldBoundingBox();
    // Placing the centre half a height below 600 puts the button's top edge exactly at 600.
    EXPECT_EQ(pause.center(), (fen::Vec2{30, 600 - pause.height / 2}));

    const games::GameState s = game->state();
    EXPECT_EQ(s.gameClass, "FeedMonster_Ingame");
    EXPECT_EQ(s.question, game->round().question().questionText);
    EXPECT_EQ(s.expected, game->round().question().answerText);
    ASSERT_EQ(s.targets.size(), 5u);  // four fish and the pause button
    // The fish come first in the list, in slot order, so index 0 is slot 1.
    EXPECT_EQ(s.targets[0].meaning, "option 1");
    EXPECT_EQ(s.targets[0].caption, game->round().question().label(1));
}

TEST_F(FMSceneTest, ARightTurnByTouchWakesRunsFeedsAndScores) {
    start(fm::kModeDivision);
    shot("fm_division_question.png");
    tick(300);
    // 300 frames at 0.001 fill about 0.30 of the meter; the bound is a little lower to leave room.
    EXPECT_GT(game->meterFill()->scaleY(), 0.29f);
    // A tap on the screen while the monster sleeps does nothing.
    tapMonster();
    EXPECT_EQ(game->round().phase(), fm::FMPhase::Question);
    // Both texts are copied before the tap, to be compared with what the report card stored.
    const std::string question = game->round().question().questionText;
    const std::string answer = game->round().question().answerText;
    tapOption(rightSlot());
    EXPECT_EQ(game->round().phase(), fm::FMPhase::Waking);
    EXPECT_FALSE(game->questionPatch()->isVisible());
    EXPECT_EQ(game->phase(), games::Phase::Feedback);
    ASSERT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(std::string(card->getDataAt(0, progress::ReportCardData::FIELD_QUESTION)), question);
    EXPECT_EQ(std::string(card->getDataAt(0, progress::ReportCardData::FIELD_GIVEN)), answer);
    EXPECT_EQ(card->getResult(0), 0);
    EXPECT_EQ(count("effect Sounds/Feed_the_Monster/FM_scared.mp3"), 1);
    // Waking lasts 53 frames, so 25 ticks land in the middle of it for the picture.
    tick(25);
    shot("fm_waking.png");
    until(fm::FMPhase::Running);
    EXPECT_EQ(count("effect Sounds/Feed_the_Monster/FM_run.mp3"), 1);
    tick(90);
    shot("fm_running.png");
    const games::GameState s = game->state();
    // While the monster runs the four options are no longer targets, and the monster takes the
    // first place.
    ASSERT_EQ(s.targets.size(), 2u);
    EXPECT_EQ(s.targets[0].meaning, "monster: tap to feed");
    const float x = game->monster()->position().x;
    // 90 frames at 1.3 make 117; asking for more than 90 leaves a margin.
    EXPECT_LT(x, fm::kMonsterHome.x - 90);
    tapMonster();
    EXPECT_EQ(game->round().phase(), fm::FMPhase::Eating);
    EXPECT_EQ(count("effect Sounds/Feed_the_Monster/FM_fish.mp3"), 1);
    // The flight takes 67 frames. These 30 ticks, with the tap's own, show the fish about half
    // way, and the next 40 take it past its end.
    tick(30);
    EXPECT_TRUE(game->fish()->isVisible());
    shot("fm_fish_flying.png");
    tick(40);
    EXPECT_FALSE(game->fish()->isVisible());
    shot("fm_eating.png");
    until(fm::FMPhase::Question);
    shot("fm_right_turn.png");
    EXPECT_EQ(game->monster()->position(), fm::kMonsterHome);
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 50");
    EXPECT_EQ(count("effect Sounds/Feed_the_Monster/FM_correct.mp3"), 1);
    // The new question has just opened and set a lower target, but the ladder has not moved yet.
    // It slides the 30 down over the next frames.
    EXPECT_EQ(game->ladder()->position().y, 868);
    tick(30);
    EXPECT_EQ(game->ladder()->position().y, 838);
}

TEST_F(FMSceneTest, AWrongTurnLeavesTheMonsterCloserAndPauseFreezesTheRun) {
    start(fm::kModeSubtraction);
    shot("fm_subtraction_question.png");
    tapOption(wrongSlot());
    EXPECT_EQ(card->getResult(0), 1);
    until(fm::FMPhase::Running);
    tick(200);
    const fen::Vec2 at = game->monster()->position();
    game->pressPause();
    // An ASSERT, because overlays[0] is used further down.
    ASSERT_EQ(overlays.size(), 1u);
    // Unpaused, 300 frames would have moved the monster by 390, so a leak in the pause could not
    // go unnoticed.
    tick(300);
    tapMonster();  // the overlay has the touches; the game hears none
    EXPECT_EQ(game->monster()->position(), at);
    EXPECT_EQ(game->round().phase(), fm::FMPhase::Running);
    overlays[0]->resume();
    tick(10);
    // Exactly ten steps from the old place: the paused time is not made up for after resuming.
    EXPECT_FLOAT_EQ(game->monster()->position().x, at.x - 10 * game->round().monsterSpeed());
    tapMonster();
    // Read after the tap, since the monster may have moved on during the tap's ticks.
    const fen::Vec2 fed = game->monster()->position();
    until(fm::FMPhase::Question);
    shot("fm_wrong_turn.png");
    EXPECT_EQ(game->monster()->position(), fed);
    EXPECT_EQ(game->scoreLabel()->getString(), "SCORE: 0");
    EXPECT_EQ(count("effect Sounds/Feed_the_Monster/FM_wrong.mp3"), 1);
}

TEST_F(FMSceneTest, TheMonsterReachingTheGirlHandsOffOneLoss) {
    start(fm::kModeDivision);
    // The answer is right, yet the round is lost: a monster that is not fed still reaches the
    // girl.
    tapOption(rightSlot());
    until(fm::FMPhase::Lost);
    EXPECT_TRUE(game->hasEnded());
    EXPECT_EQ(gm->gameResult, 0);
    // The right answer earned nothing, because points are added when the monster has finished
    // eating.
    EXPECT_EQ(gm->gameScore, 0);
    // The result screen is looked for a few ticks later, which gives the change of scene time to
    // happen.
    tick(5);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "ResultScreen");
    EXPECT_EQ(count("music-stop"), 1);
}

TEST_F(FMSceneTest, TwentyRightTurnsHandOffOneWinWith1000) {
    start(fm::kModeSubtraction);
    for (int n = 1; n <= 20; ++n) {
        // Returns at once on the first pass; later it waits out the eating of the turn before.
        until(fm::FMPhase::Question);
        tapOption(rightSlot());
        until(fm::FMPhase::Running);
        tapMonster();
    }
    // The loop ends with the twentieth feeding, so its eating still has to play out before the
    // win.
    until(fm::FMPhase::Won);
    EXPECT_EQ(card->getTotalRecord(), 20);
    EXPECT_EQ(gm->gameResult, 1);
    // 20 right turns at 50 points each.
    EXPECT_EQ(gm->gameScore, 1000);
    tick(5);
    EXPECT_EQ(resultScreens, 1);
}

}  // namespace

namespace {

// The mode static is read when a round starts; one the game does not know plays the group's.
TEST(FMSceneModes, AnUnknownModePlaysTheGroupsQuestions) {
    // There is no fixture here, so the test prepares the resource root, director, generator and
    // game manager itself.
    fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
    fen::Director::instance().reset();
    fen::srand48(3);
    auto* gm = core::GameManager::sharedGameManager();
    gm->reset();
    // Modes -1 and 7 fall back to the group: groups 4 and 1 play mode 2, group 2 plays mode 1. In
    // the last case mode 0 is known, so it wins over group 4's own choice.
    for (const auto& [group, mode, want] :
         {std::tuple{4, -1, 2}, {2, -1, 1}, {2, 7, 1}, {1, -1, 2}, {4, 0, 0}}) {
        gm->groupId = group;
        // Group and mode both have to be in place before create(), which builds the first question
        // and its labels without a launch.
        FeedMonster_Ingame::SetGameMode(mode);
        auto game = FeedMonster_Ingame::create();
        EXPECT_EQ(game->mode(), want) << "group " << group << " mode " << mode;
        EXPECT_EQ(game->round().question().mode, want);
        EXPECT_FALSE(game->optionLabel(1)->getString().empty());
    }
    // The mode, manager, director and audio are shared by the whole program, so they are put back
    // for the tests that follow.
    FeedMonster_Ingame::SetGameMode(-1);
    gm->reset();
    fen::Director::instance().reset();
    fen::Audio::shared().stopMusic();
}

}  // namespace

}  // namespace fen::games::hungry_monster
