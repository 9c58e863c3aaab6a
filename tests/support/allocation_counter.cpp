// Every form of operator new ends in Allocate, every form of operator delete in Free (or
// FreeAligned for the over-aligned forms, which keep malloc's own pointer just in front
// of the block they hand out: the same code on every C library).
#include "tests/support/allocation_counter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Shared by the plain and the aligned forms. It starts from constants, so allocations made by
// other files' static constructors are counted as well.
callforms::testing::THeapCount gCount;

// Counts the call even if malloc then fails. A zero size becomes 1, since operator new must return
// a non-null pointer and malloc(0) need not.
void* Allocate(std::size_t size) {
  ++gCount.News;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

// Asks for room for the block, the stored pointer and the padding, which is at most alignment - 1
// bytes. The count goes up once, inside Allocate.
void* AllocateAligned(std::size_t size, std::align_val_t align) {
  const auto alignment = static_cast<std::size_t>(align);
  char* raw = static_cast<char*>(Allocate(size + alignment + sizeof(void*)));
  const auto start = reinterpret_cast<std::uintptr_t>(raw + sizeof(void*));
  // With 8-byte pointers, alignment 64 and raw at 1008, start is 1016 and 1016 % 64 is 56, so 8
  // bytes of padding give 1024. The outer remainder turns a padding of 64 into 0 when start is
  // already aligned.
  char* aligned = raw + sizeof(void*) + (alignment - start % alignment) % alignment;
  // In that example raw is stored at 1016, right below the block. memcpy is used because a small
  // alignment can leave this slot unaligned for a pointer.
  std::memcpy(aligned - sizeof(void*), &raw, sizeof raw);
  return aligned;
}

void Free(void* p) noexcept {
  if (p == nullptr) return;
  ++gCount.Deletes;
  std::free(p);
}

// Takes only pointers from AllocateAligned: on any other block the bytes in front hold no stored
// pointer. Null has to be caught before that read.
void FreeAligned(void* p) noexcept {
  if (p == nullptr) return;
  void* raw = nullptr;
  std::memcpy(&raw, static_cast<char*>(p) - sizeof(void*), sizeof raw);
  Free(raw);
}

// Turns the exception into the null result that the nothrow forms promise; the failed call stays
// counted in News.
template <class F>
void* OrNull(F allocate) noexcept {
  try {
    return allocate();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

callforms::testing::THeapCount callforms::testing::HeapCount() { return gCount; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return OrNull([=] { return Allocate(size); });
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return OrNull([=] { return Allocate(size); });
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return OrNull([=] { return AllocateAligned(size, a); });
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return OrNull([=] { return AllocateAligned(size, a); });
}

void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { FreeAligned(p); }
void operator delete[](void* p, std::align_val_t) noexcept { FreeAligned(p); }
// The size is not needed, as malloc keeps its own; the alignment argument is what selects
// FreeAligned.
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { FreeAligned(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { FreeAligned(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { FreeAligned(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  FreeAligned(p);
}
