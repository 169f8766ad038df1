#pragma once

namespace fen {

// "Current time in seconds" for the game. Normally the wall clock; a scripted or seeded
// run fixes it and moves it on only with the frame time, so the run repeats exactly.
class Clock {
  public:
    // Seconds since the Unix epoch, with fractions.
    static double now();
    // Whole seconds, as the game seeds its generator with.
    static long seconds();

    static void fix(double seconds);
    // Moves a fixed clock on; a running clock ignores it.
    static void advance(double seconds);
    static void release();
    static bool isFixed();
};

}  // namespace fen
