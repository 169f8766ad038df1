/*
 * Drives a GMRound without a screen, by frames, gas ticks and touches, and checks both its state
 * and what it asks for. A test starts a round, in most cases runs the opening to its end with
 * playing(), then puts in known robots, questions or meter levels so that the outcome can be
 * worked out by hand. Sounds, records, cloud changes and the hand-off come out through
 * takeEvents(), and the fixture gathers them over the test. Robots, bin, meter and clock are moved
 * on by frame(), while the gas is stepped separately through cloudTick().
 */
#include "games/toxic_fumes/gm_round.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "platform/base/random.h"

namespace fen::games::toxic_fumes::gm {
namespace {

constexpr double kFrame = 1.0 / 60;

// The returned source keeps the generator alive through its shared_ptr, so the round can go on
// drawing after this function has returned.
RandomSource seeded(long seed) {
    auto rng = std::make_shared<fen::Rand48>();
    rng->seed(seed);
    return [rng] { return rng->next(); };
}

// Holds the round under test and the running total of its events. A new round from make() does not
// empty that total, so a test that plays several rounds must reset events itself if it counts
// them.
struct GMRoundTest : ::testing::Test {
    std::unique_ptr<GMRound> round;
    GMEvents events;  // everything the round asked for so far

    void make(int mode, long seed = 3) {
        round = std::make_unique<GMRound>(mode, seeded(seed));
        round->start();
    }
    // Has to run after each step that may raise events. The lists are appended in order, so the
    // front of cloudsMade is the oldest cloud; handOff stays true once seen, while handOffs counts
    // the batches that carried it and so reveals a second ending.
    void collect() {
        GMEvents e = round->takeEvents();
        for (auto* s : e.sounds) events.sounds.push_back(s);
        for (auto& r : e.records) events.records.push_back(r);
        for (auto& c : e.cloudsMade) events.cloudsMade.push_back(c);
        for (int id : e.cloudsGone) events.cloudsGone.push_back(id);
        events.handOff = events.handOff || e.handOff;
        handOffs += e.handOff ? 1 : 0;
    }
    int handOffs = 0;
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            round->frame(kFrame);
            collect();
        }
    }
    // Plays the opening to its end: the numbers show and play starts.
    void playing(int mode, long seed = 3) {
        // The limit of 1000 frames, about 16.7 s, keeps a stuck opening from hanging the test. A
        // failed ASSERT leaves this helper but not the test that called it.
        make(mode, seed);
        for (int i = 0; i < 1000 && !round->numbersShown(); ++i) frames(1);
        ASSERT_TRUE(round->numbersShown());
    }
    // Lays the robots out still, in a row, upright, so a tap finds exactly one.
    void lineUp() {
        for (int i = 0; i < kRobots; ++i) {
            Robot r;
            // Robots are 84 wide at scale 1, so a spacing of 85 leaves no overlap between
            // neighbours. Frames run afterwards move them again, which is why tests repeat this
            // call after waiting.
            r.position = {80.0f + 85.0f * static_cast<float>(i), 400};
            r.scale = 1;
            round->setRobot(i, r);
        }
    }
    void tapRobot(int i) {
        round->touchBegan(round->robots()[static_cast<size_t>(i)].position);
        round->touchEnded();
        collect();
    }
    void type(const std::string& text) {
        // The text may hold digits and the point; another character would give an index that has
        // no robot.
        for (char c : text) tapRobot(c == '.' ? kPointRobot : c - '0');
    }
    void tapClear() {
        round->touchBegan(kClearKeyAt);
        round->touchEnded();
        collect();
    }
    int count(const char* sound) const {
        int n = 0;
        // Sounds are C strings, so they are compared by content and not by pointer.
        for (auto* s : events.sounds) n += std::string(s) == sound;
        return n;
    }
};

