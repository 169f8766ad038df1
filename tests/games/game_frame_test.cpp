#include "games/game_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "games/game_random.h"
#include "games/test_game/frame_test_game.h"
#include "hub/pause_screen.h"
#include "platform/audio/audio.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/texture_cache.h"
#include "platform/resource/files.h"
#include "platform/ui/menu_item.h"
#include "progress/report_card_data.h"
#include "round_stand_ins.h"

namespace fen::games {
namespace {

using test_game::FrameTestGame;

constexpr float kFrame = 1.0f / 60;

// A bare game on the frame whose steps the test calls by hand.
class ProbeGame : public games::GameFrame {
  public:
    // Static because the constructor calls it to build the base class, before there is a ProbeGame
    // object to call a method on.
    static games::FrameSetup setupWith(bool portrait, bool keepMusic, bool releaseCaches) {
        games::FrameSetup s;
        s.className = "ProbeGame";
        s.gameId = 4;
        s.music = "Sounds/Menu_Bg.mp3";
        s.portrait = portrait;
        s.musicOutlivesScene = keepMusic;
        s.releaseCaches = releaseCaches;
        return s;
    }
    // The defaults give a landscape game that stops its music and lets its pictures go when it
    // leaves; a test passes only the flags it wants different.
    explicit ProbeGame(bool portrait = false, bool keepMusic = false, bool releaseCaches = true)
        : GameFrame(setupWith(portrait, keepMusic, releaseCaches)) {}

    using GameFrame::addPauseButton;
    using GameFrame::ask;
    using GameFrame::beginRound;
    using GameFrame::endRound;
    using GameFrame::record;
    using GameFrame::showFeedback;
    using GameFrame::whileAsking;

    // Counts of what got through to the game. The hooks below raise all but handlerCalls, which a
    // test raises from the pause handler it passes in.
    int began = 0, moved = 0, ended = 0, cancelled = 0, removeAllCalls = 0, handlerCalls = 0;

  protected:
    // Returning true claims the touch, so its later moves and its end or cancel come to this layer
    // too.
    bool touchBegan(const fen::Touch&) override { return ++began, true; }
    void touchMoved(const fen::Touch&) override { ++moved; }
    void touchEnded(const fen::Touch&) override { ++ended; }
    void touchCancelled(const fen::Touch&) override { ++cancelled; }
    void removeAll() override { ++removeAllCalls; }
};

// Fixture for both games. The manager and the card are singletons that outlive a test, so a test
// may rely only on what SetUp has put back.
struct GameFrameTest : ::testing::Test, test::RoundStandIns {
    core::GameManager* gm = core::GameManager::sharedGameManager();
    progress::ReportCardData* card = progress::ReportCardData::getInstance();

    void SetUp() override {
        fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
        gm->reset();
        core::routes::clear();
        fen::Director::instance().reset();
        card->Init();
        // These two are static and some tests change them, so they are set again here; otherwise a
        // two-question round or a clock seed would carry over into the next test.
        FrameTestGame::questionsPerRound = 20;
        FrameTestGame::seedsFromClock = false;
        installStandIns();
    }
    void TearDown() override {
        removeStandIns();
        fen::Director::instance().reset();
        core::routes::clear();
        fen::Audio::shared().stopMusic();
    }

    // Turns seconds into whole frames and runs at least one, so a bare tick() is a single frame.
    // Adding 0.5 rounds to the nearest frame: 100 * kFrame gives 100 even if the float product
    // falls just below it, where plain truncation would give 99.
    void tick(float seconds = kFrame) {
        const int n = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < std::max(n, 1); ++i) fen::Director::instance().tick(kFrame);
    }
    // Puts a layer the test has made into a bare scene and runs one frame, so the layer is live
    // before the test calls its steps. The typed pointer comes back and keeps the layer alive
    // after its scene has gone.
    template <class T>
    std::shared_ptr<T> run(std::shared_ptr<T> layer) {
        auto scene = fen::Scene::create();
        scene->addChild(layer);
        fen::Director::instance().runWithScene(scene);
        tick();
        return layer;
    }
    // Starts the game through its own scene and then asks the frame which game is running, since
    // the scene maker does not hand the layer back. One frame of the opening has passed on return.
    std::shared_ptr<FrameTestGame> startTestGame() {
        fen::Director::instance().runWithScene(fen::sceneWith<FrameTestGame>());
        tick();
        auto* frame = games::GameFrame::running();
        EXPECT_NE(frame, nullptr);
        return std::static_pointer_cast<FrameTestGame>(frame->self());
    }
    // Presses and lets go at one point, then runs a frame. The touch is handled before that frame,
    // so a tap on the pause button freezes the round before its timers could move again.
    void tap(fen::Vec2 p) {
        fen::Director::instance().touchBegan({1, p, p, p});
        fen::Director::instance().touchEnded({1, p, p, p});
        tick();
    }
    // True if the exact line was logged since `events` was last cleared; part of a line does not
    // match.
    bool logged(const std::string& line) const {
        return std::find(events.begin(), events.end(), line) != events.end();
    }
};

}  // namespace

