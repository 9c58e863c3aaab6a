#pragma once

// Counts of the global allocation functions in this program so far, for the soak and the
// call-form benchmark. Linking allocation_counter.cpp in replaces every form of operator
// new and operator delete with ones that count.

#include <cstdint>

namespace callforms::testing {

struct THeapCount {
  std::int64_t News = 0;     // calls of any operator new
  std::int64_t Deletes = 0;  // calls of any operator delete on a pointer
  std::int64_t Live() const { return News - Deletes; }
};

THeapCount HeapCount();

}  // namespace callforms::testing