TEST_F(GMRoundTest, RobotsStartOnTheGridAndGrowAfterTheirDelays) {
    make(kModeDivision);
    std::set<std::pair<float, float>> spots;
    for (int i = 0; i < kRobots; ++i) {
        const Robot& r = round->robots()[static_cast<size_t>(i)];
        // Columns are counted in steps of 150 from x 150 and rows in steps of 120 from y 300. The
        // set of spots then proves that no two robots share one.
        EXPECT_EQ(std::fmod(r.position.x - 150, 150.0f), 0) << i;
        EXPECT_EQ(std::fmod(r.position.y - 300, 120.0f), 0) << i;
        EXPECT_LE(r.position.x, 900);
        EXPECT_LE(r.position.y, 540);
        spots.insert({r.position.x, r.position.y});
        EXPECT_EQ(r.scale, 0);
        EXPECT_LT(r.rotation, 100);
        EXPECT_LT(r.heading, 360);
        // The delay is a base by robot number plus a random part below 2 s: robots 0 to 2 have
        // base 1.0, robots 4 to 7 have 0.5, and robot 3 and those from 8 on have 0.1.
        const double base = i < 3 ? 1.0 : (i == 3 || i >= 8) ? 0.1 : 0.5;
        EXPECT_GE(r.startDelay, base) << i;
        EXPECT_LT(r.startDelay, base + 2.0) << i;
    }
    EXPECT_EQ(spots.size(), static_cast<size_t>(kRobots));

    // Typing is not possible before the numbers show.
    round->touchBegan(round->robots()[0].position);
    EXPECT_EQ(round->typedText(), "");
    frames(1);
    // One frame is about 0.017 s, less than the shortest delay of 0.1 s, yet robots 0 to 4 have
    // already grown one step: their delay does not hold them back. The loop below therefore checks
    // the waiting from robot 5 on.
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(round->robots()[static_cast<size_t>(i)].scale, 0.01) << i;
    int frame = 1;
    while (!round->numbersShown()) {
        for (int i = 5; i < kRobots; ++i) {
            const Robot& r = round->robots()[static_cast<size_t>(i)];
            // The small margin absorbs rounding in the frame time. With a delay of 0.5 s, a robot
            // must still have scale 0 at frame 29 (0.483 s), and from frame 30 on it is no longer
            // checked.
            if (frame * kFrame < r.startDelay - 1e-9) {
                EXPECT_EQ(r.scale, 0) << i << " at frame " << frame;
            }
        }
        frames(1);
        ++frame;
        ASSERT_LT(frame, 300);
    }
    for (const Robot& r : round->robots()) EXPECT_EQ(r.scale, 1);
    // The opening does not use up playing time: the clock still stands at 0 when the numbers show.
    EXPECT_EQ(round->gameClock(), 0);
    EXPECT_TRUE(round->robotAt(round->robots()[3].position) >= 0);
}

TEST_F(GMRoundTest, DivisionExampleIsJudgedAtTheFifthCharacter) {
    playing(kModeDivision);
    lineUp();
    // Replacing the drawn question makes the answer known: 4.020 / 4 = 1.005, five characters, so
    // the four typed next must not be judged yet.
    round->setQuestion(divisionQuestion(4020, 4, 1));
    type("1.00");
    EXPECT_EQ(round->typedText(), "1.00");
    EXPECT_TRUE(events.records.empty());
    EXPECT_EQ(round->robots()[0].pressed, false) << "a touch's end lets every robot go";
    // The last tap is done by hand, not with tapRobot(), to look at the robot between the touch's
    // start and end, when it is pressed and its box is 1.2 times as wide.
    round->touchBegan(round->robots()[5].position);
    EXPECT_TRUE(round->robots()[5].pressed);
    EXPECT_NEAR(round->robotBox(5).width, 1.2f * 84, 0.01);
    round->touchEnded();
    collect();
    ASSERT_EQ(events.records.size(), 1u);
    EXPECT_EQ(events.records[0].question, "4.020/4");
    EXPECT_EQ(events.records[0].correct, "1.005");
    EXPECT_EQ(events.records[0].given, "1.005");
    EXPECT_EQ(events.records[0].result, 0);
    EXPECT_EQ(round->score(), 50);
    EXPECT_EQ(round->scoreText(), "Score: 50");
    EXPECT_EQ(round->rightFlash(), 255);
    EXPECT_EQ(round->typedText(), "");
    EXPECT_NE(round->question().answerText, "") << "the next question follows at once";
    EXPECT_EQ(count(kSoundButton), 5);
    EXPECT_EQ(count(kSoundCorrect), 1);
}

