#pragma once

#include <cstdint>

namespace callforms::bench {

// The last result that callforms::ShowResult was given in this program, where it shows
// nothing: whatever times the call forms links sink.cpp in place of the real result display.
std::int32_t LastShown();

}  // namespace callforms::bench
