/*
 * Plays whole rounds of the game logic without a scene, driving it frame by frame with touches and
 * clock ticks. The fixture seeds a generator, starts a round and offers helpers that build on each
 * other: drag turns a wheel one step, dial sets all four, hold presses the scanner, and answer
 * joins the last two. Events are taken from the round after frames and touches and added up in the
 * fixture, so a test can count records and hand-offs over the whole round. Most tests run once per
 * seed, since the rules must hold for whatever questions are drawn.
 */
#include "games/breakout_wreck/ud_round.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/random.h"

namespace fen::games::breakout_wreck {
namespace {

constexpr fen::Vec2 kScanner{262, 266};

// Boxes of 48 by 96 points around the wheel centres. A drag of 20 points from a centre therefore
// still ends inside the same wheel, 28 points short of its edge.
std::array<fen::Rect, ud::kWheelCount> wheelBoxes() {
    std::array<fen::Rect, ud::kWheelCount> boxes;
    for (int i = 0; i < ud::kWheelCount; ++i)
        boxes[i] = {ud::kWheelCentres[i].x - 24, ud::kWheelCentres[i].y - 48, 48, 96};
    return boxes;
}

struct UDRoundTest : ::testing::TestWithParam<long> {
    std::shared_ptr<fen::Rand48> rand = std::make_shared<fen::Rand48>();
    std::unique_ptr<ud::UDRound> round;
    // Counted rather than flagged, so that a second hand-off after the end of a round would be
    // noticed.
    int handOffs = 0;
    bool won = false;
    std::vector<ud::UDRecord> records;

    void SetUp() override {
        rand->seed(GetParam());
        // The lambda holds its own shared_ptr to the generator, so the round's random source stays
        // valid for as long as the round keeps it.
        auto r = rand;
        round = std::make_unique<ud::UDRound>(
            ud::kModeDivision, [r] { return r->next(); }, wheelBoxes());
        round->start();
    }

