/*
 * Plays whole rounds of the game logic with no window or scene, stepping a DIRound by hand at 60
 * frames a second. The fixture seeds a random generator, starts the round and moves its events
 * into vectors and counters that last for the whole test. The tests pass time through the
 * fixture's waiting helpers, which all step with frame(), so records, sounds and the hand-off are
 * gathered as they happen. Answers enter through optionClicked, but the alien reacts when the beam
 * reaches it, so many expectations first wait a bounded number of frames.
 */
#include "games/intruder_alert/di_round.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/base/random.h"

namespace fen::games::intruder_alert {
namespace {

constexpr float kFrame = 1.0f / 60;

struct DIRoundTest : ::testing::TestWithParam<long> {
    // Shared because the lambda handed to the round keeps its own copy of the pointer, so the
    // generator lives as long as either of them needs it.
    std::shared_ptr<fen::Rand48> rand = std::make_shared<fen::Rand48>();
    std::unique_ptr<di::DIRound> round;
    // A count and not a flag, so that a round handing off twice shows up as 2.
    int handOffs = 0;
    bool won = false;
    std::vector<di::DIRecord> records;
    std::vector<std::string> sounds;
    int framesRun = 0;

    void SetUp() override {
        // Seeding comes before the round is built and started, so the first number it draws
        // already belongs to the sequence of the test's parameter.
        rand->seed(GetParam());
        auto r = rand;
        round = std::make_unique<di::DIRound>([r] { return r->next(); });
        round->start();
        collect();
    }
    // Empties the round's pending events into the fixture. frame() does this after each step; a
    // test that calls optionClicked itself calls it too, so that what the click produced is there
    // before the next frame.
    void collect() {
        di::DIEvents e = round->takeEvents();
        for (auto& rec : e.records) records.push_back(rec);
        for (const char* s : e.sounds) sounds.push_back(s);
        if (e.handOff) {
            ++handOffs;
            won = e.won;
        }
    }
    // One step of the round plus the checks that must hold after any step: health not below zero,
    // and an enabled menu standing at its in position. ASSERT macros return from the function they
    // are in, so this helper has to return void.
    void frame() {
        round->frame(kFrame);
        ++framesRun;
        collect();
        // The menu never takes answers anywhere but in place.
        if (round->menuEnabled()) {
            ASSERT_EQ(round->menuPosition().x, di::kMenuInX);
        }
        ASSERT_GE(round->health(), 0.0f);
    }
    bool ended() const { return round->phase() == di::DIPhase::Ended; }
    // Runs frames until `done` or the round ends; false if it never came.
    bool until(const std::function<bool()>& done, int limit = 20000) {
        for (int i = 0; i < limit && !ended(); ++i) {
            // Asked before stepping, so a condition that already holds costs no frame and the
            // frame counts in the tests stay exact.
            if (done()) return true;
            frame();
        }
        // Asked once more because the loop also stops when the round ends: a condition that came
        // true on that last frame, such as ended() itself, still counts.
        return done();
    }
    bool untilButtons() {
        return until([&] { return round->menuEnabled(); });
    }
    // optionClicked numbers the options from 1 while correctIndex starts at 0, hence the added
    // one.
    int right() const { return round->question().correctIndex + 1; }
    // Picks a 1-based option that is not the correct one: with correctIndex 0 the right option is
    // 1, so it gives 2; with correctIndex 3 the right one is 4, so it gives 1.
    int wrong() const { return round->question().correctIndex == 0 ? 2 : 1; }
    // Waits for the buttons and for the alien to come `into` points into the zone, fires.
    void fireAt(bool rightAnswer, float y = 540) {
        ASSERT_TRUE(untilButtons());
        ASSERT_TRUE(until([&] { return round->alienPosition().y <= y; }));
        round->optionClicked(rightAnswer ? right() : wrong());
        collect();
    }
    // Waits out what follows a shot or a landing. The question number is remembered first, and the
    // wait ends when it changes or the round leaves Playing, so the call must come before the next
    // question opens.
    void settle() {
        const int q = round->questionCount();
        until(
            [&] { return round->questionCount() != q || round->phase() != di::DIPhase::Playing; });
    }
};

TEST_P(DIRoundTest, EntrySequenceThenTheFirstAlienFallsOnceTheButtonsAreIn) {
    EXPECT_EQ(sounds, std::vector<std::string>{di::kSoundMove});
    EXPECT_EQ(round->spaceshipPosition().x, -100);
    // Sixty frames are one second, which falls inside the ship's 1.5 s flight, so the bars must
    // not be showing yet.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_NEAR(round->spaceshipPosition().x, 300, 0.01);
    EXPECT_FALSE(round->barsShown());
    ASSERT_TRUE(until([&] { return round->isRunning(); }));
    // 1.5 s ship, 1.5 s bars, 1.5 s brackets.
    EXPECT_NEAR(framesRun, 270, 2);
    EXPECT_EQ(round->healthBarPosition().x, 300);
    EXPECT_EQ(round->progressBarPosition().x, 455);
    EXPECT_EQ(round->bracketHolderPosition().x, 430);
    EXPECT_EQ(round->questionCount(), 1);
    // The progress bar already counts the question being asked: on question 1 of 20 the fill
    // stands at 0.95, not at 1.
    EXPECT_EQ(round->progressFillScale(), 1.0f - 1.0f / 20);
    EXPECT_EQ(round->alienPosition().y, 774);
    const int opened = framesRun;
    // The alien hangs at its start height of 774 while the buttons slide in for 60 frames; its
    // first step of 0.25 comes on the frame after that.
    ASSERT_TRUE(untilButtons());
    EXPECT_NEAR(framesRun - opened, 60, 1);
    EXPECT_EQ(round->alienPosition().y, 774);
    frame();
    EXPECT_EQ(round->alienPosition().y, 774 - 0.25f);
    EXPECT_EQ(round->fallSpeed(), di::kFallSlow);
}

TEST_P(DIRoundTest, AllRightInTheZoneWinsWith1300AfterTheShipFliesOff) {
    for (int q = 1; q <= 20; ++q) {
        ASSERT_TRUE(untilButtons());
        ASSERT_EQ(round->questionCount(), q);
        EXPECT_EQ(round->fallSpeed(), q <= 5 ? 0.25f : q <= 15 ? 0.5f : 1.0f) << q;
        // Six is also a multiple of three, so the bomb has to be tested first: question 6 brings a
        // bomb, 9 a box and 10 nothing.
        const di::Special want = q % 6 == 0   ? di::Special::Bomb
                                 : q % 3 == 0 ? di::Special::Box
                                              : di::Special::None;
        EXPECT_EQ(round->special(), want) << q;
        fireAt(true);
        // The beam needs 30 frames to arrive, so 40 is enough for a hit and still fails a blast
        // that comes late.
        ASSERT_TRUE(until([&] { return round->alienBlasting(); }, 40)) << q;
        EXPECT_EQ(round->alienFrame(), "1.png");
        if (q < 20) settle();
    }
    ASSERT_TRUE(until([&] { return round->phase() == di::DIPhase::Leaving; }));
    EXPECT_EQ(handOffs, 0);
    const int leaving = framesRun;
    ASSERT_TRUE(until([&] { return ended(); }));
    EXPECT_NEAR(framesRun - leaving, 120, 1);
    EXPECT_EQ(handOffs, 1);
    EXPECT_TRUE(won);
    // Twenty hits at 50 make 1000, and the six special aliens (3, 6, 9, 12, 15 and 18) are worth
    // 50 more each, which makes 1300.
    EXPECT_EQ(round->score(), 1300);
    ASSERT_EQ(records.size(), 20u);
    for (const auto& r : records) EXPECT_EQ(r.result, 0) << r.question;
    EXPECT_EQ(round->health(), 1.0f);
    EXPECT_EQ(round->missCount(), 0);
}

TEST_P(DIRoundTest, ARightAnswerAboveTheZoneSpeedsTheAlienUpAndLandsItStillRecordedRight) {
    ASSERT_TRUE(untilButtons());
    const std::string answer = round->question().answerText();
    round->optionClicked(right());
    collect();
    EXPECT_FALSE(round->menuEnabled());
    ASSERT_TRUE(until([&] { return round->isAnswered(); }, 40));
    // A right answer outside the zone counts as a miss for the game but as right for the record:
    // the alien drops faster, no points come and the drain starts, yet the result below is 0, the
    // value for right.
    EXPECT_EQ(round->fallSpeed(), di::kFallMissed);
    EXPECT_FALSE(round->alienBlasting());
    ASSERT_TRUE(until([&] { return round->questionCount() == 2; }));
    EXPECT_EQ(round->missCount(), 1);
    EXPECT_FLOAT_EQ(round->healthDrain(), 0.0001f);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].given, answer);
    EXPECT_EQ(records[0].result, 0);
    EXPECT_EQ(round->score(), 0);
}

