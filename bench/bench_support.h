#pragma once
// What the drawing benchmarks share: a count of every allocation the program makes (the
// global operator new is replaced in bench_support.cpp) and wall-clock timing.
#include <chrono>

namespace fen::bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Calls of operator new so far, anywhere in the program.
long allocations();

}  // namespace fen::bench
