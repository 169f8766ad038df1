/*
 * Runs the real scene under the director and checks that what is on screen follows the round
 * behind it. Touches go in through the director at scene positions, ticks move the scene on, and
 * the results are read from labels, sprites, the report card, the logged sounds and the game
 * manager. Dialling reads the round's wheel values to decide the next swipe, so input, logic and
 * display are tested as one chain. The last test uses no fixture and creates scenes directly, to
 * check how the static game mode picks the kind of question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/scene_routes.h"
#include "game_scene_test.h"
#include "games/breakout_wreck/ud_ingame_scene.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/director/director.h"
#include "platform/input/touch.h"
#include "platform/render/sprite.h"
#include "platform/render/surface.h"
#include "platform/resource/files.h"
#include "platform/text/label.h"
#include "platform/ui/menu_item.h"
#include "progress/report_card_data.h"

namespace fen::games::breakout_wreck {
namespace {

constexpr fen::Vec2 kScanner{262, 266};

struct UDSceneTest : test::GameSceneTest<UDIngameScene> {
    void SetUp() override {
        GameSceneTest::SetUp();
        // Seeded before the launch, so that draws made while the scene is being set up repeat from
        // run to run.
        fen::srand48(11);
        launch();
    }

    // Each press gets a new touch id, and up() reuses the latest one. The two must be called in
    // pairs, or a release would carry the id of an earlier touch.
    void down(fen::Vec2 p) { fen::Director::instance().touchBegan({++touchId, p, p, p}); }
    void up(fen::Vec2 from, fen::Vec2 p) {
        fen::Director::instance().touchEnded({touchId, p, from, from});
    }
    // A swipe on a wheel, as a finger does it: down, up 20 points higher or lower.
    void swipe(int wheel, bool upwards) {
        // The centre is taken from the sprite on screen rather than from kWheelCentres, so the
        // swipe lands where the wheel really is.
        const fen::Vec2 c = game->wheel(wheel)->worldBoundingBox().center();
        const fen::Vec2 to{c.x, c.y + (upwards ? 20.0f : -20.0f)};
        down(c);
        // A tick after the press and one after the release make a swipe cost two frames, which
        // counts in tests that follow the frame number.
        tick();
        up(c, to);
        tick();
    }
    void dial(const std::string& text) {
        for (int w = 0; w < ud::kWheelCount; ++w) {
            const int want = text[w] == '.' ? ud::kWheelPoint : text[w] - '0';
            // Ends only when the round takes the swipes, so do not call it while paused, during a
            // fade or after the last answer.
            while (game->round().wheelValues()[w] != want) {
                const int steps = (want - game->round().wheelValues()[w] + 11) % 11;
                swipe(w, steps <= 5);
            }
        }
    }
    void hold(int frames) {
        down(kScanner);
        tick(frames);
        up(kScanner, kScanner);
        // One more frame runs after the release: a hold of 76 that confirms an answer returns with
        // the feedback already a frame old.
        tick();
    }
    std::string rightText() const { return game->round().question().correctText().substr(0, 4); }
};

TEST_F(UDSceneTest, TheScreenIsBuiltWhereThePanelHasItsPlaces) {
    shot("ud_opening.png");
    EXPECT_EQ(count("music Sounds/Unlocking_Door/UD_bg.mp3"), 1);
    EXPECT_EQ(game->phase(), games::Phase::Asking);
    EXPECT_EQ(card->getTotalRecord(), 0);
    EXPECT_EQ(game->panel()->position(), (fen::Vec2{512, 300}));
    const ud::UDQuestion& q = game->round().question();
    for (int i = 0; i < ud::kDividendCells; ++i)
        EXPECT_EQ(game->cell(i)->getString(), ud::dividendCell(q, i));
    EXPECT_EQ(game->cell(0)->position(), (fen::Vec2{593, 346}));
    EXPECT_EQ(game->cell(3)->position(), (fen::Vec2{751, 348}));
    EXPECT_EQ(game->divisorLabel()->getString(), q.str2);
    EXPECT_EQ(game->divisorLabel()->fontName(), UDIngameScene::kDigitFont);
    EXPECT_EQ(game->scoreLabel()->getString(), "Score 0");
    for (int i = 0; i < ud::kWheelCount; ++i) {
        EXPECT_EQ(game->wheelLabel(i)->getString(), "0");
        EXPECT_EQ(game->wheelLabel(i)->fontSize(), 20);
        EXPECT_EQ(game->wheel(i)->position(), ud::kWheelCentres[i]);
        // The wheel sprites are fully transparent; the digits come from the labels. The sprites
        // still matter for their boxes, which swipe() aims at.
        EXPECT_EQ(game->wheel(i)->opacity(), 0);
    }
    for (int i = 0; i < ud::kQuestionsPerRound; ++i)
        EXPECT_FALSE(game->progressLamp(i)->isVisible());
    EXPECT_EQ(game->movingLamp()->position(), ud::kProgressPoints[0]);
    EXPECT_FALSE(game->specialLamp()->isVisible());
    // Anchored at the middle of its lower edge, so a smaller vertical scale lowers the top of the
    // bar and leaves its foot in place.
    EXPECT_EQ(game->timerBar()->anchorPoint(), (fen::Vec2{0.5f, 0}));
    EXPECT_EQ(game->timerBar()->position(), (fen::Vec2{879, 135}));
    EXPECT_EQ(game->healthBar()->position(), (fen::Vec2{844, 164}));
    EXPECT_EQ(game->pauseButton()->worldBoundingBox().center(), (fen::Vec2{42, 558}));

    // The reported state must agree with the screen, because automatic players find the question,
    // the answer and the touch targets there.
    const games::GameState s = game->state();
    EXPECT_EQ(s.question, q.questionText());
    EXPECT_EQ(s.expected, q.correctText());
    ASSERT_EQ(s.targets.size(), 6u);  // four wheels, the scanner, the pause button
    EXPECT_EQ(s.targets[0].caption, "0");
    EXPECT_EQ(s.targets[0].box.center(), ud::kWheelCentres[0]);
}

TEST_F(UDSceneTest, ARightAnswerDialledAndScannedByTouchIsRecordedAndScored) {
    const std::string question = game->round().question().questionText();
    const std::string text = rightText();
    // Down from 0 shows the point, and the swipe up below brings back 0. These two alone account
    // for the two button sounds expected further on, whatever text is dialled.
    swipe(1, false);
    EXPECT_EQ(game->wheelLabel(1)->getString(), ".");
    shot("ud_wheel_point.png");
    swipe(1, true);
    dial(text);
    shot("ud_dialled.png");
    EXPECT_GE(count("effect Sounds/Unlocking_Door/UD_button.mp3"), 2);
    for (int i = 0; i < ud::kWheelCount; ++i)
        EXPECT_EQ(game->wheelLabel(i)->getString(), text.substr(i, 1));

    // Seventy-five frames of holding confirm nothing.
    down(kScanner);
    tick(40);
    EXPECT_EQ(game->glowLine()->opacity(), 255);
    shot("ud_scanning.png");
    // 40 + 35 = 75 frames with the finger down. The tick after the release must not count as the
    // 76th.
    tick(ud::kScanHoldFrames - 1 - 40);
    up(kScanner, kScanner);
    tick();
    EXPECT_EQ(card->getTotalRecord(), 0);
    EXPECT_EQ(game->glowLine()->opacity(), 0);
    EXPECT_EQ(count("effect Sounds/Unlocking_Door/UD_scan.mp3"), 1);

    down(kScanner);
    tick(ud::kScanHoldFrames);
    // The record is there while the finger is still down: the hold confirms by its length, not by
    // the release.
    ASSERT_EQ(card->getTotalRecord(), 1);
    shot("ud_right.png");
    up(kScanner, kScanner);
    tick();
    EXPECT_EQ(std::string(card->getDataAt(0, progress::ReportCardData::FIELD_QUESTION)), question);
    EXPECT_EQ(std::string(card->getDataAt(0, progress::ReportCardData::FIELD_GIVEN)), text);
    EXPECT_EQ(card->getResult(0), 0);
    EXPECT_EQ(game->scoreLabel()->getString(), "Score 50");
    EXPECT_EQ(count("effect Sounds/Unlocking_Door/UD_correct.mp3"), 1);
    // The lamp has already begun to fade during the tick after the release, so the check allows
    // less than 255.
    EXPECT_GT(game->resultLamp(true, 0)->opacity(), 200);
    EXPECT_TRUE(game->progressLamp(0)->isVisible());
    EXPECT_EQ(game->movingLamp()->position(), ud::kProgressPoints[1]);
    EXPECT_EQ(UDIngameScene::UD_totalQuestions, 2);
    // The wheels return to 0 for the next question, so each answer is dialled from the same start.
    EXPECT_EQ(game->wheelLabel(0)->getString(), "0");
}

TEST_F(UDSceneTest, PauseAndResumeLeaveEveryTimerAndLampWhereItWas) {
    dial("9999");
    hold(ud::kScanHoldFrames);
    // With the extra tick in hold(), the pause comes some eleven frames into the 51-frame fade,
    // while lamp, panel and health are still changing.
    tick(10);
    ASSERT_EQ(game->phase(), games::Phase::Feedback);
    shot("ud_wrong.png");
    // Values caught in mid-change: if one timer or animation went on during the pause, at least
    // one of them would differ afterwards.
    const int red = game->resultLamp(false, 0)->opacity();
    const fen::Vec2 panel = game->panel()->position();
    const float health = game->healthBar()->scaleY();
    const int frames = game->round().frameCount();
    const int ticks = game->round().timerTicks();
    const int blink = game->movingLamp()->opacity();

    const int clicks = count("effect Sounds/Unlocking_Door/UD_button.mp3");
    game->pressPause();
    EXPECT_EQ(count("effect Sounds/Unlocking_Door/UD_button.mp3"), clicks + 1);
    ASSERT_EQ(overlays.size(), 1u);
    // Far longer than the rest of the fade, so anything still running would have finished and
    // shown up.
    tick(600);
    // Touches while paused do nothing either.
    swipe(0, true);
    EXPECT_EQ(game->resultLamp(false, 0)->opacity(), red);
    EXPECT_EQ(game->panel()->position(), panel);
    EXPECT_EQ(game->healthBar()->scaleY(), health);
    EXPECT_EQ(game->round().frameCount(), frames);
    EXPECT_EQ(game->round().timerTicks(), ticks);
    EXPECT_EQ(game->movingLamp()->opacity(), blink);

    overlays[0]->resume();
    // About 40 frames of the fade remain, so 60 are enough to reach the next question.
    tick(60);
    EXPECT_EQ(game->round().frameCount(), frames + 60);
    EXPECT_EQ(game->round().totalQuestions(), 2);
    EXPECT_EQ(game->phase(), games::Phase::Asking);
    EXPECT_EQ(game->resultLamp(false, 0)->opacity(), 0);
    // One full fade leaves 205 of 256 health steps, a scale of about 0.801. The pause must not
    // have cut the loss short.
    EXPECT_LT(game->healthBar()->scaleY(), 0.81f);
}

TEST_F(UDSceneTest, TwentyRightAnswersHandOffOneWinWith1200AfterTheSlide) {
    for (int n = 1; n <= 20; ++n) {
        dial(rightText());
        // Taken after dialling but before the scan, while the special fifth question is still
        // open.
        if (n == 5) shot("ud_special.png");
        hold(ud::kScanHoldFrames);
    }
    EXPECT_EQ(card->getTotalRecord(), 20);
    // The closing slide is reported as Feedback too; the scene has no separate phase for it here.
    EXPECT_EQ(game->phase(), games::Phase::Feedback);
    EXPECT_FALSE(game->scoreLabel()->isVisible());
    tick(60);
    shot("ud_slide.png");
    swipe(2, true);
    // One tick from the last hold, 60, two from the swipe and these 60 make 123 frames, just past
    // the 120 of the slide.
    tick(60);
    EXPECT_EQ(resultScreens, 1);
    EXPECT_EQ(gm->gameResult, 1);
    EXPECT_EQ(gm->gameScore, 1200);
    // Gives the director a few frames to bring in the result screen; the counts below show that
    // the hand-off is not repeated meanwhile.
    tick(5);
    EXPECT_EQ(fen::Director::instance().runningScene()->className(), "ResultScreen");
    EXPECT_EQ(count("music-stop"), 1);
    EXPECT_EQ(card->getTotalRecord(), 20);
    EXPECT_EQ(resultScreens, 1);
}

}  // namespace

namespace {

// The mode static is read when a round starts and stays set for later rounds.
TEST(UDSceneModes, SumModeShowsWholeNumbersAndAnUnknownModePlaysDivision) {
    fen::Files::shared().setRoot(FENNORA_TEST_RESOURCE_DIR);
    fen::Director::instance().reset();
    fen::srand48(3);
    UDIngameScene::SetGameMode(ud::kModeSum);
    auto sum = UDIngameScene::create();
    EXPECT_EQ(sum->round().question().mode, ud::kModeSum);
    // Sum operands are padded to four characters, as in " 3.0", so the first cell holds a space
    // and the third the point.
    EXPECT_EQ(sum->cell(0)->getString(), " ");
    EXPECT_EQ(sum->cell(2)->getString(), ".");
    EXPECT_EQ(sum->divisorLabel()->getString().size(), 4u);
    // A mode that is not known falls back to division instead of failing.
    UDIngameScene::SetGameMode(-1);
    EXPECT_EQ(UDIngameScene::create()->round().question().mode, ud::kModeDivision);
    // The static outlives this test, so division is set again for scenes created later in the same
    // process.
    UDIngameScene::SetGameMode(ud::kModeDivision);
    fen::Director::instance().reset();
    fen::Audio::shared().stopMusic();
}

}  // namespace

}  // namespace fen::games::breakout_wreck