TEST_P(DIRoundTest, AWrongAnswerInTheZoneLandsAndIsRecordedWrongWithTheValueChosen) {
    fireAt(false, 500);
    // Read before the next question replaces this one; wrong() is 1-based and optionText 0-based,
    // hence the minus one.
    const std::string given = round->question().optionText(wrong() - 1);
    EXPECT_TRUE(round->inTargetZone());
    ASSERT_TRUE(until([&] { return round->questionCount() == 2; }));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].given, given);
    EXPECT_EQ(records[0].result, 1);
    EXPECT_EQ(round->missCount(), 1);
}

TEST_P(DIRoundTest, NoAnswerMakesOneDashRecordAndEachLandingDrainsFaster) {
    ASSERT_TRUE(until([&] { return round->questionCount() == 2; }));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].given, "-");
    EXPECT_EQ(records[0].result, 1);
    // Holds just when the question text is at most 49 characters long, since a longer one would
    // differ from its own prefix.
    EXPECT_EQ(records[0].question, records[0].question.substr(0, 49));
    EXPECT_FLOAT_EQ(round->healthDrain(), 0.0001f);
    const float before = round->health();
    frame();
    EXPECT_NEAR(before - round->health(), 0.0001f, 1e-7);
    ASSERT_TRUE(until([&] { return round->questionCount() == 3; }));
    // The drain is 0.0001 of the bar per frame for each miss, so the second landing doubles it.
    EXPECT_FLOAT_EQ(round->healthDrain(), 0.0002f);
    EXPECT_GT(round->glowOpacity(), 0);
}