TEST_F(GMRoundTest, AdditionIsTypedFromItsLastDigit) {
    playing(kModeAddition);
    lineUp();
    round->setQuestion(additionQuestion(2, 5, 7, 3, 40));
    type("74.8");
    EXPECT_EQ(round->typedText(), "8.47");
    type("0");
    ASSERT_EQ(events.records.size(), 1u);
    EXPECT_EQ(events.records[0].question, "05.07+03.40");
    EXPECT_EQ(events.records[0].given, "08.47");
    EXPECT_EQ(events.records[0].result, 0);
    // Typed in reading order it reads backwards: wrong.
    round->setQuestion(additionQuestion(2, 5, 7, 3, 40));
    // Each character goes in front of the text: 0, 80, .80, 4.80, 74.80. The fifth one fills the
    // length and so triggers the judging.
    type("08.47");
    ASSERT_EQ(events.records.size(), 2u);
    EXPECT_EQ(events.records[1].given, "74.80");
    EXPECT_EQ(events.records[1].result, 1);
    EXPECT_EQ(round->wrongFlash(), 255);
    EXPECT_EQ(round->rightFlash(), 0);
    EXPECT_EQ(count(kSoundWrong), 1);
}

TEST_F(GMRoundTest, ClearKeyInBothModesTypesNoRobotUnderIt) {
    for (int mode : {kModeDivision, kModeAddition}) {
        SCOPED_TRACE(mode);
        // Both modes run in one test on one fixture, so the sounds of the first pass must go
        // before the second is counted.
        events = {};
        playing(mode);
        lineUp();
        round->setQuestion(mode == kModeDivision ? divisionQuestion(4020, 4, 1)
                                                 : additionQuestion(2, 5, 7, 3, 40));
        tapClear();  // on an empty text: only its sound
        EXPECT_EQ(round->typedText(), "");
        EXPECT_EQ(count(kSoundButton), 1);
        // Robot 3 drifts under the clear key.
        Robot under;
        under.position = kClearKeyAt;
        under.scale = 1;
        round->setRobot(3, under);
        type("12");
        tapClear();
        // In division the text goes from 12 to 1; in addition it reads 21 after typing, and taking
        // off the front also leaves 1.
        EXPECT_EQ(round->typedText(), "1") << "the last one typed goes, and robot 3 types nothing";
        // One sound from clearing the empty text, two from typing and one from the second clear.
        EXPECT_EQ(count(kSoundButton), 4);
        EXPECT_TRUE(events.records.empty());
    }
}

TEST_F(GMRoundTest, RightAnswersKnockTheMeterAndTheGasDown) {
    struct Case {
        bool powerUp;
        double meter;
        int score;
        int cloudsLeft;  // of 8
    } cases[] = {{false, 0.3, 50, 5}, {true, 0.4, 100, 4}};
    // Both cases start from a meter of 0.8 and 8 clouds. A plain right answer takes the meter down
    // by 0.5 to 0.3 and removes three clouds; with the power-up the meter goes to 0.4, four clouds
    // go and the score is doubled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.powerUp);
        playing(kModeDivision);
        lineUp();
        round->addClouds(8);
        round->setMeter(0.8);
        if (c.powerUp) {
            for (int i = 0; i < 2000 && !round->binFlying(); ++i) frames(1);
            ASSERT_TRUE(round->binFlying());
            // Lets the bin get away from its starting point. Robots and meter have moved during
            // the wait, so both are set again before the tap; otherwise a robot could lie under a
            // later touch and the meter would not start from 0.8.
            frames(20);
            lineUp();
            round->setMeter(0.8);
            round->touchBegan(round->binPosition());
            round->touchEnded();
            collect();
            EXPECT_TRUE(round->powerUpArmed());
            EXPECT_FALSE(round->binFlying());
            EXPECT_EQ(round->binPosition().x, -50);
            EXPECT_EQ(round->typedText(), "") << "catching the bin types nothing";
        }
        round->setQuestion(divisionQuestion(4020, 4, 1));
        type("1.005");
        EXPECT_NEAR(round->meterLevel(), c.meter, 1e-12);
        EXPECT_EQ(round->score(), c.score);
        EXPECT_EQ(static_cast<int>(round->clouds().size()), c.cloudsLeft);
        // A right answer uses up the power-up, and the time between clouds is 10 s afterwards.
        EXPECT_FALSE(round->powerUpArmed());
        EXPECT_FALSE(round->speedUp());
        EXPECT_EQ(round->spawnInterval(), 10.0);
        EXPECT_TRUE(round->smokeClearing());
    }
}