TEST_F(GameFrameTest, ARoundStartsWithAnEmptyCardAndItsMusicAndTakesInputOnlyWhileAsking) {
    // A record from an earlier round, put there so that the count of 0 below shows that starting a
    // round empties the card.
    card->addData("left over", "1", "2", 1);
    auto game = startTestGame();
    EXPECT_EQ(card->getTotalRecord(), 0);
    EXPECT_TRUE(logged("music Sounds/Menu_Bg.mp3"));
    EXPECT_EQ(game->phase(), games::Phase::Opening);
    EXPECT_EQ(game->className(), "FrameTestGame");
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "FrameTestGame");

    // The answer buttons are there during the opening but do nothing yet.
    game->optionClicked(0);
    // Tries the second way in: optionClicked calls the game directly, while this goes through the
    // touch dispatcher. Both must leave the card empty.
    tap({200, 170});
    EXPECT_EQ(card->getTotalRecord(), 0);

    tick(FrameTestGame::kOpeningSeconds);
    ASSERT_EQ(game->phase(), games::Phase::Asking);
    auto s = game->state();
    ASSERT_EQ(s.targets.size(), 5u);  // four answers and the pause button
    EXPECT_EQ(s.targets[4].meaning, "pause");
    // The place of the right answer varies, so it is asked for each time. Targets 0 to 3 are the
    // answers in option order, which is why it can index them.
    const int right = game->rightOption();
    EXPECT_EQ(s.targets[static_cast<size_t>(right)].meaning, "answer " + s.expected);
    EXPECT_EQ(s.targets[static_cast<size_t>(right)].caption, s.expected);

    tap(s.targets[static_cast<size_t>(right)].box.center());
    EXPECT_EQ(game->phase(), games::Phase::Feedback);
    ASSERT_EQ(card->getTotalRecord(), 1);
    EXPECT_EQ(std::string(card->getDataAt(0, progress::ReportCardData::FIELD_QUESTION)),
              s.question);
    EXPECT_EQ(std::string(card->getDataAt(0, progress::ReportCardData::FIELD_GIVEN)), s.expected);
    EXPECT_EQ(card->getResult(0), progress::ReportCardData::RESULT_CORRECT);
    EXPECT_EQ(game->score(), 10);

    // Feedback: another tap is not an answer.
    tap(s.targets[static_cast<size_t>((right + 1) % 4)].box.center());
    EXPECT_EQ(card->getTotalRecord(), 1);
    tick(FrameTestGame::kFeedbackSeconds);
    EXPECT_EQ(game->phase(), games::Phase::Asking);
    EXPECT_EQ(game->questionNumber(), 2);

    const int wrong = (game->rightOption() + 1) % 4;
    // The state is read afresh because `s` still describes question 1. Adding 1 modulo 4 picks a
    // wrong neighbour: with the right answer at 3 it taps 0.
    tap(game->state().targets[static_cast<size_t>(wrong)].box.center());
    EXPECT_EQ(card->getResult(1), progress::ReportCardData::RESULT_WRONG);
    EXPECT_EQ(game->chosenAnswers().size(), 2u);
}

