#pragma once

#include <cstddef>

namespace classlib {

// Bounds on a form description, far above any real form (the program's own is under
// 1 KB, nests four levels deep and its longest string has 13 characters) and far below
// what strains the parser, a toolkit or the screen.
inline constexpr std::size_t kMaxDescriptionBytes = 1024 * 1024;
// Objects and arrays inside one another; the format itself needs four.
inline constexpr int kMaxDescriptionDepth = 8;
// Members of one object: the parser's ordered objects find a key by a linear search.
inline constexpr std::size_t kMaxObjectMembers = 256;
// Characters of one string value; a window title or caption far longer shows nothing
// more and X11 and Win32 refuse the very long ones.
inline constexpr std::size_t kMaxStringLength = 1024;
// Bytes of a read error's message, so that a box shows it whole: each excerpt of the input
// in it is short in characters, but a character may take four bytes.
inline constexpr std::size_t kMaxMessageBytes = 400;

}  // namespace classlib
