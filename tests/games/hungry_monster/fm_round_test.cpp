/*
 * Plays whole rounds of FMRound without any scene, stepping it one sixtieth of a second at a time
 * and collecting the sounds, records and hand-offs it asks for. A turn goes from Question through
 * Waking and Running to Eating, then back to Question or on to Won; a run that is not stopped in
 * time ends in Lost. The tests pin exact frame counts, so a change in the order of work inside a
 * frame shows up here as an off-by-one.
 */
#include "games/hungry_monster/fm_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/random.h"

namespace fen::games::hungry_monster::fm {
namespace {

constexpr double kFrame = 1.0 / 60;

// Wraps a round together with the events taken from it so far. Helpers that advance or act on the
// round call take() afterwards; a test that calls round.choose() itself has to do so too before it
// looks at seen.
struct Round {
    FMRound round;
    FMEvents seen;  // everything asked for so far
    int handOffs = 0;

    // The generator is seeded before start(), so the opening draws follow the seed. The take()
    // afterwards collects the opening sounds.
    explicit Round(int mode, long seed = 5) : round(mode, [] { return fen::lrand48(); }) {
        fen::srand48(seed);
        round.start();
        take();
    }
    // Relies on takeEvents() handing over each event once; otherwise the counts would grow with
    // every frame. The won flag is copied just when a hand-off comes, so later batches cannot
    // overwrite it.
    void take() {
        FMEvents e = round.takeEvents();
        seen.sounds.insert(seen.sounds.end(), e.sounds.begin(), e.sounds.end());
        seen.records.insert(seen.records.end(), e.records.begin(), e.records.end());
        if (e.handOff) {
            ++handOffs;
            seen.won = e.won;
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            round.frame(kFrame);
            take();
        }
    }
    // The sounds are C strings, so they are compared as std::string; == on the pointers would
    // compare addresses.
    int count(const char* sound) const {
        return static_cast<int>(
            std::count_if(seen.sounds.begin(), seen.sounds.end(),
                          [&](const char* s) { return std::string(s) == sound; }));
    }
    // Returns the number of frames stepped, 0 if the phase already holds. It also stops at the
    // limit or when the round ends, so the caller must check the phase if it matters.
    int until(FMPhase phase, int limit = 2000) {
        int n = 0;
        while (round.phase() != phase && n < limit && !round.ended()) {
            frames(1);
            ++n;
        }
        return n;
    }
    // The slot after the right one, wrapping round: 3 gives 4, and 4 gives 4 % 4 + 1 = 1.
    int wrongSlot() const { return round.question().correctRanOpt % 4 + 1; }
    void feed() {
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_EQ(round.phase(), FMPhase::Running);
        ASSERT_TRUE(round.tap(round.monsterBox().center()));
        take();
    }
    // Answers (right or wrong), waits for the run and feeds at once, through to the next turn.
    void turn(bool right) {
        ASSERT_TRUE(round.choose(right ? round.question().correctRanOpt : wrongSlot()));
        take();
        until(FMPhase::Running);
        feed();
        // After the last turn no question follows, and until() stops because the round has ended.
        until(FMPhase::Question);
    }
};

TEST(FMRound, ATurnWakesRunsFeedsAndEats) {
    Round r(kModeDivision);
    EXPECT_EQ(r.round.questionCount(), 1);
    EXPECT_FLOAT_EQ(r.round.monsterSpeed(), 1.3f);
    // The first question already takes the ladder one step down. Steps of 30 over 20 questions
    // make up the 600 checked at the end of a won round.
    EXPECT_EQ(r.round.ladderTargetY(), 868);
    EXPECT_EQ(r.count(kSoundSnore), 1);
    EXPECT_EQ(r.count(kSoundLadder), 1);
    EXPECT_GE(r.round.sleepStartFrame(), 4);
    EXPECT_LE(r.round.sleepStartFrame(), 15);
    EXPECT_EQ(r.round.monsterFrame(), r.round.sleepStartFrame());
    // One sleep cycle of 16 frames at 0.08 s, a snore at each.
    r.frames(77);
    // 16 x 0.08 s is 1.28 s or 76.8 frames, so the 77th frame completes the cycle, whichever frame
    // the sleep began on.
    EXPECT_EQ(r.count(kSoundSnore), 2);
    EXPECT_EQ(r.round.ladderPosition().y, 868);  // slid down its step

    // Taps do nothing while the monster sleeps.
    EXPECT_FALSE(r.round.tap(r.round.monsterBox().center()));
    ASSERT_TRUE(r.round.choose(r.round.question().correctRanOpt));
    r.take();
    EXPECT_FALSE(r.round.choose(1));  // settled once
    EXPECT_EQ(r.round.phase(), FMPhase::Waking);
    EXPECT_EQ(r.count(kSoundScared), 1);
    EXPECT_EQ(r.count(kSoundButton), 1);
    ASSERT_EQ(r.seen.records.size(), 1u);
    // In a record 0 stands for a right answer and 1 for a wrong one.
    EXPECT_EQ(r.seen.records[0].result, 0);
    EXPECT_EQ(r.seen.records[0].given, r.round.question().answerText);
    // The meter has to stop with the answer, or it could still run out on a settled question.
    EXPECT_FALSE(r.round.meter().isRunning());

    // 11 frames of 0.08 s: the run starts on the 53rd frame (0.88 s).
    EXPECT_EQ(r.until(FMPhase::Running), 53);
    EXPECT_EQ(r.count(kSoundRun), 1);
    r.frames(10);
    // The speed is a distance per frame, not per second. The frame that enters Running does not
    // move the monster yet, so ten frames give exactly ten steps.
    EXPECT_FLOAT_EQ(r.round.monsterPosition().x, kMonsterHome.x - 10 * 1.3f);
    EXPECT_EQ(r.round.monsterPosition().y, kMonsterHome.y);
    EXPECT_FALSE(r.round.tap({500, 500}));  // beside the monster
    const fen::Vec2 fedAt = r.round.monsterPosition();
    r.feed();
    EXPECT_EQ(r.round.phase(), FMPhase::Eating);
    EXPECT_EQ(r.count(kSoundFish), 1);
    EXPECT_EQ(r.count(kSoundEat), 1);
    EXPECT_TRUE(r.round.fishVisible());
    const fen::Vec2 start{kBoyPoint.x + 55, kBoyPoint.y};
    EXPECT_EQ(r.round.fishPosition(), start);
    // The arc: t steps 0.015 a frame; it lands at (monster x - 70, y + 90) and is gone.
    r.frames(66);
    // 66 steps of 0.015 reach 0.99, still short of 1; the 67th reaches 1.005 and ends the flight.
    EXPECT_TRUE(r.round.fishVisible());
    r.frames(1);
    EXPECT_FALSE(r.round.fishVisible());
    // The tolerance of 12 leaves room for the last step not falling exactly on the end of the arc.
    EXPECT_NEAR(r.round.fishPosition().x, fedAt.x - 70, 12);
    EXPECT_NEAR(r.round.fishPosition().y, fedAt.y + 90, 12);
    EXPECT_EQ(r.round.monsterPosition(), fedAt);  // stopped where it was fed
    // 1.92 s of eating, then home, 50 points and the next question.
    EXPECT_EQ(r.until(FMPhase::Question), 116 - 67);
    // 1.92 s is 115.2 frames, so eating ends on the 116th, and 67 of those had already passed.
    EXPECT_EQ(r.round.monsterPosition(), kMonsterHome);
    EXPECT_EQ(r.round.score(), 50);
    EXPECT_EQ(r.round.scoreText(), "SCORE: 50");
    EXPECT_EQ(r.count(kSoundCorrect), 1);
    EXPECT_EQ(r.round.questionCount(), 2);
    EXPECT_FLOAT_EQ(r.round.monsterSpeed(), 1.6f);
}

TEST(FMRound, AWrongAnswerLeavesTheMonsterWhereItWasFed) {
    Round r(kModeSubtraction);
    ASSERT_TRUE(r.round.choose(r.wrongSlot()));
    r.take();
    ASSERT_EQ(r.seen.records.size(), 1u);
    EXPECT_EQ(r.seen.records[0].result, 1);
    EXPECT_EQ(r.seen.records[0].given, r.round.question().label(r.wrongSlot()));
    r.until(FMPhase::Running);
    // 100 frames at 1.3 carry the monster 130 to the left, so staying put can be told apart from
    // going home.
    r.frames(100);
    const fen::Vec2 fedAt = r.round.monsterPosition();
    r.feed();
    r.until(FMPhase::Question);
    EXPECT_EQ(r.round.monsterPosition(), fedAt);
    EXPECT_EQ(r.round.score(), 0);
    EXPECT_EQ(r.count(kSoundWrong), 1);
    // The next run starts from there.
    r.round.choose(1);
    r.take();
    r.until(FMPhase::Running);
    r.frames(1);
    EXPECT_FLOAT_EQ(r.round.monsterPosition().x, fedAt.x - 1.6f);
}

TEST(FMRound, TheMeterRunsOutAtItsThreeRates) {
    Round r(kModeDivision, 9);
    // Questions 1-5 fill in 1000 frames, 6-15 in 500, 16-20 in 250; a time-out is a wrong
    // answer "-" and still wakes the monster.
    for (int q = 1; q <= 20; ++q) {
        ASSERT_EQ(r.round.questionCount(), q);
        // The counts are one full meter divided by the rate: 1 / 0.001, 1 / 0.002 and 1 / 0.004.
        const int expected = q < 6 ? 1000 : q < 16 ? 500 : 250;
        EXPECT_FLOAT_EQ(r.round.meter().rate(), q < 6 ? 0.001f : q < 16 ? 0.002f : 0.004f);
        // Stopping one frame short and then adding one proves that the time-out comes neither
        // early nor late.
        r.frames(expected - 1);
        ASSERT_EQ(r.round.phase(), FMPhase::Question) << "question " << q;
        r.frames(1);
        ASSERT_EQ(r.round.phase(), FMPhase::Waking) << "question " << q;
        EXPECT_EQ(r.seen.records.back().given, "-");
        EXPECT_EQ(r.seen.records.back().result, 1);
        r.until(FMPhase::Running);
        // Feeding as soon as the run starts means the monster gains no ground, so even twenty
        // wrong answers in a row do not bring it to the girl.
        r.feed();
        r.until(FMPhase::Question);
    }
    EXPECT_EQ(r.handOffs, 1);
    EXPECT_TRUE(r.seen.won);
    EXPECT_EQ(r.seen.records.size(), 20u);
}

TEST(FMRound, TwentyTurnsWinWhateverTheCountOfRightAnswers) {
    for (int right : {20, 13, 0}) {
        // Odd counts play subtraction and even ones division, each with its own seed.
        Round r(right % 2 ? kModeSubtraction : kModeDivision, right + 1);
        // The right answers come first: with 13, turns 0 to 12 are right and the other seven
        // wrong, for 650 points.
        for (int t = 0; t < 20 && !r.round.ended(); ++t) r.turn(t < right);
        EXPECT_EQ(r.round.phase(), FMPhase::Won);
        EXPECT_EQ(r.handOffs, 1);
        EXPECT_TRUE(r.seen.won);
        EXPECT_EQ(r.round.score(), 50 * right);
        EXPECT_EQ(r.seen.records.size(), 20u);
        EXPECT_EQ(r.round.ladderTargetY(), kLadderStart.y - 600);
        EXPECT_FALSE(r.round.choose(1));
        r.frames(300);
        EXPECT_EQ(r.handOffs, 1);
    }
}

TEST(FMRound, TheMonsterReachingTheGirlLosesOnceAndStopsEverything) {
    Round r(kModeDivision);
    r.round.choose(r.wrongSlot());
    r.take();
    r.until(FMPhase::Running);
    // At 1.3 a frame from 951.4 to below 105.45 + 95 - 40.
    const int frames = r.until(FMPhase::Lost);
    // The way is 951.4 - 160.45 = 790.95, and divided by 1.3 that is 608.4, so about 609 frames.
    // One frame either way allows for float rounding.
    EXPECT_NEAR(frames, std::ceil((kMonsterHome.x - r.round.girlReachX()) / 1.3f), 1);
    EXPECT_LT(r.round.monsterPosition().x, r.round.girlReachX());
    EXPECT_EQ(r.handOffs, 1);
    EXPECT_FALSE(r.seen.won);
    const fen::Vec2 at = r.round.monsterPosition();
    // The tap hits the monster exactly, but a lost round no longer accepts food.
    EXPECT_FALSE(r.round.tap(at));
    r.frames(200);
    EXPECT_EQ(r.round.monsterPosition(), at);
    EXPECT_EQ(r.handOffs, 1);
    EXPECT_EQ(r.seen.records.size(), 1u);
}

TEST(FMRound, ATimeOutAndATapInTheSameFrameSettleOnce) {
    Round r(kModeDivision);
    // One frame short of the 1000 that fill the meter on the first question.
    r.frames(999);
    // The tap comes first: the meter's last call finds the question settled.
    ASSERT_TRUE(r.round.choose(r.round.question().correctRanOpt));
    r.frames(1);
    EXPECT_EQ(r.seen.records.size(), 1u);
    EXPECT_EQ(r.seen.records[0].result, 0);
    EXPECT_EQ(r.count(kSoundScared), 1);
    r.until(FMPhase::Running);
    // A second settling would have woken the monster again and doubled this sound.
    EXPECT_EQ(r.count(kSoundRun), 1);
    // The meter first: a later tap is too late.
    r.feed();
    r.until(FMPhase::Question);
    r.frames(1000);
    // Even the right slot is refused, since the time-out has already settled the question.
    EXPECT_FALSE(r.round.choose(r.round.question().correctRanOpt));
    EXPECT_EQ(r.seen.records.size(), 2u);
    EXPECT_EQ(r.seen.records[1].given, "-");
}

}  // namespace
}  // namespace fen::games::hungry_monster::fm
