#pragma once
// Replaces the program's plain allocation and release functions so that a test can count the
// allocations of a piece of code. Include it in exactly one test file: the build links that file
// as a test program of its own (cmake/GameTargets.cmake looks for this include), and every
// allocation of that process goes through it. Every plain form is replaced, so memory from these
// never reaches the sanitizer's own release functions.
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace TestSupport {

/// Allocations of the process so far, on every thread, and the bytes they asked for.
inline std::atomic<long> allocationCount{0};
inline std::atomic<std::size_t> allocatedBytes{0};
/// Bytes the plain forms hold now, and the most they held at once since the last PeakBytesDuring.
inline std::atomic<long long> liveBytes{0};
inline std::atomic<long long> peakBytes{0};

inline void* CountedAllocate(std::size_t size) noexcept {
    ++allocationCount;
    allocatedBytes += size;
    void* p = std::malloc(size ? size : 1);
    if (p) {
        const long long now = liveBytes += static_cast<long long>(malloc_usable_size(p));
        for (long long peak = peakBytes.load(); now > peak && !peakBytes.compare_exchange_weak(peak, now);) {
        }
    }
    return p;
}
inline void CountedRelease(void* p) noexcept {
    if (p) liveBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
inline void* CountedAllocateOrThrow(std::size_t size) {
    if (void* p = CountedAllocate(size)) return p;
    throw std::bad_alloc();
}

/// The allocations `action` made (nothing else may allocate meanwhile).
template <class Action>
long AllocationsDuring(Action&& action) {
    const long before = allocationCount.load();
    action();
    return allocationCount.load() - before;
}

/// The bytes `action` allocated, released or not (nothing else may allocate meanwhile).
template <class Action>
std::size_t BytesAllocatedDuring(Action&& action) {
    const std::size_t before = allocatedBytes.load();
    action();
    return allocatedBytes.load() - before;
}

/// How far above what was held when it began the bytes held at once rose while `action` ran, on
/// every thread: the peak memory of what it did, whatever else the machine runs.
template <class Action>
long long PeakBytesDuring(Action&& action) {
    const long long before = liveBytes.load();
    peakBytes = before;
    action();
    return peakBytes.load() - before;
}

}  // namespace TestSupport

// Programs of several test files define it too, so this header fails their link instead of
// taking over their allocations.
extern "C" const int counting_allocator_needs_a_test_program_of_its_own = 1;

void* operator new(std::size_t size) { return TestSupport::CountedAllocateOrThrow(size); }
void* operator new[](std::size_t size) { return TestSupport::CountedAllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TestSupport::CountedAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TestSupport::CountedAllocate(size); }
void operator delete(void* p) noexcept { TestSupport::CountedRelease(p); }
void operator delete[](void* p) noexcept { TestSupport::CountedRelease(p); }
void operator delete(void* p, std::size_t) noexcept { TestSupport::CountedRelease(p); }
void operator delete[](void* p, std::size_t) noexcept { TestSupport::CountedRelease(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { TestSupport::CountedRelease(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { TestSupport::CountedRelease(p); }
