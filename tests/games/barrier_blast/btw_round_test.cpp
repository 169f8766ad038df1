/*
 * Checks the rules of one round without a scene: how rows fall, how a landed row is judged and
 * scored, and how a won or lost round closes. A Driver owns the round and calls takeEvents after
 * each step it makes, so records, sounds, effects and hand-offs pile up where a test can count
 * them. Random numbers come from a seeded generator or a fixed list, which makes every run repeat.
 * While a row falls it is the last entry of the wall, above the standing rows, so tests read
 * wall().back() and take one off the size to count standing rows.
 */
#include "games/barrier_blast/btw_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/random.h"

namespace fen::games::barrier_blast {
namespace {

using games::Decimal;

// Drives one round as the scene would, collecting what it asks for.
struct Driver {
    std::unique_ptr<btw::BTWRound> round;
    std::vector<btw::BTWRecord> records;
    std::vector<const char*> sounds;
    std::vector<btw::BTWEffect> effects;
    int handOffs = 0;
    bool won = false;
    long ticks = 0;

    Driver(int mode, btw::RandomSource r) {
        round = std::make_unique<btw::BTWRound>(mode, std::move(r));
        round->start();
        collect();
    }
    // Appends rather than replaces, so a test that wants the events of one row clears the lists
    // first.
    void collect() {
        btw::BTWEvents e = round->takeEvents();
        records.insert(records.end(), e.records.begin(), e.records.end());
        sounds.insert(sounds.end(), e.sounds.begin(), e.sounds.end());
        effects.insert(effects.end(), e.effects.begin(), e.effects.end());
        if (e.handOff) {
            ++handOffs;
            won = e.won;
        }
    }
    void tick() {
        round->tick();
        ++ticks;
        collect();
    }
    void tap(int i) {
        round->tap(i);
        collect();
    }
    // Ticks until the condition holds; false if it never did.
    bool until(const std::function<bool()>& done, int max = 200000) {
        for (int i = 0; i < max; ++i) {
            if (done()) return true;
            tick();
        }
        return done();
    }
    // Ticks until the falling question row has been judged.
    void land() {
        // Landing is seen by a new record, which opening rows do not give; called during the
        // opening, this would run on to the first question row. The assertion leaves only this
        // function, not the calling test.
        const size_t before = records.size();
        ASSERT_TRUE(until([&] { return records.size() > before; }));
    }
    // The bricks that make the target, by value, two different ones.
    std::pair<int, int> rightPair() const {
        const btw::BTWQuestion& q = round->question();
        int a = -1, b = -1;
        // The else keeps one brick from serving as both halves. With pair 5 and 5 on options 5, 3,
        // 5, 1, brick 0 becomes a and brick 2 becomes b. A value not found leaves -1.
        for (int i = 0; i < btw::kOptions; ++i) {
            if (a < 0 && q.options[static_cast<size_t>(i)] == q.pair[0])
                a = i;
            else if (b < 0 && q.options[static_cast<size_t>(i)] == q.pair[1])
                b = i;
        }
        return {a, b};
    }
    // The two taps come with no tick between them, so the row can't land with one brick chosen.
    void answerRight() {
        const auto [a, b] = rightPair();
        tap(a);
        tap(b);
        land();
    }
    void finishClosing() {
        for (int i = 0; i < 40 && handOffs == 0; ++i) {
            round->closingStep();
            collect();
        }
    }
};

// The generator sits behind a shared pointer, so copies of the returned source go on with one
// sequence instead of each starting it over.
btw::RandomSource seeded(long seed) {
    auto rand = std::make_shared<fen::Rand48>();
    rand->seed(seed);
    return [rand] { return rand->next(); };
}

// Gives the listed numbers in order, then 0 for good, so a test lists only the draws it cares
// about.
btw::RandomSource draws(std::deque<long> values) {
    auto q = std::make_shared<std::deque<long>>(std::move(values));
    return [q] {
        const long v = q->empty() ? 0 : q->front();
        if (!q->empty()) q->pop_front();
        return v;
    };
}

bool fallingQuestion(const Driver& d) {
    return d.round->phase() == btw::BTWPhase::Falling;
}

TEST(BTWRound, ThreeOpeningRowsFallFastAndStackWithoutQuestionsOrTaps) {
    Driver d(btw::kModeAddition, seeded(3));
    EXPECT_EQ(d.round->phase(), btw::BTWPhase::Opening);
    EXPECT_EQ(d.round->rowNumber(), 1);
    EXPECT_FLOAT_EQ(d.round->rowY(), 984);
    EXPECT_FLOAT_EQ(d.round->dropSpeed(), 5.6f);
    d.tap(0);
    EXPECT_EQ(d.round->wall().back().selected[0], false);
    EXPECT_TRUE(d.sounds.empty());
    // The three falls worked out below round up to 34, 31 and 28 ticks, 96 with the landing ticks,
    // so 110 leaves a small margin. The 28 points a tick are five times the drop speed of 5.6.
    ASSERT_TRUE(d.until([&] { return fallingQuestion(d); }, 500));
    // (984 - 40) / 28 + (984 - 120) / 28 + (984 - 200) / 28 ticks and one landing tick each.
    EXPECT_LT(d.ticks, 110);
    ASSERT_EQ(d.round->wall().size(), 4u);
    for (int k = 0; k < 3; ++k) {
        const btw::BTWRow& row = d.round->wall()[static_cast<size_t>(k)];
        EXPECT_FALSE(row.question);
        for (float y : row.y) EXPECT_FLOAT_EQ(y, static_cast<float>(btw::restHeightOf(k + 1)));
        for (const auto& t : row.texts) EXPECT_EQ(t, "");
    }
    EXPECT_TRUE(d.records.empty());
    EXPECT_EQ(d.round->rowNumber(), 4);
    EXPECT_FLOAT_EQ(d.round->dropSpeed(), 0.06f);
    EXPECT_EQ(d.round->restHeight(), 280);
    // Each brick of a falling row stands one step lower than the one to its left.
    d.tick();
    const btw::BTWRow& row = d.round->wall().back();
    // One tick lowers brick 0 by 0.06 and brick 4 by 0.30, to 983.94 and 983.70; the tolerance
    // covers float rounding near 984.
    for (int i = 0; i < btw::kBricksPerRow; ++i)
        EXPECT_NEAR(row.y[static_cast<size_t>(i)], 984 - 0.06f * static_cast<float>(i + 1), 1e-3);
    EXPECT_EQ(row.texts[4], d.round->question().targetText());
}

// Rows 4 and 8, 9 and 17, 18 and 23 are the two ends of each speed band tested. The flag for a
// right clock row overrides the band: row 20 would fall at 0.19 but gets 0.07.
TEST(BTWRound, DropSpeedsByRowNumberAndAfterARightClockRow) {
    EXPECT_FLOAT_EQ(btw::dropSpeedFor(4, false), 0.06f);
    EXPECT_FLOAT_EQ(btw::dropSpeedFor(8, false), 0.06f);
    EXPECT_FLOAT_EQ(btw::dropSpeedFor(9, false), 0.12f);
    EXPECT_FLOAT_EQ(btw::dropSpeedFor(17, false), 0.12f);
    EXPECT_FLOAT_EQ(btw::dropSpeedFor(18, false), 0.19f);
    EXPECT_FLOAT_EQ(btw::dropSpeedFor(23, false), 0.19f);
    EXPECT_FLOAT_EQ(btw::dropSpeedFor(20, true), 0.07f);
}

class BTWRoundSeeds : public ::testing::TestWithParam<std::tuple<int, long>> {};

// Each right row removes itself and each bomb row also the row below it, so the three bombs clear
// the three opening rows and row 19 is the first to fall on an empty floor.
TEST_P(BTWRoundSeeds, TwentyRightRowsScore1300ThreeBombsEmptyTheWallAndTheRoundIsWon) {
    const auto [mode, seed] = GetParam();
    Driver d(mode, seeded(seed));
    ASSERT_TRUE(d.until([&] { return fallingQuestion(d); }));
    for (int row = 4; row <= 23; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(d.round->rowNumber(), row);
        EXPECT_EQ(d.round->isBombRow(), row == 6 || row == 12 || row == 18);
        EXPECT_EQ(d.round->isClockRow(), row == 9 || row == 15 || row == 21);
        EXPECT_EQ(d.round->fallingRow()->iconShown, d.round->isSpecialRow());
        if (row == 10 || row == 16 || row == 22) {
            EXPECT_FLOAT_EQ(d.round->dropSpeed(), 0.07f);
        }
        const int standing = static_cast<int>(d.round->wall().size()) - 1;
        // The three opening rows go with the bombs' second blasts.
        EXPECT_EQ(standing, row <= 6 ? 3 : row <= 12 ? 2 : row <= 18 ? 1 : 0);
        if (row == 19) {
            EXPECT_EQ(d.round->restHeight(), btw::kBrickHeight / 2);
        }
        d.sounds.clear();
        d.effects.clear();
        d.answerRight();
        const bool bomb = row == 6 || row == 12 || row == 18;
        EXPECT_NE(std::find(d.sounds.begin(), d.sounds.end(),
                            std::string_view(bomb ? btw::kSoundDouble : btw::kSoundBlast)),
                  d.sounds.end());
        // Two pink blasts on the pair, blue on the rest; a bomb blasts the row below too.
        const auto pink = std::count_if(
            d.effects.begin(), d.effects.end(),
            [](const btw::BTWEffect& e) { return e.effect == btw::Effect::PinkBlast; });
        EXPECT_EQ(pink, 2);
        EXPECT_EQ(d.effects.size(), bomb ? 10u : 5u);
    }
    ASSERT_EQ(d.records.size(), 20u);
    for (const auto& r : d.records) {
        EXPECT_EQ(r.result, btw::kResultCorrect);
        EXPECT_EQ(r.given, r.correct);
    }
    // Three bomb rows and three clock rows score 100, the other 14 of the 20 rows 50: 600 + 700 =
    // 1300.
    EXPECT_EQ(d.round->score(), 14 * 50 + 6 * 100);
    EXPECT_EQ(d.round->scoreText(), "SCORE: 1300");
    EXPECT_EQ(d.round->phase(), btw::BTWPhase::Closing);
    EXPECT_TRUE(d.round->won());
    EXPECT_TRUE(d.round->wall().empty());
    d.tap(0);
    EXPECT_EQ(d.records.size(), 20u);
    d.finishClosing();
    EXPECT_EQ(d.handOffs, 1);
    EXPECT_TRUE(d.won);
    d.finishClosing();
    EXPECT_EQ(d.handOffs, 1);
}

TEST_P(BTWRoundSeeds, RowsLeftAloneTimeOutAndTheWallPastItsLimitLoses) {
    const auto [mode, seed] = GetParam();
    Driver d(mode, seeded(seed));
    ASSERT_TRUE(d.until([&] { return d.round->phase() == btw::BTWPhase::Closing; }));
    // Rows 4..10 stay: the tenth row of the wall lands on row number 10.
    EXPECT_EQ(d.round->rowNumber(), 10);
    ASSERT_EQ(d.records.size(), 7u);
    for (const auto& r : d.records) {
        EXPECT_EQ(r.result, btw::kResultTimeOut);
        EXPECT_EQ(r.given, "- , -");
    }
    EXPECT_EQ(d.round->wall().size(), 10u);
    EXPECT_FALSE(d.round->won());
    EXPECT_EQ(d.round->score(), 0);
    // The losing close makes one row plain a step, from the top down, then hands off.
    for (int step = 0; step < 10; ++step) {
        d.round->closingStep();
        d.collect();
        EXPECT_TRUE(d.round->wall()[static_cast<size_t>(9 - step)].plain);
        if (step < 9) {
            EXPECT_FALSE(d.round->wall()[static_cast<size_t>(8 - step)].plain);
        }
    }
    EXPECT_EQ(d.handOffs, 0);
    // The eleventh step finds no row left to make plain and hands off.
    d.round->closingStep();
    d.collect();
    EXPECT_EQ(d.handOffs, 1);
    EXPECT_FALSE(d.won);
}

INSTANTIATE_TEST_SUITE_P(ModesAndSeeds, BTWRoundSeeds,
                         ::testing::Combine(::testing::Values(btw::kModeAddition,
                                                              btw::kModeMultiplication),
                                            ::testing::Values(1L, 7L, 2026L)));

TEST(BTWRound, OneBrickTimesOutAWrongPairIsWrongAndDustRises) {
    Driver d(btw::kModeAddition, seeded(11));
    ASSERT_TRUE(d.until([&] { return fallingQuestion(d); }));
    // One brick that is not the target alone.
    const btw::BTWQuestion q = d.round->question();
    int lone = 0;
    while (q.options[static_cast<size_t>(lone)] == q.target) ++lone;
    d.tap(lone);
    d.land();
    EXPECT_EQ(d.records.back().result, btw::kResultTimeOut);
    EXPECT_EQ(d.records.back().given, q.optionText(lone) + " , -");
    // q is a copy taken before the landing, since by now question() belongs to row 5.
    EXPECT_EQ(d.records.back().question, q.targetText());
    EXPECT_EQ(d.records.back().correct, q.correctPairText());
    EXPECT_EQ(d.round->wall().size(), 5u);

    // A wrong pair: two bricks that do not make the target.
    const btw::BTWQuestion w = d.round->question();
    const auto [a, b] = d.rightPair();
    int x = -1, y = -1;
    // Takes the first pair in the order (0,1), (0,2), (0,3), (1,2) and so on whose sum misses the
    // target; once x is set, the test on x blocks later pairs.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (x < 0 &&
                w.options[static_cast<size_t>(i)] + w.options[static_cast<size_t>(j)] != w.target)
                x = i, y = j;
    ASSERT_GE(x, 0) << a << b;
    d.tap(x);
    d.tap(y);
    // The second choice makes the row plunge at 3.0, whether or not the pair is right.
    EXPECT_FLOAT_EQ(d.round->dropSpeed(), 3.0f);
    d.effects.clear();
    d.sounds.clear();
    d.land();
    EXPECT_EQ(d.records.back().result, btw::kResultWrong);
    EXPECT_EQ(d.records.back().given, w.optionText(x) + "," + w.optionText(y));
    ASSERT_EQ(d.effects.size(), 5u);
    for (const auto& e : d.effects) {
        // Row 5 is the fifth in the wall and rests at 40 + 4 * 80 = 360, so its dust starts a
        // quarter brick lower, at 340.
        EXPECT_EQ(e.effect, btw::Effect::Dust);
        EXPECT_FLOAT_EQ(e.at.y,
                        static_cast<float>(btw::restHeightOf(5)) - btw::kBrickHeight / 4.0f);
    }
    EXPECT_EQ(std::string(d.sounds.front()), btw::kSoundWrong);
    EXPECT_EQ(d.round->wall().size(), 6u);  // three opening rows, rows 4 and 5, row 6 falling
    // A tap chooses and a second tap lets go.
    d.tap(2);
    d.tap(2);
    EXPECT_EQ(d.round->selectedCount(), 0);
    EXPECT_FALSE(d.round->fallingRow()->selected[2]);
    // Row 6 is back at the speed of its band; the plunge of row 5 does not carry over.
    EXPECT_FLOAT_EQ(d.round->dropSpeed(), 0.06f);
}

TEST(BTWRound, ThreeBricksWhoseProductIsTheTargetAreRightInEveryOrder) {
    // Row 4: places, n = 3 + 2, k = 0, choice 0, no shuffle: 0.5, 10, 100, 0.005; target 5.
    for (const auto& order : {std::array<int, 3>{1, 2, 3}, {3, 2, 1}, {2, 3, 1}}) {
        // 10 * 100 * 0.005 = 5, just as 0.5 * 10 = 5, so three bricks can meet the target without
        // being the named pair.
        Driver d(btw::kModeMultiplication, draws({0, 3, 0, 0, 0, 0, 0, 0}));
        ASSERT_TRUE(d.until([&] { return fallingQuestion(d); }));
        ASSERT_EQ(d.round->question().optionText(3), "0.005");
        // No tick runs between the taps: two chosen bricks already start the plunge, and the third
        // must be in before the row lands.
        for (int b : order) d.tap(b);
        EXPECT_EQ(d.round->selectedCount(), 3);
        d.land();
        EXPECT_EQ(d.records.back().result, btw::kResultCorrect);
        // A right answer is recorded as the named pair, even though bricks 1, 2 and 3 were tapped.
        EXPECT_EQ(d.records.back().given, "0.5,10");
        EXPECT_EQ(d.round->score(), 50);
    }
}

TEST(BTWRound, AClockRowAnsweredWrongDoesNotSlowTheNextRow) {
    for (bool right : {true, false}) {
        Driver d(btw::kModeAddition, seeded(5));
        ASSERT_TRUE(d.until([&] { return fallingQuestion(d); }));
        while (d.round->rowNumber() < 9) d.answerRight();
        ASSERT_TRUE(d.round->isClockRow());
        if (right) {
            d.answerRight();
        } else {
            const auto [a, b] = d.rightPair();
            d.tap(a);  // one brick only: a time-out, the row stays
            d.land();
            (void)b;
        }
        EXPECT_EQ(d.round->rowNumber(), 10);
        // 0.12 is the plain speed of row 10, so the second pass shows that landing a clock row is
        // not enough to earn 0.07.
        EXPECT_FLOAT_EQ(d.round->dropSpeed(), right ? 0.07f : 0.12f);
        // Rows 4, 5, 7, 8 and the bomb row 6 right; the clock row counts double.
        EXPECT_EQ(d.round->score(), right ? 4 * 50 + 100 + 100 : 4 * 50 + 100);
    }
}

// Leaves rows standing while the wall stays within its limit and answers right otherwise,
// so that the tenth row of the wall comes on row number `last`.
Driver wallReachesTenOn(int last) {
    Driver d(btw::kModeAddition, seeded(9));
    d.until([&] { return fallingQuestion(d); });
    // With last = 22, rows 4 to 9 stay and make nine. Rows 10 and 11 are answered, bomb row 12
    // takes one standing row along, and row 13 fills the gap; after rows 14 to 17, bomb row 18 and
    // row 19 do the same. Rows 20 and 21 are answered, and row 22 lands as the tenth.
    while (d.round->phase() == btw::BTWPhase::Falling) {
        // The falling row is part of this size, so w is the height the wall will have if the row
        // stays.
        const int w = static_cast<int>(d.round->wall().size());
        if (d.round->rowNumber() == last || (d.round->rowNumber() < last && w <= btw::kWallLimit))
            d.land();
        else
            d.answerRight();
    }
    return d;
}

TEST(BTWRound, TheWallReachingTenRowsWinsOnRowTwentyTwoAndLosesBefore) {
    Driver on22 = wallReachesTenOn(22);
    EXPECT_EQ(on22.round->rowNumber(), 22);
    EXPECT_EQ(on22.round->wall().size(), 10u);
    EXPECT_TRUE(on22.round->won());
    EXPECT_EQ(on22.records.size(), 19u);
    // The winning close blasts the top row every step, then hands off.
    for (int i = 0; i < 10; ++i) on22.round->closingStep();
    on22.collect();
    EXPECT_TRUE(on22.round->wall().empty());
    EXPECT_EQ(on22.handOffs, 0);
    on22.finishClosing();
    EXPECT_EQ(on22.handOffs, 1);
    EXPECT_TRUE(on22.won);

    // One row earlier a wall of the same ten rows loses, so the row number and not the height
    // decides the result.
    Driver on21 = wallReachesTenOn(21);
    EXPECT_EQ(on21.round->rowNumber(), 21);
    EXPECT_EQ(on21.round->wall().size(), 10u);
    EXPECT_FALSE(on21.round->won());
    on21.finishClosing();
    EXPECT_EQ(on21.handOffs, 1);
    EXPECT_FALSE(on21.won);
}

}  // namespace
}  // namespace fen::games::barrier_blast
