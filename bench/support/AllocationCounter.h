#pragma once
// A counting allocator for benchmark programs: the global operator new is replaced so that each
// allocation made by the thread that counts is counted. Include in exactly one file of a program
// (the replacement functions are defined here).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace BenchSupport {

namespace Detail {
inline thread_local std::uint64_t allocations = 0;
}  // namespace Detail

/// Allocations the calling thread made so far.
inline std::uint64_t Allocations() { return Detail::allocations; }

}  // namespace BenchSupport

// The replaced pairs allocate with malloc and free with free; GCC cannot see they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++BenchSupport::Detail::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++BenchSupport::Detail::allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    ++BenchSupport::Detail::allocations;
    std::size_t align = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

#pragma GCC diagnostic pop
