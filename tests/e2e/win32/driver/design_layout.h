#pragma once

#include <windows.h>

#include "tests/support/expected_program.h"

namespace e2e {

namespace expected = callforms::expected;

// The description's layout as the program must show it at a given density.

RECT Rect(const expected::TBounds& b);

// The text height of the form's font rescaled to this density, measured as the program
// measures it; fails when the prefix gives another face.
int MeasuredTextHeight(int ppi);

// A button's design bounds for a font of that text height.
RECT Scaled(const RECT& r, int textHeight);

}  // namespace e2e
