// The global allocation functions, replaced to count: every form of operator new ends in
// CountedAllocate, every form of operator delete in std::free.
#include "bench/call_forms/allocation_counter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Requests from the replaced operators meet in one helper that bumps this counter and takes memory
// from the C heap, so a caller reads the total before and after some work and subtracts.
std::int64_t gAllocations = 0;

void* CountedAllocate(std::size_t size, std::size_t alignment) {
  // Counted before the attempt, so a request that ends in bad_alloc counts too.
  ++gAllocations;
  // malloc(0) may return null, which would pass for exhaustion below.
  if (size == 0) size = 1;
  // aligned_alloc gets a multiple of the alignment: 40 bytes at 32 become 71 / 32 * 32 = 64.
  void* p = alignment <= alignof(std::max_align_t)
                ? std::malloc(size)
                : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

std::int64_t callforms::bench::Allocations() { return gAllocations; }

// Alignment 0 selects the malloc branch.
void* operator new(std::size_t size) { return CountedAllocate(size, 0); }
void* operator new[](std::size_t size) { return CountedAllocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) {
  return CountedAllocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return CountedAllocate(size, static_cast<std::size_t>(a));
}
// An exception leaving a noexcept function would terminate the program, so failure becomes null
// here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocate(size, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}

// free takes null and blocks from both malloc and aligned_alloc, so size and alignment go unused.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