TEST_P(DIRoundTest, LeftAloneTheHealthRunsOutAndTheRoundIsLostClampedAtZero) {
    ASSERT_TRUE(until([&] { return ended(); }, 200000));
    EXPECT_EQ(handOffs, 1);
    EXPECT_FALSE(won);
    EXPECT_EQ(round->health(), 0.0f);
    EXPECT_EQ(round->healthFillScale(), 0.0f);
    EXPECT_EQ(round->score(), 0);
    // Three landings drain a full bar during the fourth alien's fall.
    EXPECT_EQ(round->questionCount(), 4);
    // The fourth alien is still in the air when the health is gone, so it leaves no record.
    EXPECT_EQ(records.size(), 3u);
}

TEST_P(DIRoundTest, AnAnswerJustBeforeTheLandingMakesOneRecordAndLeavesTheNextAlienAlone) {
    ASSERT_TRUE(untilButtons());
    // The beam flies 30 frames; the alien lands in 8.
    ASSERT_TRUE(until([&] { return round->alienPosition().y <= di::kLandingY + 2; }));
    round->optionClicked(right());
    collect();
    // The landing opens question 2 while the beam for question 1 is still on its way. When that
    // beam arrives, it must neither answer, speed up nor blast the new alien.
    ASSERT_TRUE(until([&] { return round->questionCount() == 2; }));
    ASSERT_TRUE(until([&] { return !round->beamVisible(); }, 40));
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].result, 0);
    EXPECT_FALSE(round->isAnswered());
    EXPECT_EQ(round->fallSpeed(), di::kFallSlow);
    EXPECT_TRUE(round->alienVisible());
    EXPECT_FALSE(round->alienBlasting());
    // The next alien is answered on its own.
    fireAt(true);
    ASSERT_TRUE(until([&] { return round->alienBlasting(); }, 40));
    EXPECT_EQ(records.size(), 2u);
}

