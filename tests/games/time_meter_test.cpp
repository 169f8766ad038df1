/*
 * Checks that TimeMeter fills in an exact number of step() calls. start() picks the rate from the
 * question number and empties the meter, step() returns true on the call that fills it, and stop()
 * halts it without clearing its count.
 */
#include "games/time_meter.h"

#include <gtest/gtest.h>

#include "platform/scene/node.h"

namespace fen::games {
namespace {

TEST(TimeMeterTest, FillsInExactlyTheCallsOfItsRate) {
    struct Row {
        int question;
        float rate;
        int calls;
    } rows[] = {{1, 0.001f, 1000}, {5, 0.001f, 1000}, {6, 0.002f, 500},
                {15, 0.002f, 500}, {16, 0.004f, 250}, {20, 0.004f, 250}};
    for (const auto& r : rows) {
        TimeMeter meter;
        meter.start(r.question);
        EXPECT_FLOAT_EQ(meter.rate(), r.rate);
        // Starts at 1 because the loop counts only the calls that return false; the one that fills
        // the meter is the extra.
        int calls = 1;
        while (!meter.step()) ++calls;
        EXPECT_EQ(calls, r.calls) << "question " << r.question;
        EXPECT_FLOAT_EQ(meter.level(), 1.0f);
        EXPECT_FALSE(meter.isRunning());
        EXPECT_FALSE(meter.step());  // full once, then still
    }
    // Summing the rate in single precision, as a plain float field would, misses by a call.
    float level = 0;
    int calls = 0;
    while (level < 1.0f) level += 0.001f, ++calls;
    EXPECT_NE(calls, 1000);
}

TEST(TimeMeterTest, StopsAndRestartsEmptyAndShowsItsLevel) {
    TimeMeter meter;
    EXPECT_FALSE(meter.step());  // not started
    meter.start(16);
    for (int i = 0; i < 125; ++i) meter.step();
    fen::Node fill;
    meter.showOn(fill);
    // 125 calls at 0.004 make 0.5.
    EXPECT_FLOAT_EQ(fill.scaleY(), 0.5f);
    meter.stop();
    EXPECT_FALSE(meter.step());
    // The step() after stop() was not counted.
    EXPECT_EQ(meter.calls(), 125);
    meter.start(1);
    EXPECT_EQ(meter.calls(), 0);
    EXPECT_FLOAT_EQ(meter.level(), 0.0f);
}

}  // namespace
}  // namespace fen::games
