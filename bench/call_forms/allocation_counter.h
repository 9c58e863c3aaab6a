#pragma once

#include <cstdint>

namespace callforms::bench {

// Every call of the global operator new in this program so far (allocation_counter.cpp
// replaces it).
std::int64_t Allocations();

}  // namespace callforms::bench