TEST_F(GameFrameTest, AFullMeterIsATimeOutWithNoAnswer) {
    auto game = startTestGame();
    tick(FrameTestGame::kOpeningSeconds);
    // 1000 calls of the meter before question 6, one a frame.
    const int started = game->meter().calls();
    // Some meter calls may have happened by now, so only the rest is run: with 1 call done, 998
    // more frames make 999. The next single frame is the call that fills the meter.
    tick(static_cast<float>(999 - started) * kFrame);
    EXPECT_EQ(card->getTotalRecord(), 0);
    EXPECT_EQ(game->meter().calls(), 999);
    tick();
    ASSERT_EQ(card->getTotalRecord(), 1);
    // A time-out still writes a record, with "-" standing where the given answer would be.
    EXPECT_STREQ(card->getDataAt(0, progress::ReportCardData::FIELD_GIVEN), "-");
    EXPECT_STREQ(card->getDataAt(0, progress::ReportCardData::FIELD_RESULT), "TIME OUT");
    EXPECT_EQ(game->phase(), games::Phase::Feedback);
}

TEST_F(GameFrameTest, ARoundHandsOffOnceAndThenTakesNoInputTimersOrPause) {
    // Two questions make the shortest round that can hold one right and one wrong answer.
    FrameTestGame::questionsPerRound = 2;
    gm->setGameID(5);
    auto game = startTestGame();
    tick(FrameTestGame::kOpeningSeconds);
    game->optionClicked(game->rightOption());
    tick(FrameTestGame::kFeedbackSeconds);
    game->optionClicked((game->rightOption() + 1) % 4);
    // Stops one frame short of the end of the last feedback, so the next tick shows that the
    // hand-off comes on exactly that frame and not at the answer itself.
    tick(FrameTestGame::kFeedbackSeconds - kFrame);
    EXPECT_EQ(resultScreens, 0);
    tick();
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(game->phase(), games::Phase::Ended);
    EXPECT_EQ(gm->gameResult, 1);  // one of two right is half: won
    EXPECT_EQ(gm->gameScore, 10);
    EXPECT_EQ(card->getTotalRecord(), 2);
    // The touch handlers are already gone in the frame of the hand-off, though the result scene
    // only shows after the next tick.
    EXPECT_EQ(fen::Director::instance().touchDispatcher().size(), 0u);
    tick();
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "ResultScreen");
    // The report card outlives the game for the result screens.
    EXPECT_EQ(card->getTotalRecord(), 2);
}

TEST_F(GameFrameTest, TheFrameEndsARoundOnceWhateverTheGameCalls) {
    auto game = run(fen::Node::make<ProbeGame>());
    game->beginRound();
    game->setTouchEnabled(true);
    // The handler both counts itself and opens the overlay, so a press that slipped through after
    // the end would show up in handlerCalls and in pauseOverlay().
    game->addPauseButton("Menu/menu_right_arrow.png", "Menu/menu_left_arrow.png", {975, 555}, [&] {
        ++game->handlerCalls;
        game->openPause();
    });
    int ticks = 0;
    // An interval of 0 means once a frame, so `ticks` counts the frames in which the game's timers
    // ran.
    game->schedule(
        "timer", [&](float) { ++ticks; }, 0.0f);
    game->ask();
    tick();
    EXPECT_EQ(ticks, 1);

    // The first call settles the round. The two after it carry other outcomes and scores, so a
    // result of 2 with 70 points proves that they changed nothing.
    game->endRound(games::Outcome::Finished, 70);
    game->endRound(games::Outcome::Won, 99);
    game->endRound(games::Outcome::Lost, 0);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 2);
    EXPECT_EQ(gm->gameScore, 70);
    EXPECT_EQ(game->phase(), games::Phase::Ended);
    game->ask();  // Ended is final
    EXPECT_EQ(game->phase(), games::Phase::Ended);
    EXPECT_FALSE(game->pauseButton()->isEnabled());
    // Both ways to a pause are tried, the button's and the manager's, as either could otherwise
    // lay an overlay over a finished round.
    game->pressPause();
    gm->pauseGame();
    EXPECT_EQ(game->handlerCalls, 0);
    EXPECT_EQ(game->pauseOverlay(), nullptr);
    EXPECT_FALSE(game->isTouchEnabled());
    // The hand-off's scene follows on the next frame; the game's timer never runs again.
    tick();
    EXPECT_EQ(ticks, 1);
}