TEST_F(GMRoundTest, AWrongAnswerLosesThePowerUpAndRaisesTheMeter) {
    playing(kModeDivision);
    for (int i = 0; i < 2000 && !round->binFlying(); ++i) frames(1);
    frames(20);
    lineUp();
    round->touchBegan(round->binPosition());
    round->touchEnded();
    collect();
    ASSERT_TRUE(round->powerUpArmed());
    EXPECT_EQ(count(kSoundBin), 1);
    round->setMeter(0.5);
    round->setQuestion(divisionQuestion(4020, 4, 1));
    // As long as the right answer, so it is judged, but wrong in the last digit: the meter rises
    // by 0.1, from 0.5 to 0.6, and the power-up is lost without having paid out.
    type("1.006");
    EXPECT_FALSE(round->powerUpArmed());
    EXPECT_NEAR(round->meterLevel(), 0.6, 1e-12);
    EXPECT_TRUE(round->speedUp());
    // The next right answer is worth 50 again.
    round->setQuestion(divisionQuestion(4020, 4, 1));
    type("1.005");
    EXPECT_EQ(round->score(), 50);
}

TEST_F(GMRoundTest, LeftAloneTheMeterEndsTheRoundAfterAbout178SecondsOnce) {
    playing(kModeDivision);
    // The underscore keeps this count from hiding the fixture's frames(), which the loop calls.
    int frames_ = 0;
    while (handOffs == 0 && frames_ < 20000) {
        frames(1);
        ++frames_;
    }
    EXPECT_EQ(handOffs, 1);
    EXPECT_NEAR(frames_ * kFrame, 178.2, 0.05);
    EXPECT_EQ(round->phase(), GMPhase::Ended);
    EXPECT_EQ(round->score(), 0);
    // Ten more seconds of frames and a gas tick after the end must not bring another hand-off or a
    // record.
    frames(600);
    round->cloudTick(0.1);
    collect();
    EXPECT_EQ(handOffs, 1) << "the round ends once";
    EXPECT_TRUE(events.records.empty());
}

TEST_F(GMRoundTest, TheClockEndsTheRoundAt180SecondsWhenTheMeterIsKeptDown) {
    playing(kModeDivision);
    int frames_ = 0;
    while (handOffs == 0 && frames_ < 20000) {
        // Left alone, the meter would end the round at about 178.2 s, before the clock does.
        // Emptying it every 10 s leaves the 180 s limit as the cause of the ending.
        if (frames_ % 600 == 0) round->setMeter(0);
        frames(1);
        ++frames_;
    }
    EXPECT_EQ(handOffs, 1);
    EXPECT_NEAR(frames_ * kFrame, 180, 0.05);
    EXPECT_EQ(round->timeBarScale(), 0);
}