    // Takes what the round has reported since the last call and adds it to the totals. Sounds are
    // dropped here, so a test that cares about them must call takeEvents itself.
    void collect() {
        ud::UDEvents e = round->takeEvents();
        for (auto& rec : e.records) records.push_back(rec);
        if (e.handOff) {
            ++handOffs;
            won = e.won;
        }
    }
    void frames(int n) {
        // Collecting after each single frame lets a test pin an event to the exact frame it came
        // on.
        for (int i = 0; i < n; ++i) {
            round->frame();
            collect();
        }
    }
    void drag(int wheel, float dy) {
        const fen::Vec2 c = ud::kWheelCentres[wheel];
        round->touchBegan(c);
        round->touchEnded({c.x, c.y + dy});
        collect();
    }
    // Steps each wheel from where it stands to the wanted character, the short way round.
    void dial(const std::string& text) {
        for (int w = 0; w < ud::kWheelCount; ++w) {
            const int want = text[w] == '.' ? ud::kWheelPoint : text[w] - '0';
            // Loops until the round shows the wanted value, so call it only while the round
            // accepts input; otherwise it would not end. From 0 to 9, up is 9, more than 5, so two
            // downward drags go through the point instead of nine upward ones.
            while (round->wheelValues()[w] != want) {
                const int up = (want - round->wheelValues()[w] + 11) % 11;
                drag(w, up <= 5 ? 20 : -20);
            }
        }
    }
    void hold(int n) {
        round->touchBegan(kScanner);
        frames(n);
        round->touchEnded(kScanner);
        collect();
    }
    std::string rightText() const { return round->question().correctText().substr(0, 4); }
    void answer(bool right) {
        // "9999" is wrong for any division question, as the largest answer is 110 / 10 = 11. The
        // right text is cut to the four wheels, so 11.00 is dialled as "11.0".
        dial(right ? rightText() : "9999");
        hold(ud::kScanHoldFrames);
    }
    // Past the red fade of a wrong answer.
    void fade() { frames(ud::kRedFadeFrames); }
};

TEST_P(UDRoundTest, TwentyRightAnswersScore1200AndWinAfterTheSlide) {
    for (int n = 1; n <= 20; ++n) {
        ASSERT_EQ(round->totalQuestions(), n);
        EXPECT_EQ(round->movingLampPosition(), ud::kProgressPoints[n - 1]);
        EXPECT_EQ(round->litLamps(), n - 1);
        EXPECT_EQ(round->isSplQ(), n % 5 == 0);
        answer(true);
    }
    // Questions 5, 10, 15 and 20 are special and bring 100 each, the other sixteen 50 each: 400 +
    // 800 = 1200.
    EXPECT_EQ(round->score(), 1200);
    EXPECT_EQ(round->scoreText(), "Score 1200");
    EXPECT_EQ(round->phase(), ud::UDPhase::Winning);
    EXPECT_EQ(round->litLamps(), 20);
    EXPECT_FALSE(round->wheelLabelsVisible());
    ASSERT_EQ(records.size(), 20u);
    for (const auto& r : records) EXPECT_EQ(r.result, 0) << r.question;
    // The clock stopped with the twentieth answer: a slow slide cannot time the round out.
    for (int i = 0; i < 400; ++i) round->timerTick();
    frames(ud::kEndingFrames - 1);
    EXPECT_EQ(handOffs, 0);
    EXPECT_GT(round->panelPosition().x, 1400);
    // Input during the slide changes nothing.
    drag(0, 20);
    // The single frame of this hold is the last of the kEndingFrames, so the hand-off arrives
    // here, one frame after the check that found none.
    hold(1);
    EXPECT_EQ(round->wheelValues()[0], 0);
    EXPECT_EQ(handOffs, 1);
    EXPECT_TRUE(won);
    frames(300);
    EXPECT_EQ(handOffs, 1);
    EXPECT_EQ(records.size(), 20u);
}

TEST_P(UDRoundTest, SixthWrongAnswerLosesAfterTheFadeAndTheShake) {
    for (int i = 1; i <= 5; ++i) {
        answer(false);
        EXPECT_EQ(round->phase(), ud::UDPhase::RedFade);
        fade();
        ASSERT_EQ(round->phase(), ud::UDPhase::Asking) << "wrong answer " << i;
    }
    // Five fades have taken 255 of the 256 health steps. The one left is why the sixth wrong
    // answer, and not the fifth, loses the round.
    EXPECT_EQ(round->healthSteps(), 1);
    EXPECT_GT(round->healthBarScale(), 0.0f);
    EXPECT_EQ(round->totalQuestions(), 6);

    answer(false);
    // The first frame of the sixth fade uses up the last step, so the phase changes at once, while
    // the full fade still counts towards the time before the hand-off.
    frames(1);
    EXPECT_EQ(round->phase(), ud::UDPhase::Losing);
    EXPECT_EQ(round->healthSteps(), 0);
    EXPECT_FALSE(round->wheelLabelsVisible());
    // Input during the shake changes nothing.
    drag(2, -20);
    hold(ud::kScanHoldFrames);
    EXPECT_EQ(ud::joinWheels(round->wheelValues()), "9999");
    EXPECT_EQ(records.size(), 6u);
    // 0.85 s of fade, then two seconds of shaking.
    frames(ud::kRedFadeFrames + ud::kEndingFrames - 2 - ud::kScanHoldFrames);
    EXPECT_EQ(handOffs, 0);
    frames(1);
    EXPECT_EQ(handOffs, 1);
    EXPECT_FALSE(won);
    EXPECT_EQ(round->score(), 0);
    frames(200);
    EXPECT_EQ(handOffs, 1);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records.back().result, 1);
    EXPECT_EQ(records.back().given, "9999");
}

TEST_P(UDRoundTest, ASpecialAnswerAddsAHundredAndRefillsTheHealth) {
    answer(false);
    fade();
    answer(false);
    fade();
    // Each fade costs one step a frame: 256 - 2 * 51 = 154. Wrong answers also move the question
    // number on, so two wrong and two right lead to the special fifth.
    EXPECT_EQ(round->healthSteps(), ud::kHealthFull - 2 * ud::kRedFadeFrames);
    answer(true);
    answer(true);
    ASSERT_EQ(round->totalQuestions(), 5);
    EXPECT_TRUE(round->specialLampVisible());
    EXPECT_FALSE(round->movingLampVisible());
    answer(true);
    EXPECT_EQ(round->score(), 200);
    EXPECT_EQ(round->healthSteps(), ud::kHealthFull);
    EXPECT_FALSE(round->specialLampVisible());
    EXPECT_TRUE(round->movingLampVisible());
    EXPECT_EQ(round->resultOpacityGreen(), 255);
}

TEST_P(UDRoundTest, ScannerConfirmsAfterA76FrameHoldOnly) {
    const std::string dialled = rightText();
    dial(dialled);
    // One frame too few. Letting go sets the scan count back to zero, so short holds do not add up
    // to a confirmation.
    hold(ud::kScanHoldFrames - 1);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(round->totalQuestions(), 1);
    EXPECT_EQ(round->scanFrames(), 0);

    // A long hold confirms once: the next question is not judged by the same touch.
    round->touchBegan(kScanner);
    frames(ud::kScanHoldFrames - 1);
    EXPECT_EQ(round->glowOpacity(), 255);
    EXPECT_TRUE(records.empty());
    frames(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].result, 0);
    EXPECT_EQ(records[0].given, dialled);
    // Longer than five full scans (5 * 76 = 380), so a scanner that started again under the same
    // touch would have left more records.
    frames(400);
    round->touchEnded(kScanner);
    collect();
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(round->totalQuestions(), 2);
    EXPECT_EQ(round->glowOpacity(), 0);
}

