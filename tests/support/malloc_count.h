#pragma once
// Every heap allocation of the process, counted where it happens: malloc, calloc, realloc and
// the aligned kinds, so SDL's and the C library's allocations count as much as operator new.
// Linked only into benchmarks and tests; under AddressSanitizer the sanitizer's allocation
// hook counts instead of a replaced malloc.
#include <cstddef>

namespace fen::test {

struct MallocCount {
    long calls = 0;
    long long bytes = 0;
};

// Allocations so far, on every thread.
MallocCount mallocCount();

// The allocations made between two counts.
inline MallocCount operator-(MallocCount a, MallocCount b) {
    return {a.calls - b.calls, a.bytes - b.bytes};
}

}  // namespace fen::test
