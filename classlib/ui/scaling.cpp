#include "classlib/ui/scaling.h"

#include <cstdint>
#include <cstdlib>

namespace classlib {

int MulDiv(int a, int b, int c) {
  const std::int64_t n = static_cast<std::int64_t>(a) * b;
  const std::int64_t q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
  return static_cast<int>((n < 0) != (c < 0) ? -q : q);
}

int ScaleFontHeight(int height, int screenPpi, int designPpi) {
  return screenPpi == designPpi ? height : MulDiv(height, screenPpi, designPpi);
}

TRect ScaleBounds(const TRect& r, int actual, int design) {
  if (actual == design) return r;
  return {MulDiv(r.Left, actual, design), MulDiv(r.Top, actual, design),
          MulDiv(r.Width, actual, design), MulDiv(r.Height, actual, design)};
}

}  // namespace classlib