TEST_F(GameFrameTest, TouchesAndButtonsReachTheGameOnlyWhileAsking) {
    auto game = run(fen::Node::make<ProbeGame>());
    game->beginRound();
    game->setTouchEnabled(true);
    int presses = 0;
    // whileAsking wraps a button's callback in one that drops the call outside the Asking phase.
    // The callback ignores its item, so the test can pass null.
    auto guarded = game->whileAsking([&](fen::MenuItem*) { ++presses; });
    const fen::Vec2 p{500, 300};
    auto& director = fen::Director::instance();

    director.touchBegan({1, p, p, p});  // opening
    director.touchEnded({1, p, p, p});
    guarded(nullptr);
    EXPECT_EQ(game->began, 0);
    EXPECT_EQ(presses, 0);

    game->ask();
    director.touchBegan({1, p, p, p});
    director.touchMoved({1, p, p, p});
    guarded(nullptr);
    EXPECT_EQ(game->began, 1);
    EXPECT_EQ(game->moved, 1);
    EXPECT_EQ(presses, 1);
    // The answer settles mid-drag: no more moves, and the end comes as a cancel.
    game->showFeedback();
    director.touchMoved({1, p, p, p});
    director.touchEnded({1, p, p, p});
    guarded(nullptr);
    EXPECT_EQ(game->moved, 1);
    EXPECT_EQ(game->ended, 0);
    EXPECT_EQ(game->cancelled, 1);
    EXPECT_EQ(presses, 1);

    // A fresh touch after the return to Asking ends normally, so the single `ended` belongs to
    // this touch and not to the one cancelled above.
    game->ask();
    director.touchBegan({1, p, p, p});
    director.touchEnded({1, p, p, p});
    EXPECT_EQ(game->ended, 1);
}

TEST_F(GameFrameTest, PauseLaysOneOverlayAtZ100AndResumeGoesOnWhereItStopped) {
    FrameTestGame::registerAs(5);
    gm->setGameID(5);
    auto game = startTestGame();
    tick(FrameTestGame::kOpeningSeconds);
    tick(100 * kFrame);
    // Read before the tap on the button. The tap runs a frame of its own, and the meter must not
    // count that one either.
    const int callsBefore = game->meter().calls();
    ASSERT_NE(game->pauseButton(), nullptr);
    tap(game->pauseButton()->worldBoundingBox().center());
    ASSERT_NE(game->pauseOverlay(), nullptr);
    EXPECT_EQ(game->pauseOverlay()->zOrder(), 100);
    EXPECT_EQ(game->phase(), games::Phase::Paused);
    EXPECT_EQ(game->state().targets.size(), 0u);  // nothing to answer while paused

    // A second press and the manager's pauseGame open no second overlay.
    tap(game->pauseButton()->worldBoundingBox().center());
    gm->pauseGame();
    EXPECT_EQ(overlays.size(), 1u);
    // Frozen: the meter does not move and answers are not taken.
    tick(60 * kFrame);
    EXPECT_EQ(game->meter().calls(), callsBefore);
    game->optionClicked(game->rightOption());
    EXPECT_EQ(card->getTotalRecord(), 0);

    overlays[0]->resume();
    EXPECT_EQ(game->phase(), games::Phase::Asking);
    // One frame adds exactly one call: the 60 frames spent under the overlay are not made up for
    // after resuming.
    tick();
    EXPECT_EQ(game->meter().calls(), callsBefore + 1);
    // The manager's pauseGame reaches the running game's handler.
    gm->pauseGame();
    EXPECT_EQ(overlays.size(), 2u);
    EXPECT_EQ(game->phase(), games::Phase::Paused);
}

TEST_F(GameFrameTest, APortraitGameTurnsItsLayerAndASystemPauseTurnsTheOverlay) {
    auto game = run(fen::Node::make<ProbeGame>(true));
    game->beginRound();
    EXPECT_EQ(game->rotation(), -90);
    EXPECT_EQ(game->position(), fen::Vec2(1024, 0));
    // A layer point (x, y) shows at (1024 - y, x).
    const fen::Vec2 shown = game->convertToWorldSpace({100, 200});
    EXPECT_NEAR(shown.x, 824, 0.01);
    EXPECT_NEAR(shown.y, 100, 0.01);
    game->openPause();
    EXPECT_EQ(game->pauseOverlay()->rotation(), 0);
    overlays[0]->resume();
    // The flag has to be set before openPause, which places and turns the overlay by it; the first
    // overlay, opened without it, is not turned.
    gm->pausedBySystem = true;
    game->openPause();
    ASSERT_NE(game->pauseOverlay(), nullptr);
    EXPECT_EQ(game->pauseOverlay()->position(), fen::Vec2(725, 512));
    EXPECT_EQ(game->pauseOverlay()->rotation(), -90);
}

