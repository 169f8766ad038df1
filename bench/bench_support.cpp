#include "bench_support.h"

#include "malloc_count.h"

long fen::bench::allocations() {
    return fen::test::mallocCount().calls;
}
long long fen::bench::allocatedBytes() {
    return fen::test::mallocCount().bytes;
}
