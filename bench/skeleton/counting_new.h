#pragma once
// Counts heap allocations: replaces the global operator new / delete of the one benchmark program that
// includes it (include it in exactly one file of a program), so a benchmark can show that a warmed-up frame
// allocates nothing.
//
//     long before = bench::allocations.load();
//     Frame();
//     long made = bench::allocations.load() - before;
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};
}

void* operator new(size_t n) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// GCC takes the free() of a pointer from the replaced operator new for a mismatch; these two are the pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