TEST_F(GameFrameTest, TearDownComesWithTheSceneChangeAndStopsOnlyItsOwnMusic) {
    {
        auto game = run(fen::Node::make<ProbeGame>());
        game->beginRound();
        game->addPauseButton("Menu/menu_right_arrow.png", "Menu/menu_left_arrow.png", {975, 555},
                             nullptr);
        game->ask();
        game->endRound(games::Outcome::Won, 5);
        EXPECT_EQ(game->removeAllCalls, 0);  // not inside the hand-off
        EXPECT_FALSE(game->children().empty());
        // Cleared after the hand-off so that the music-stop looked for below can only come from
        // the scene change.
        events.clear();
        tick();
        EXPECT_EQ(game->removeAllCalls, 1);
        EXPECT_TRUE(game->children().empty());
        EXPECT_TRUE(logged("music-stop"));
        EXPECT_EQ(game->pauseButton(), nullptr);
        // Its pictures went with the frame after the change.
        EXPECT_FALSE(fen::TextureCache::shared().contains("Menu/menu_right_arrow.png"));
    }
    {
        // Game 6 keeps its pictures, and games 7 and 8 their music, for the next screen.
        auto game = run(fen::Node::make<ProbeGame>(false, true, false));
        game->beginRound();
        game->addPauseButton("Menu/menu_right_arrow.png", "Menu/menu_left_arrow.png", {975, 555},
                             nullptr);
        events.clear();
        game->endRound(games::Outcome::Lost, 0);
        tick();
        EXPECT_EQ(game->removeAllCalls, 1);
        EXPECT_FALSE(logged("music-stop"));
        EXPECT_TRUE(fen::TextureCache::shared().contains("Menu/menu_right_arrow.png"));
        // The picture was kept on purpose, so it is dropped here by hand and does not stay in the
        // shared cache.
        fen::TextureCache::shared().removeUnusedTextures();
    }
    {
        // The next screen started its own music before the game went: it keeps playing.
        auto game = run(fen::Node::make<ProbeGame>());
        game->beginRound();
        auto next = fen::Scene::create();
        // The new scene takes over on the next tick, so the music below starts while the old game
        // is still there. Its teardown must then leave alone music that is no longer its own.
        fen::Director::instance().replaceScene(next);
        fen::Audio::shared().playMusic("Sounds/menu_button.mp3");
        events.clear();
        tick();
        EXPECT_FALSE(logged("music-stop"));
    }
}

TEST_F(GameFrameTest, TheManagerSetsModesFromItsTableAndUnknownModesFallBack) {
    struct Row {
        int game, group, mode;
    } rows[] = {
        {2, 2, 1},
        {2, 4, 2},
        {2, 1, core::GameManager::kNoMode},
        {4, 1, 0},
        {4, 3, 2},
        {4, 2, core::GameManager::kNoMode},
        {6, 2, 1},
        {6, 3, 2},
        {7, 1, 0},
        {7, 4, 2},
        {8, 1, 2},
        {8, 4, 2},
        {1, 2, core::GameManager::kNoMode},
        {3, 1, core::GameManager::kNoMode},
        {5, 4, core::GameManager::kNoMode},
        {9, 1, core::GameManager::kNoMode},
        {2, 5, core::GameManager::kNoMode},
    };
    for (const auto& r : rows)
        EXPECT_EQ(core::GameManager::modeForGroup(r.game, r.group), r.mode)
            << r.game << "/" << r.group;

    // Filled by the mode setter registered below, so it lists each mode the manager passed on, in
    // order.
    std::vector<int> modes;
    games::registerGame(
        2, "FeedMonster_Ingame", [] { return fen::sceneWith<FrameTestGame>(); },
        [&](int mode) { modes.push_back(mode); });
    // The mode is looked up from the group at showGame: group 4 gives mode 2 and group 2 gives
    // mode 1. Group 1 gives kNoMode, for which the setter is not called, so `modes` ends as {2,
    // 1}.
    gm->setGroupArr(4);
    gm->setGameID(2);
    gm->showGame();
    gm->setGroupArr(2);
    gm->showGame();
    gm->setGroupArr(1);  // the group does not hold game 2: the manager sets nothing
    gm->showGame();
    EXPECT_EQ(modes, (std::vector<int>{2, 1}));
    tick();
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "FrameTestGame");

    // A mode in the list is returned as it is and any other gives the last argument: -1 is not in
    // {1, 2} and becomes 1, 7 is not in {0, 2} and becomes 0.
    EXPECT_EQ(games::knownMode(2, {1, 2}, 1), 2);
    EXPECT_EQ(games::knownMode(-1, {1, 2}, 1), 1);
    EXPECT_EQ(games::knownMode(7, {0, 2}, 0), 0);
}

