/*
 * Advances one 48-bit state by a multiply and an add, and returns its upper bits, so equal seeds
 * give equal sequences.
 */
#include "platform/base/random.h"

namespace fen {

namespace {
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (1ULL << 48) - 1;
}  // namespace

void Rand48::seed(long seedValue) {
    // Going through 32 bits first stops a negative seed from spreading its sign into the upper
    // bits.
    const auto high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seedValue));
    state_ = (high << 16) | 0x330E;
}

long Rand48::next() {
    // Unsigned overflow wraps modulo 2^64, which leaves the low 48 bits correct.
    state_ = (state_ * kMultiplier + kIncrement) & kMask;
    // Dropping 17 of 48 bits leaves 31, so the result is not negative.
    return static_cast<long>(state_ >> 17);
}

Rand48& random() {
    static Rand48 generator;
    return generator;
}

}  // namespace fen
