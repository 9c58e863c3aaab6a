#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "classlib/core/colors.h"

namespace classlib::testing {

// A colour of the description and what a backend's CSS should make of it.
struct TCssColorCase {
  TColor Color;
  const char* Css;
};

// Checks a backend's colour mapping against a table of cases.
inline void ExpectCssColors(std::string (*cssColor)(TColor), std::span<const TCssColorCase> cases) {
  for (const TCssColorCase& c : cases) {
    SCOPED_TRACE(c.Color);
    EXPECT_EQ(cssColor(c.Color), c.Css);
  }
}

}  // namespace classlib::testing