TEST_F(GameFrameTest, ASeededRunRepeatsItsQuestions) {
    FrameTestGame::seedsFromClock = true;
    // With the clock held still, two rounds get the same seed; one second later the seed differs.
    fen::Clock::fix(1704067200.0 + 7);
    // Plays the first three questions of a new round and notes each with the place of its right
    // answer, so that a change in the order of the options counts as a difference too. Option 0 is
    // clicked, right or wrong, just to move on.
    auto questions = [&] {
        std::vector<std::string> out;
        auto game = startTestGame();
        tick(FrameTestGame::kOpeningSeconds);
        for (int i = 0; i < 3; ++i) {
            out.push_back(game->state().question + "|" + std::to_string(game->rightOption()));
            game->optionClicked(0);
            tick(FrameTestGame::kFeedbackSeconds);
        }
        return out;
    };
    const auto first = questions();
    const auto second = questions();
    fen::Clock::fix(1704067200.0 + 8);
    const auto third = questions();
    // The clock is shared by the whole program, so it must run freely again before other tests use
    // it.
    fen::Clock::release();
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    // An empty range gives 0, and randomBetween includes both of its ends.
    EXPECT_EQ(games::randomBelow(0), 0);
    for (int i = 0; i < 50; ++i) {
        const int v = games::randomBetween(3, 5);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 5);
    }
}

TEST_F(GameFrameTest, TheHubsPauseScreenFreezesTheRoundAndExitLeavesWithoutAHandOff) {
    games::setPauseOverlayMaker(nullptr);  // the real overlay
    // EXIT goes to the route named "Menu". SetUp cleared the routes, so the test registers a bare
    // scene under that name.
    core::routes::add("Menu", [] {
        auto s = fen::Scene::create();
        s->setClassName("Menu");
        return s;
    });
    auto game = startTestGame();
    tick(FrameTestGame::kOpeningSeconds);
    game->pauseGame();
    ASSERT_NE(hub::PauseScreen::current(), nullptr);
    EXPECT_EQ(game->pauseOverlay(), hub::PauseScreen::current());
    EXPECT_EQ(game->pauseOverlay()->zOrder(), 100);
    EXPECT_EQ(game->phase(), games::Phase::Paused);
    EXPECT_TRUE(fen::Director::instance().isPaused());
    const auto paused = game->state();
    ASSERT_EQ(paused.targets.size(), 2u);  // the overlay's buttons, nothing of the game
    EXPECT_EQ(paused.targets[0].meaning, "pause overlay: RESUME");
    EXPECT_EQ(paused.targets[1].meaning, "pause overlay: EXIT");
    game->pauseGame();  // one at a time
    // The overlay is still the last child, so the second call laid nothing on top of it.
    EXPECT_EQ(game->children().back().get(), hub::PauseScreen::current());

    hub::PauseScreen::current()->backClicked();
    EXPECT_EQ(game->phase(), games::Phase::Asking);
    EXPECT_FALSE(fen::Director::instance().isPaused());

    // One question is answered before leaving, so that there is a record whose fate after EXIT can
    // be checked.
    game->optionClicked(game->rightOption());
    tick(FrameTestGame::kFeedbackSeconds);
    game->pauseGame();
    ASSERT_NE(hub::PauseScreen::current(), nullptr);
    hub::PauseScreen::current()->exitGame();
    tick();
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "Menu");
    EXPECT_EQ(resultScreens, 0);
    // The test's own pointer keeps the game alive after its scene has gone, which is what lets it
    // see that the children were removed.
    EXPECT_TRUE(game->children().empty());
    EXPECT_EQ(card->getTotalRecord(), 1);  // the abandoned round's records stay until the next
}

}  // namespace fen::games
