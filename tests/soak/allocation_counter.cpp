// The global allocation functions, replaced to count for the soak. Over-aligned forms are
// left to the library: nothing in the program asks for them.
#include "tests/soak/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

// Its initial values are constants, so it is ready before static constructors in other files
// allocate. The plain integers give exact counts while one thread allocates.
classlib::testing::THeapCount gCount;

void* CountedAllocate(std::size_t size) {
  // Counted before malloc is tried, so a request that fails is in News too. Size 0 asks for one
  // byte, because malloc(0) may return null, which would look like a failure here.
  ++gCount.News;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void CountedFree(void* p) noexcept {
  // Deleting null frees nothing, so counting it would upset News minus Deletes.
  if (p == nullptr) return;
  ++gCount.Deletes;
  std::free(p);
}

}  // namespace

classlib::testing::THeapCount classlib::testing::HeapCount() { return gCount; }

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAllocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}

void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
