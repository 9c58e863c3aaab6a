#pragma once

#include <ostream>

#include "classlib/core/graphics.h"
#include "tests/support/expected_program.h"

namespace classlib {

// For the driver's messages; found by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& s, const TRect& r) {
  return s << "(" << r.Left << "," << r.Top << ") " << r.Width << "x" << r.Height;
}

}  // namespace classlib

namespace e2e {

using classlib::TRect;

inline TRect Rect(const callforms::expected::TBounds& b) {
  return {b.Left, b.Top, b.Width, b.Height};
}

struct TPoint {
  int X = 0;
  int Y = 0;
};

}  // namespace e2e
