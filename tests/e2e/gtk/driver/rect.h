#pragma once

#include <ostream>

namespace e2e {

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
  friend std::ostream& operator<<(std::ostream& s, const TRect& r) {
    return s << "(" << r.Left << "," << r.Top << ") " << r.Width << "x" << r.Height;
  }
};

struct TPoint {
  int X = 0;
  int Y = 0;
};

}  // namespace e2e
