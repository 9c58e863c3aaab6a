#pragma once

#include <string_view>

#include "classlib/core/quote.h"
#include "classlib/core/string.h"

namespace classlib {

// How a read error names where it stands in a description: "Form1", "Form1.Button2",
// "Form1.Button2.Caption". Each name is input, so it shows as an excerpt.
inline String PlaceName(std::string_view name) { return Excerpt(name); }

// The name within an already named place, appended piece by piece for the reason Quote
// is (quote.cpp).
inline String PlaceName(std::string_view place, std::string_view name) {
  String named(place);
  named += '.';
  named += Excerpt(name);
  return named;
}

}  // namespace classlib
