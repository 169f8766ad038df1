#pragma once

#include <cstdint>

namespace fen {

// The 48-bit linear congruential generator of lrand48/srand48, written out so a seeded
// run draws the same numbers on every platform and C library.
class Rand48 {
  public:
    // Like srand48: the low 32 bits of the seed become the high 32 bits of the state.
    void seed(long seedValue);
    // Like lrand48: a non-negative number below 2^31.
    long next();

    std::uint64_t state() const { return state_; }

  private:
    std::uint64_t state_ = 0;  // glibc starts unseeded at zero as well
};

// The process-wide generator that the game draws from.
Rand48& random();

inline void srand48(long seedValue) {
    random().seed(seedValue);
}
inline long lrand48() {
    return random().next();
}

}  // namespace fen