TEST_F(GMRoundTest, TheBinFliesEvery15SecondsOnItsCurve) {
    playing(kModeDivision, 11);
    std::set<int> paths;
    // Seven flights: 160 s, before the clock ends the round.
    for (int flight = 0; flight < 7; ++flight) {
        int waited = 0;
        while (!round->binFlying()) {
            frames(1);
            ++waited;
            round->setMeter(0);
            ASSERT_LT(waited, 2000);
        }
        // The tolerance is little more than one frame. From the second flight on the wait is
        // counted from the end of the flight before, since binTimer() is back at 0 by then.
        EXPECT_NEAR(waited * kFrame, 15, 0.02) << flight;
        const int path = round->binPath();
        paths.insert(path);
        frames(51);  // t = 0.5
        const fen::Vec2 at = round->binPosition();
        const fen::Vec2 want = binPathPoint(path, 0.5);
        EXPECT_NEAR(at.x, want.x, 0.01);
        EXPECT_NEAR(at.y, want.y, 0.01);
        int flown = 51;
        while (round->binFlying()) {
            frames(1);
            ++flown;
            // Keep the meter from ending the round.
            round->setMeter(0);
        }
        // A flight lasts about 8.35 s, far longer than the 51 frames needed to reach t = 0.5, so
        // binFlying() must not be taken as a sign that the bin is still early on its curve.
        EXPECT_GE(flown, 500);
        EXPECT_LE(flown, 502);
        EXPECT_EQ(round->binPosition().x, -50);
        EXPECT_EQ(round->binTimer(), 0);
    }
    EXPECT_EQ(binPathPoint(0, 0), (fen::Vec2{0, 300}));
    EXPECT_EQ(binPathPoint(1, 1), (fen::Vec2{768, -100}));
    EXPECT_EQ(binPathPoint(2, 0), (fen::Vec2{1124, 300}));
    EXPECT_EQ(binPathPoint(3, 1), (fen::Vec2{256, -100}));
    // The middle of a quadratic Bezier curve weighs its three points by 0.25, 0.5 and 0.25. With
    // (1124, 300), (512, 300) and (256, 700) that gives (601, 400).
    EXPECT_EQ(binPathPoint(2, 0.5),
              (fen::Vec2{0.25f * 1124 + 0.5f * 512 + 0.25f * 256, 0.25f * 300 + 150 + 175}));
    // The path is drawn at random for each flight; with this fixed seed the seven flights must not
    // all take the same one.
    EXPECT_GE(paths.size(), 2u);
}

TEST_F(GMRoundTest, GasGathersFasterUntilTenCloudsAndFinishedCloudsLeaveTheList) {
    playing(kModeDivision);
    // 7 s to the first cloud, less as the interval drops 0.1 s every 0.7 s (never under
    // 2 s); at most ten.
    double t = 0;
    int made = 0;
    double firstAt = -1;
    while (t < 40) {
        // The gas is stepped directly and no frame() runs, so neither the meter nor the clock can
        // end the round during these 52 s.
        round->cloudTick(0.1);
        collect();
        t += 0.1;
        if (!events.cloudsMade.empty() && firstAt < 0) firstAt = t;
        made = static_cast<int>(events.cloudsMade.size());
        EXPECT_LE(round->clouds().size(), 10u);
    }
    EXPECT_GT(firstAt, 6.0);
    EXPECT_LT(firstAt, 7.1);
    EXPECT_LT(round->spawnInterval(), 3.0);
    EXPECT_GE(round->spawnInterval(), 2.0);
    EXPECT_EQ(made, 10);
    EXPECT_EQ(round->smokeOpacity(), 255);
    for (const Cloud& c : events.cloudsMade) {
        EXPECT_GE(c.position.x, 20);
        EXPECT_LT(c.position.x, 920);
        EXPECT_GE(c.position.y, 150);
        EXPECT_LT(c.position.y, 550);
    }
    // The first cloud has been gone since 45 s after its birth.
    while (t < 7.1 + 45.05) {
        round->cloudTick(0.1);
        collect();
        t += 0.1;
    }
    ASSERT_FALSE(events.cloudsGone.empty());
    // Clouds leave in the order of their birth here: the first one made is the first reported
    // gone, and the list now begins with a younger one.
    EXPECT_EQ(events.cloudsGone.front(), events.cloudsMade.front().id);
    EXPECT_NE(round->clouds().front().id, events.cloudsMade.front().id);
}

