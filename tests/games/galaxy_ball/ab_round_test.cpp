/*
 * Plays a baseball quiz round frame by frame without a scene, checking its score, timing, records
 * and sounds. The fixture feeds the round from a seeded generator and empties its events after
 * each frame, so records, sounds and hand-offs pile up in the fixture for the tests to read. Some
 * tests play to the end with a rule that picks right, wrong or no answer for a pitch; others step
 * exact numbers of frames and look at the state on either side of a change.
 */
#include "games/galaxy_ball/ab_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/random.h"

namespace fen::games::galaxy_ball {
namespace {

// None makes no choice, which leaves the pitch to be settled when the meter fills.
enum class Play { Right, Wrong, None };

// The parameter is the random seed. Expected results must therefore hold for whatever questions a
// seed draws, and the tests read the right slot from the round instead of naming one.
struct ABRoundTest : ::testing::TestWithParam<long> {
    std::shared_ptr<fen::Rand48> rand = std::make_shared<fen::Rand48>();
    std::unique_ptr<ab::ABRound> round;
    // Counted instead of flagged, so that a second hand-off would show up.
    int handOffs = 0;
    // Has a meaning once handOffs is above zero; until then false just means that nothing was
    // reported.
    bool won = false;
    int frames = 0;
    std::vector<ab::ABRecord> records;
    std::vector<std::string> sounds;

    void SetUp() override {
        rand->seed(GetParam());
        auto r = rand;
        // The lambda keeps its own shared_ptr, so the generator lives as long as the source held
        // by the round.
        round = std::make_unique<ab::ABRound>([r] { return r->next(); });
    }
    // Takes what the round has queued and adds it to the fixture's lists. Call it after a choose()
    // whose record is to be checked before the next tick.
    void collect() {
        ab::ABEvents e = round->takeEvents();
        for (auto& rec : e.records) records.push_back(rec);
        for (const char* s : e.sounds) sounds.emplace_back(s);
        if (e.handOff) {
            ++handOffs;
            won = e.won;
        }
    }
    // Collects after each single frame, so sounds.back() is the latest sound up to the frame just
    // run.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            round->frame();
            ++frames;
            collect();
        }
    }
    void untilAsking() {
        // Runs no frame if a question is already open, so calling it twice does not skip one. It
        // also returns when the round has ended, or after 2000 frames, so a stuck round fails in
        // the checks instead of hanging.
        for (int guard = 0; guard < 2000 && !round->asking() && round->stage() != ab::Stage::Ended;
             ++guard)
            tick();
    }
    // Slots run from 1 to 4, and this is the one after the right slot, wrapping round: 2 gives 3,
    // and 4 gives 4 % 4 + 1 = 1.
    int wrongSlot() const { return round->question().correctIndex % 4 + 1; }
    void answer(Play how) {
        untilAsking();
        // Choosing takes no frame of its own, so frame counts that follow a right or wrong
        // answer() start from the choice.
        if (how == Play::Right) round->choose(round->question().correctIndex);
        if (how == Play::Wrong) round->choose(wrongSlot());
        collect();
        if (how == Play::None) tick();
    }
    // Plays until the round hands off, every pitch as `how(pitch)` says.
    template <class F>
    void playOut(F how) {
        for (int guard = 0; guard < 40000 && round->stage() != ab::Stage::Ended; ++guard) {
            if (round->asking() && !round->isAnswered()) {
                // With Play::None the question stays open and the rule is asked again on the next
                // frame, so it should depend on the pitch number alone.
                const Play p = how(round->pitchCount());
                if (p == Play::Right) round->choose(round->question().correctIndex);
                if (p == Play::Wrong) round->choose(wrongSlot());
                collect();
            }
            tick();
        }
    }
};

