#pragma once
// What the drawing benchmarks share: a count of every allocation the program makes, at the
// malloc level (SDL's own included; tests/support/malloc_count.h), and wall-clock timing.
#include <chrono>

namespace fen::bench {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Calls of malloc and its kin so far, anywhere in the program, and the bytes they asked for.
long allocations();
long long allocatedBytes();

}  // namespace fen::bench
