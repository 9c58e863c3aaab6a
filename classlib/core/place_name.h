#pragma once

#include <string_view>

#include "classlib/core/quote.h"
#include "classlib/core/string.h"

namespace classlib {

// How a read error names where it stands in a description: "Form1", "Form1.Button2",
// "Form1.Button2.Caption". Each name is input, so it shows as an excerpt.
inline String PlaceName(std::string_view name) { return Excerpt(name); }

// The name within an already named place. Appended piece by piece: GCC 12 at -O3 takes
// "." + string for an overlapping copy (-Wrestrict, a false alarm) and stops the build.
inline String PlaceName(std::string_view place, std::string_view name) {
  String named(place);
  named += '.';
  named += Excerpt(name);
  return named;
}

}  // namespace classlib