TEST_P(DIRoundTest, AfterALandingTheMenuGoesOutThenInAndOnlyThenTakesAnswers) {
    ASSERT_TRUE(untilButtons());
    ASSERT_TRUE(until([&] { return round->questionCount() == 2; }));
    EXPECT_FALSE(round->menuEnabled());
    float lowest = round->menuPosition().x;
    int framesToIn = 0;
    while (!round->menuEnabled() && framesToIn < 400) {
        frame();
        lowest = std::min(lowest, round->menuPosition().x);
        ++framesToIn;
    }
    EXPECT_EQ(lowest, di::kMenuOutX);
    // Sliding in takes 60 frames, as at the start of the round, so going out and coming back take
    // about 120 together.
    EXPECT_NEAR(framesToIn, 120, 2);
}

TEST_P(DIRoundTest, TheTwentiethLandingWinsEvenWhenTheHealthRanOutJustBefore) {
    for (int q = 1; q < 20; ++q) {
        fireAt(true);
        settle();
    }
    ASSERT_EQ(round->questionCount(), 20);
    ASSERT_TRUE(untilButtons());
    // From question 16 on the alien falls one point a frame, so from half a point above the
    // landing line the next frame brings it down. Landing and empty health then meet in one frame,
    // and the landing decides.
    ASSERT_TRUE(until([&] { return round->alienPosition().y <= di::kLandingY + 0.5f; }));
    round->setHealth(0);
    frame();
    EXPECT_EQ(round->phase(), di::DIPhase::Leaving);
    ASSERT_TRUE(until([&] { return ended(); }));
    EXPECT_TRUE(won);
    // Question 20 is no special alien, so leaving it unanswered costs just its 50 points.
    EXPECT_EQ(round->score(), 1300 - 50);
    EXPECT_EQ(records.size(), 20u);
    EXPECT_EQ(records.back().given, "-");
}

TEST_P(DIRoundTest, TheTwentiethBlastLosesWhenTheHealthRanOutDuringIt) {
    for (int q = 1; q < 20; ++q) {
        fireAt(true);
        settle();
    }
    fireAt(true);
    ASSERT_TRUE(until([&] { return round->alienBlasting(); }, 40));
    round->setHealth(0);
    // The limit of 100 is shorter than the 120 frames of the ship's flight off, so a round that
    // left as a winner would not end in time. The points of the last hit stay.
    ASSERT_TRUE(until([&] { return ended(); }, 100));
    EXPECT_FALSE(won);
    EXPECT_EQ(round->score(), 1300);
}

TEST_P(DIRoundTest, HealthEmptyDuringAQuestionLosesAtTheNextLoopTick) {
    fireAt(true);
    settle();
    ASSERT_TRUE(untilButtons());
    frame();
    round->setHealth(0);
    frame();
    EXPECT_TRUE(ended());
    EXPECT_FALSE(won);
    EXPECT_EQ(round->score(), 50);
}

