/*
 * Converts design measurements to screen ones by the ratio of two densities or two text heights,
 * with MulDiv rounding each value on its own.
 */
#include "classlib/ui/scaling.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace classlib {

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t n = static_cast<std::int64_t>(a) * b;
  const std::int64_t d = std::llabs(c);
  // Half the divisor is added to the magnitude and the sign restored afterwards, so ties move away
  // from zero: -11 * 144 / 96 gives (1584 + 48) / 96 = 17, returned as -17.
  const std::int64_t q = (std::llabs(n) + d / 2) / d;
  // Win32 answers -1 for anything beyond +-INT_MAX, INT_MIN included.
  if (q > std::numeric_limits<int>::max()) return -1;
  return static_cast<int>((n < 0) != (c < 0) ? -q : q);
}

TFontParams ScaleFont(const TFontParams& design, int screenPpi, int designPpi) {
  TFontParams font = design;
  if (screenPpi != designPpi) font.Height = MulDiv(design.Height, screenPpi, designPpi);
  return font;
}

TRect ScaleBounds(const TRect& r, int measured, int design) {
  if (measured == design) return r;
  return {MulDiv(r.Left, measured, design), MulDiv(r.Top, measured, design),
          MulDiv(r.Width, measured, design), MulDiv(r.Height, measured, design)};
}

}  // namespace classlib
