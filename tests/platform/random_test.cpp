/*
 * Checks the seeded generator draw by draw against the C library's, and a fixed clock that moves
 * only when advanced.
 */
#include "platform/base/random.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>

#include "platform/base/clock.h"

namespace fen {
namespace {

// Seeded runs must draw what the C library draws, whatever the platform.
TEST(Random, MatchesTheCLibraryForEverySeed) {
    // srand48 keeps just the low 32 bits of its seed, so the last value must act as 0x56789abc.
    const long seeds[] = {0, 1, 42, -1, 123456789, 0x7fffffffL, 0x123456789abcL};
    for (long seed : seeds) {
        ::srand48(seed);
        fen::srand48(seed);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(fen::lrand48(), ::lrand48()) << "seed " << seed << ", draw " << i;
        }
    }
}

TEST(Random, ReseedingRestartsTheSequence) {
    fen::Rand48 generator;
    generator.seed(7);
    const long first = generator.next();
    // Moves the state further on, so the second seeding has something to undo.
    generator.next();
    generator.seed(7);
    EXPECT_EQ(generator.next(), first);
}

TEST(Clock, FixedClockMovesOnlyWithTheFrameTime) {
    fen::Clock::fix(1000.5);
    EXPECT_EQ(fen::Clock::now(), 1000.5);
    EXPECT_EQ(fen::Clock::seconds(), 1000);
    for (int frame = 0; frame < 60; ++frame) fen::Clock::advance(1.0 / 60.0);
    // Sixty additions of 1/60 gather rounding error, hence the tolerance; 1001.5 reads as 1001
    // whole seconds.
    EXPECT_NEAR(fen::Clock::now(), 1001.5, 1e-9);
    EXPECT_EQ(fen::Clock::seconds(), 1001);

    fen::Clock::release();
    fen::Clock::advance(1e6);  // ignored while running free
    // std::time drops the fraction of a second, so exact equality cannot be expected.
    EXPECT_NEAR(fen::Clock::now(), static_cast<double>(std::time(nullptr)), 2.0);
}

}  // namespace
}  // namespace fen