TEST_P(DIRoundTest, AHealthBoxRefillsAndStopsTheDrainButKeepsTheMisses) {
    for (int q = 1; q <= 2; ++q) {
        fireAt(false);
        settle();
    }
    EXPECT_EQ(round->missCount(), 2);
    EXPECT_EQ(round->special(), di::Special::Box);
    fireAt(true);
    ASSERT_TRUE(until([&] { return round->fallingIconVisible(); }, 40));
    EXPECT_EQ(round->fallingIcon(), di::Special::Box);
    float before = round->health();
    while (round->fallingIconVisible()) {
        // Taken before each step, so after the loop it holds the health from just before the frame
        // in which the box landed.
        before = round->health();
        frame();
    }
    EXPECT_EQ(round->score(), 100);
    // The landing frame's health tick drains once more, then the box adds 0.2.
    EXPECT_NEAR(round->health(), before - 0.0002f + 0.2f, 1e-6);
    EXPECT_EQ(round->healthDrain(), 0.0f);
    EXPECT_EQ(round->missCount(), 2);
    // The next landing drains at the rate of all three misses at once.
    fireAt(false);
    settle();
    EXPECT_FLOAT_EQ(round->healthDrain(), 0.0003f);
}

TEST_P(DIRoundTest, AHealthBoxAtFullHealthLeavesItFull) {
    for (int q = 1; q <= 3; ++q) {
        fireAt(true);
        settle();
    }
    EXPECT_EQ(round->health(), 1.0f);
    // Two plain hits at 50 and the box alien at 100; the box's 0.2 must not lift the bar above 1.
    EXPECT_EQ(round->score(), 200);
}

TEST_P(DIRoundTest, ATimeBombStopsTheDrainAndResetsTheMisses) {
    for (int q = 1; q <= 5; ++q) {
        // Questions 1, 2, 4 and 5 are missed and 3 is hit, which leaves four misses for the bomb
        // to clear.
        if (q == 3) {
            fireAt(true);  // the box is not wanted here
        } else {
            fireAt(false);
        }
        settle();
    }
    EXPECT_EQ(round->missCount(), 4);
    EXPECT_EQ(round->special(), di::Special::Bomb);
    fireAt(true);
    settle();
    EXPECT_EQ(round->healthDrain(), 0.0f);
    EXPECT_EQ(round->missCount(), 0);
    fireAt(false);
    settle();
    // Counting starts again from one miss; had the bomb kept the earlier four, this would be
    // 0.0005.
    EXPECT_FLOAT_EQ(round->healthDrain(), 0.0001f);
}

TEST_P(DIRoundTest, ABoxThatLandsAfterTheHealthRanOutDoesNotBringTheRoundBack) {
    for (int q = 1; q <= 2; ++q) {
        fireAt(true);
        settle();
    }
    fireAt(true);
    ASSERT_TRUE(until([&] { return round->fallingIconVisible(); }, 40));
    round->setHealth(0);
    ASSERT_TRUE(until([&] { return ended(); }, 200));
    EXPECT_FALSE(won);
    // The box would add 0.2 on landing, so a health of exactly zero shows that it gave nothing
    // once the round was lost.
    EXPECT_EQ(round->health(), 0.0f);
    EXPECT_EQ(handOffs, 1);
}

TEST_P(DIRoundTest, NothingAnswersWhileTheButtonsSlideOrTheShipLeaves) {
    // The first click falls in the ship's entry, the second while the round runs but the buttons
    // are still sliding; neither may leave a record.
    round->optionClicked(1);
    collect();
    EXPECT_TRUE(records.empty());
    ASSERT_TRUE(until([&] { return round->isRunning(); }));
    round->optionClicked(1);
    collect();
    EXPECT_TRUE(records.empty());
    for (int q = 1; q <= 20; ++q) {
        if (q < 20) {
            fireAt(true);
            settle();
        }
    }
    // The 20th lands unanswered; during the flight off the buttons take nothing.
    ASSERT_TRUE(until([&] { return round->phase() == di::DIPhase::Leaving; }));
    round->optionClicked(right());
    collect();
    // Nineteen hits and the dash record of the unanswered landing; a click accepted during the
    // flight off would make it 21.
    EXPECT_EQ(records.size(), 20u);
}

// Every test above runs once per seed, so its numbers must not depend on which questions are
// drawn.
INSTANTIATE_TEST_SUITE_P(Seeds, DIRoundTest, ::testing::Values(1, 7, 2026));

}  // namespace
}  // namespace fen::games::intruder_alert