TEST_P(ABRoundTest, AllRightWinsWith1250AndTwentyRecordsAndTheWinSound) {
    // Walk-in: 36 frames, nothing asked; the first question comes with the boy.
    tick(35);
    EXPECT_EQ(round->stage(), ab::Stage::WalkIn);
    EXPECT_FALSE(round->fieldReady());
    tick();
    EXPECT_TRUE(round->asking());
    EXPECT_EQ(round->alienPosition(), ab::kAlienHome);
    EXPECT_EQ(round->boyPosition(), ab::kBoyHome);
    EXPECT_EQ(round->pitchCount(), 1);
    // The label counts pitches thrown: 0 until the first is answered.
    EXPECT_EQ(round->pitchesText(), "PITCHES: 0/20");
    round->choose(round->question().correctIndex);
    EXPECT_EQ(round->pitchesText(), "PITCHES: 1/20");
    // Pitch 1 is already answered above, so the rule takes over from pitch 2. The first record is
    // picked up by the next tick.
    playOut([](int) { return Play::Right; });
    EXPECT_EQ(handOffs, 1);
    EXPECT_TRUE(won);
    // 15 strikes of 50 and five special pitches of 100.
    EXPECT_EQ(round->score(), 1250);
    EXPECT_EQ(round->scoreText(), "SCORE: 1250");
    EXPECT_EQ(round->rightCount(), 20);
    EXPECT_EQ(round->runs(), 0);
    ASSERT_EQ(records.size(), 20u);
    for (const auto& r : records) {
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.given, r.answer);
    }
    EXPECT_EQ(sounds.back(), ab::kSoundWin);
    // Nothing happens after the hand-off.
    tick(300);
    EXPECT_EQ(handOffs, 1);
    EXPECT_EQ(records.size(), 20u);
}

TEST_P(ABRoundTest, TheTenthHomeRunLosesAtOnceWhateverThePitch) {
    // Right on the first three (an out), then wrong: the tenth wrong is pitch 13.
    playOut([](int pitch) { return pitch <= 3 ? Play::Right : Play::Wrong; });
    EXPECT_EQ(handOffs, 1);
    EXPECT_FALSE(won);
    EXPECT_EQ(round->runs(), 10);
    EXPECT_EQ(round->pitchCount(), 13);
    EXPECT_EQ(records.size(), 13u);
    // Three strikes of 50. The ten home runs neither add to the score nor take from it.
    EXPECT_EQ(round->score(), 150);
    EXPECT_EQ(round->runsText(), "RUNS: 10/10");
    // The loss is handed off at the end of the home run's turn, with no end sound.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(ab::kSoundLose)), 0);
    // Ten hits for ten home runs: the last one is played out too before the round is handed off.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(ab::kSoundHit)), 10);
}

TEST_P(ABRoundTest, NineWrongStillReachTwentyPitchesAndWin) {
    // The even pitches 2 to 18 are wrong, which makes nine, one short of the losing tenth. Pitch
    // 20 is even but answered right, leaving 20 - 9 = 11 right.
    playOut([](int pitch) { return pitch % 2 == 0 && pitch <= 18 ? Play::Wrong : Play::Right; });
    EXPECT_EQ(handOffs, 1);
    EXPECT_TRUE(won);
    EXPECT_EQ(round->runs(), 9);
    EXPECT_EQ(round->rightCount(), 11);
    EXPECT_EQ(records.size(), 20u);
}

