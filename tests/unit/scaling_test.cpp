#include <gtest/gtest.h>

#include <climits>

#include "classlib/ui/scaling.h"

// After the class library: its charset names are macros in the system headers.
#ifdef _WIN32
#include <windows.h>
#endif

namespace classlib {
namespace {

struct TMulDivCase {
  int A, B, C, Expected;
};
constexpr TMulDivCase kMulDivCases[] = {
    {3, 1, 2, 2},
    {-3, 1, 2, -2},
    {3, -1, 2, -2},
    {3, 1, -2, -2},
    {-3, -1, -2, -2},
    {-5, 1, 2, -3},
    {-1, 1, 3, 0},
    {-2, 1, 3, -1},
    {-13, 96, 120, -10},       // the form's font at 96 ppi
    {INT_MAX, 2, 2, INT_MAX},  // the product needs 64 bits
    {INT_MAX, 2, 1, -1},       // the result does not fit
    {INT_MIN, 1, 1, -1},       // Win32 refuses INT_MIN too
    {-INT_MAX, 1, 1, -INT_MAX},
    {5, 7, 0, -1},  // no division by zero
};

TEST(MulDiv, RoundsHalvesAwayFromZeroAndAnswersMinusOneOnOverflow) {
  for (const auto& c : kMulDivCases) {
    EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Expected) << c.A << " * " << c.B << " / " << c.C;
  }
}

#ifdef _WIN32
// The rule is the system's own: the same table, asked of Win32.
TEST(MulDiv, AgreesWithWin32) {
  for (const auto& c : kMulDivCases) {
    EXPECT_EQ(::MulDiv(c.A, c.B, c.C), c.Expected) << c.A << " * " << c.B << " / " << c.C;
  }
}
#endif

TEST(ScaleFont, KeepsTheDesignFontButItsHeight) {
  const TFontParams design{"MS Sans Serif", -13, DEFAULT_CHARSET, clWindowText, fsBold};
  EXPECT_EQ(ScaleFont(design, 120, 120), design);
  TFontParams expected = design;
  expected.Height = -16;  // -15.6 rounded
  EXPECT_EQ(ScaleFont(design, 144, 120), expected);
}

}  // namespace
}  // namespace classlib