TEST_F(GMRoundTest, TwoRobotsThatMeetBounceApartOnce) {
    playing(kModeDivision);
    // Nine robots parked far off in the corners' way; two meet head on in the middle.
    for (int i = 0; i < kRobots; ++i) {
        Robot r;
        r.position = {60.0f + 90.0f * static_cast<float>(i), 560};
        r.heading = 0;
        r.scale = 1;
        round->setRobot(i, r);
    }
    // Robots 0 and 1 were parked with the others and are now moved to the middle, 80 apart on one
    // height and heading for each other, so the distance in x is their whole distance.
    Robot a, b;
    a.position = {400, 400};
    a.heading = 0;  // right
    a.scale = 1;
    b.position = {480, 400};
    b.heading = 180;  // left
    b.scale = 1;
    round->setRobot(0, a);
    round->setRobot(1, b);
    int turns = 0;
    int lastA = a.heading;
    float closest = 1000;
    for (int f = 0; f < 120; ++f) {
        frames(1);
        const Robot& ra = round->robots()[0];
        const Robot& rb = round->robots()[1];
        closest = std::min(closest, std::abs(rb.position.x - ra.position.x));
        // A change of heading from one frame to the next counts as a turn. A pair that flipped
        // again while still close would be caught here, even if it ended up with the right
        // heading.
        if (ra.heading != lastA) ++turns;
        lastA = ra.heading;
        round->setMeter(0);
    }
    EXPECT_EQ(turns, 1) << "one bounce, not a flip on every frame while close";
    EXPECT_GE(closest, 69);
    EXPECT_GT(round->robots()[1].position.x - round->robots()[0].position.x, 150)
        << "they went apart";
    // Meeting head on turns both around: 0 becomes 180 and 180 becomes 0.
    EXPECT_EQ(round->robots()[0].heading, 180);
    EXPECT_EQ(round->robots()[1].heading, 0);
}

TEST_F(GMRoundTest, AClosePairBouncesOnlyWhileClosingIn) {
    playing(kModeDivision);
    for (int i = 0; i < kRobots; ++i) {
        Robot r;
        r.position = {60.0f + 90.0f * static_cast<float>(i), 560};
        r.scale = 1;
        round->setRobot(i, r);
    }
    // The pair starts 50 apart, already under the bouncing distance of 70, so closeness is the
    // same in the three cases and the headings alone decide whether robot 0 turns.
    struct Case {
        int headingA, headingB;
        int turnsA;  // over the next 10 frames, while they stay closer than 70
    } cases[] = {
        {0, 180, 1},  // closing in head on: one bounce
        {180, 0, 0},  // already moving apart: left alone
        {90, 90, 0},  // side by side, same way: left alone
    };
    for (const Case& c : cases) {
        Robot a, b;
        a.position = {400, 380};
        a.heading = c.headingA;
        a.scale = 1;
        b.position = {450, 380};
        b.heading = c.headingB;
        b.scale = 1;
        round->setRobot(0, a);
        round->setRobot(1, b);
        int turns = 0, last = c.headingA;
        for (int f = 0; f < 10; ++f) {
            frames(1);
            round->setMeter(0);
            turns += round->robots()[0].heading != last;
            last = round->robots()[0].heading;
        }
        EXPECT_EQ(turns, c.turnsA) << c.headingA << " / " << c.headingB;
    }
}

TEST_F(GMRoundTest, RobotsStayInTheirBoxAndOutOfTheQuestionArea) {
    playing(kModeDivision, 5);
    // 170 s of play stays short of the 180 s limit, and emptying the meter every 10 s keeps it
    // from ending the round earlier.
    for (int f = 0; f < 60 * 170; ++f) {
        frames(1);
        if (f % 600 == 0) round->setMeter(0);
        for (const Robot& r : round->robots()) {
            // The slack of 1 leaves room for a robot to pass the edge slightly before it is turned
            // back.
            ASSERT_GE(r.position.x, kLeft - 1);
            ASSERT_LE(r.position.x, kRight + 1);
            ASSERT_GE(r.position.y, kBottom - 1);
            ASSERT_LE(r.position.y, kTop + 1);
            // The three conditions together describe the question area, so a robot may still be
            // low down to its left or right, or cross its columns at a height of 249 or more.
            ASSERT_FALSE(r.position.x > 366 && r.position.x < 629 && r.position.y < 249) << f;
        }
    }
}

}  // namespace
}  // namespace fen::games::toxic_fumes::gm