TEST_P(ABRoundTest, ARoundLeftAloneLosesByTimeOutsRecordedAsDash) {
    // Time-outs count as home runs, so ten of them end the round with ten records.
    playOut([](int) { return Play::None; });
    EXPECT_EQ(handOffs, 1);
    EXPECT_FALSE(won);
    ASSERT_EQ(records.size(), 10u);
    for (const auto& r : records) {
        EXPECT_EQ(r.given, "-");
        EXPECT_EQ(r.result, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ABRoundTest, ::testing::Values(1, 7, 2026));

// A separate type gives the timing tests their own suite name and seeds, since googletest
// instantiates parameters per suite.
struct ABTimingTest : ABRoundTest {};

TEST_P(ABTimingTest, TheMeterRateChangesAtPitchesSixAndSixteen) {
    untilAsking();
    for (int pitch = 1; pitch <= 16; ++pitch) {
        untilAsking();
        ASSERT_EQ(round->pitchCount(), pitch);
        // Frames to fill the meter, the inverse of the rate below: 1 / 0.001 = 1000, 1 / 0.002 =
        // 500 and 1 / 0.004 = 250.
        const int full = pitch < 6 ? 1000 : pitch < 16 ? 500 : 250;
        EXPECT_FLOAT_EQ(round->meter().rate(), pitch < 6 ? 0.001f : pitch < 16 ? 0.002f : 0.004f);
        // Times out on the last slow pitch and on the first pitch at each new rate. That makes
        // three home runs, well under ten, so the round lasts until pitch 16.
        if (pitch == 5 || pitch == 6 || pitch == 16) {
            // Left alone: still asking one frame before full, settled as wrong on the frame it
            // fills.
            tick(full - 1);
            EXPECT_TRUE(round->asking());
            EXPECT_EQ(records.size(), static_cast<size_t>(pitch - 1));
            tick();
            EXPECT_FALSE(round->asking());
            ASSERT_EQ(records.size(), static_cast<size_t>(pitch));
            EXPECT_EQ(records.back().given, "-");
            EXPECT_EQ(records.back().result, 1);
        } else {
            round->choose(round->question().correctIndex);
            collect();
        }
    }
}

TEST_P(ABTimingTest, ARightSpecialPitchScores100AndPutsTheBatterOutAtOnce) {
    answer(Play::Right);  // strike 1: 50
    untilAsking();
    EXPECT_EQ(round->strikes(), 1);
    // Icons are numbered from 0 and go from the highest down, so the first strike hides icon 2 and
    // leaves icon 1.
    EXPECT_FALSE(round->strikeIconVisible(2));
    EXPECT_TRUE(round->strikeIconVisible(1));
    answer(Play::Wrong);  // pitch 2: home run, the strike stays
    answer(Play::Wrong);  // pitch 3
    untilAsking();
    EXPECT_EQ(round->runs(), 2);
    EXPECT_EQ(round->strikes(), 1);
    // Pitch 4 is special; its message is the fire ball, shown as the question comes.
    EXPECT_EQ(round->pitchCount(), 4);
    EXPECT_TRUE(round->specialPitch());
    EXPECT_EQ(round->message(), ab::Message::FireBall);
    const int before = round->score();
    answer(Play::Right);
    // After the swing: out at once, 100 points, every icon gone.
    tick(ab::kWindUpFrames + ab::kSwingAfterThrow);
    EXPECT_EQ(round->score(), before + 100);
    // The count jumps from 1 to 3, not to 2, because a right answer on a special pitch is an out
    // by itself.
    EXPECT_EQ(round->strikes(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(round->strikeIconVisible(i));
    tick(ab::kAlienOnceFrames);
    EXPECT_EQ(round->message(), ab::Message::Out);
    // The batter walks off (the message's first frame was the last one) and a new one walks
    // in; then the icons are back for him.
    tick(ab::kWalkFrames - 1);
    EXPECT_EQ(round->alienPosition().x, ab::kAlienHome.x - ab::kWalkOff);
    untilAsking();
    EXPECT_EQ(round->alienPosition(), ab::kAlienHome);
    EXPECT_EQ(round->strikes(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(round->strikeIconVisible(i));
    EXPECT_FALSE(round->specialPitch());
    // Pitch 8's message is the trick ball.
    for (int p = 5; p <= 7; ++p) answer(Play::Right);
    untilAsking();
    EXPECT_EQ(round->pitchCount(), 8);
    EXPECT_EQ(round->message(), ab::Message::TrickBall);
}

TEST_P(ABTimingTest, APitchRunsOnWholeFramesAndATapAfterItIsSettledChangesNothing) {
    untilAsking();
    // A copy, because its correctIndex is used again after the pitch has moved on.
    const ab::ABQuestion q = round->question();
    round->choose(q.correctIndex);
    // A different slot from the first, so that if this tap were taken it would show in the record
    // checked below.
    round->choose(q.correctIndex % 4 + 1);  // a second tap
    collect();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].question, q.questionText());
    EXPECT_EQ(records[0].given, q.answerText());
    EXPECT_EQ(round->boyMove(), ab::BoyMove::Pitch);
    EXPECT_FALSE(round->questionVisible());
    tick(ab::kWindUpFrames - 1);
    EXPECT_EQ(round->ballPosition(), ab::kBallWaiting);
    tick();
    EXPECT_EQ(round->ballPosition(), ab::kBallRelease);
    EXPECT_EQ(sounds.back(), ab::kSoundThrow);
    tick(ab::kSwingAfterThrow);
    EXPECT_EQ(round->alienMove(), ab::AlienMove::Miss);
    EXPECT_EQ(sounds.back(), ab::kSoundMiss);
    // The swing falls inside the ball's flight, so what is left to run is the flight less the
    // frames before the swing.
    tick(ab::kFlightFrames - ab::kSwingAfterThrow);
    EXPECT_EQ(round->ballPosition(), ab::kBallAtBatter);
    EXPECT_EQ(round->ballScale(), 0.0f);  // caught: gone
    round->choose(q.correctIndex);
    collect();
    EXPECT_EQ(records.size(), 1u);
    // The strike message after the 16-picture miss, pulsing up to 1.33 and back, 72 frames.
    tick(ab::kAlienOnceFrames - (ab::kFlightFrames - ab::kSwingAfterThrow) - 1);
    // The batter's move began at the swing and part of it ran during the rest of the flight.
    // Taking that part off, and one more, stops on the last frame before the message.
    EXPECT_EQ(round->message(), ab::Message::None);
    EXPECT_EQ(round->alienPicture(), 16);
    tick();
    EXPECT_EQ(round->message(), ab::Message::Strike);
    float top = 0;
    // The message came up on the tick before this loop. Seventy more frames keep it up, and the
    // tick after the loop clears it and opens pitch 2.
    for (int i = 0; i < 70; ++i) {
        tick();
        top = std::max(top, round->messageScale());
    }
    EXPECT_NEAR(top, 1.33f, 1e-5);
    EXPECT_EQ(round->message(), ab::Message::Strike);
    EXPECT_EQ(round->pitchCount(), 1);
    tick();
    EXPECT_EQ(round->message(), ab::Message::None);
    EXPECT_TRUE(round->asking());
    EXPECT_EQ(round->pitchCount(), 2);
    EXPECT_EQ(round->alienMove(), ab::AlienMove::Idle);
}

TEST_P(ABTimingTest, AWrongPitchIsHitOutOfTheParkForAHomeRun) {
    answer(Play::Wrong);
    tick(ab::kWindUpFrames + ab::kFlightFrames);
    EXPECT_EQ(round->alienMove(), ab::AlienMove::Hit);
    EXPECT_EQ(sounds.back(), ab::kSoundHit);
    // The run is not counted at the hit but when the ball has left the park, kOutFlightFrames
    // later.
    EXPECT_EQ(round->runs(), 0);
    tick(ab::kOutFlightFrames);
    EXPECT_EQ(round->ballPosition().y, ab::kBallOutY);
    EXPECT_GE(round->ballPosition().x, 200);
    EXPECT_LT(round->ballPosition().x, 800);
    EXPECT_EQ(round->runs(), 1);
    EXPECT_EQ(round->message(), ab::Message::HomeRun);
    EXPECT_EQ(round->runsText(), "RUNS: 1/10");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].result, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ABTimingTest, ::testing::Values(3, 11));

}  // namespace
}  // namespace fen::games::galaxy_ball