TEST_P(UDRoundTest, WheelsStepOnlyOnADragOfMoreThanEightPointsThatEndsOnThem) {
    drag(1, 8);
    drag(1, -8);
    EXPECT_EQ(round->wheelValues()[1], 0);
    drag(1, 9);
    EXPECT_EQ(round->wheelValues()[1], 1);
    // Two steps down from 1 pass 0 and stop on the point.
    drag(1, -9);
    drag(1, -9);
    EXPECT_EQ(round->wheelLabel(1), ".");
    // Began on wheel 1, ended on wheel 2: nothing.
    round->touchBegan(ud::kWheelCentres[1]);
    round->touchEnded({ud::kWheelCentres[2].x, ud::kWheelCentres[2].y + 20});
    EXPECT_EQ(round->wheelValues()[1], ud::kWheelPoint);
    EXPECT_EQ(round->wheelValues()[2], 0);
    // The earlier drags had their events collected, so a sound found here could only come from the
    // touch that ended on another wheel.
    auto e = round->takeEvents();
    EXPECT_TRUE(e.sounds.empty());
}

TEST_P(UDRoundTest, WrongAnswerFadesTheRedLampsWhileInputIsIgnored) {
    answer(true);
    EXPECT_EQ(round->resultOpacityGreen(), 255);
    frames(20);
    const std::string shownBefore = round->question().questionText();
    answer(false);
    // Only the latest answer's lamps glow.
    EXPECT_EQ(round->resultOpacityGreen(), 0);
    // Drops the record of the right answer, leaving the wrong one at index 0.
    records.erase(records.begin());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].question, shownBefore);
    EXPECT_EQ(round->resultOpacityRed(), 255);
    frames(10);
    EXPECT_EQ(round->movingLampOpacity(), 255);
    drag(0, 20);
    hold(30);
    EXPECT_EQ(ud::joinWheels(round->wheelValues()), "9999");
    EXPECT_EQ(round->scanFrames(), 0);
    EXPECT_EQ(records.size(), 1u);
    // With the 10 frames and the 30 of the hold, this makes 50 of the 51 fade frames. Red loses 5
    // a frame, so 255 - 50 * 5 = 5 is left, and the next frame opens question 3.
    frames(ud::kRedFadeFrames - 41);
    EXPECT_EQ(round->totalQuestions(), 2);
    EXPECT_EQ(round->resultOpacityRed(), 5);
    frames(1);
    EXPECT_EQ(round->phase(), ud::UDPhase::Asking);
    EXPECT_EQ(round->totalQuestions(), 3);
    EXPECT_EQ(round->panelPosition(), ud::kPanelCentre);
}

TEST_P(UDRoundTest, The301stTickTimesTheRoundOut) {
    answer(true);
    // After 300 ticks the bar is empty but the round still runs; only the tick after that ends it.
    for (int i = 0; i < ud::kTimerTicks; ++i) round->timerTick();
    EXPECT_EQ(round->timeBarScaleY(), 0.0f);
    frames(1);
    EXPECT_EQ(round->phase(), ud::UDPhase::Asking);
    round->timerTick();
    EXPECT_EQ(round->phase(), ud::UDPhase::TimedOut);
    // Ticks are not followed by a collect, so this hold also picks up the hand-off, besides
    // showing that a scan after the timeout adds no record.
    hold(ud::kScanHoldFrames);
    EXPECT_EQ(handOffs, 1);
    EXPECT_FALSE(won);
    EXPECT_EQ(round->score(), 50);
    // No record for the question the clock ran out on.
    EXPECT_EQ(records.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UDRoundTest, ::testing::Values(1, 7, 2026));

TEST(UDRound, HealthAndTimeCountWholeSteps) {
    // Five fades leave one step; the bar reads almost empty but not empty.
    EXPECT_EQ(ud::kHealthFull - 5 * ud::kRedFadeFrames, 1);
    EXPECT_EQ(ud::kRedFadeFrames, 51);
    fen::Rand48 rand;
    rand.seed(5);
    ud::UDRound round(
        ud::kModeDivision, [&] { return rand.next(); }, wheelBoxes());
    round.start();
    // Half of the 300 ticks. The health bar stays full because ticks alone do not drain it.
    for (int i = 0; i < 150; ++i) round.timerTick();
    EXPECT_EQ(round.timeBarScaleY(), 0.5f);
    EXPECT_EQ(round.healthBarScale(), 1.0f);
}

}  // namespace

}  // namespace fen::games::breakout_wreck
