/*
 * Keeps two process-wide running totals, allocation calls and bytes requested, that a caller reads
 * before and after some work and subtracts. Under AddressSanitizer a hook feeds them; otherwise
 * replacements for the malloc family add to them and then forward to glibc. Both routes go through
 * one counting function, and frees leave the totals alone.
 */
#include "malloc_count.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {
// Constant-initialized, so allocations made before main's static constructors run are counted
// correctly.
std::atomic<long> g_calls{0};
std::atomic<long long> g_bytes{0};

// Must not allocate: called from inside malloc, it would recurse.
inline void note(std::size_t n) {
    g_calls.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(static_cast<long long>(n), std::memory_order_relaxed);
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for AddressSanitizer, while Clang answers through __has_feature.
#define FENNORA_COUNT_WITH_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FENNORA_COUNT_WITH_SANITIZER 1
#endif
#endif

#ifdef FENNORA_COUNT_WITH_SANITIZER
// Declared here: the sanitizer's headers are not installed with every compiler.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
void onMalloc(const volatile void*, std::size_t n) {
    note(n);
}
void onFree(const volatile void*) {}
// Installed before main, so the first count already sees everything.
const int g_installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
}  // namespace

#else
// glibc lets a program replace malloc and its kin; each forwards to the C library's own.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) {
    note(n);
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
    note(count * n);
    return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
    // Counts the whole new size, not the growth: resizing 100 bytes to 150 adds 150.
    note(n);
    return __libc_realloc(p, n);
}
void* memalign(std::size_t alignment, std::size_t n) {
    note(n);
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) {
    note(n);
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
    note(n);
    void* p = __libc_memalign(alignment, n);
    // Failure is reported by return value, leaving *out untouched; the request has already been
    // counted.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
}
#endif

fen::test::MallocCount fen::test::mallocCount() {
    // Two separate loads, so an allocation on another thread may show in one total only.
    return {g_calls.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}
