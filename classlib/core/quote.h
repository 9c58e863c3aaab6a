#pragma once

#include <cstddef>
#include <string_view>

#include "classlib/core/string.h"

namespace classlib {

// How much of an input a message shows, in characters.
inline constexpr std::size_t kQuoteLength = 60;

// Input as a message may show it: at most kQuoteLength characters, then "…"; a byte
// that is not part of valid UTF-8 and a control character each become U+FFFD, so the
// toolkit gets valid text that stays on one line.
String Excerpt(std::string_view text);

// The excerpt in double quotes.
String Quote(std::string_view text);

// Whether every byte of text is part of valid UTF-8.
bool IsValidUtf8(std::string_view text);

// Characters (code points) in valid UTF-8 text; each invalid byte counts as one.
std::size_t CharacterCount(std::string_view text);

}  // namespace classlib
