#pragma once

#include <cstdint>

namespace classlib::testing {

// Calls of the global operator new and of operator delete (on a pointer) in this program
// so far; allocation_counter.cpp replaces them to count.
struct THeapCount {
  std::int64_t News = 0;
  std::int64_t Deletes = 0;
  std::int64_t Live() const { return News - Deletes; }
};

THeapCount HeapCount();

}  // namespace classlib::testing
