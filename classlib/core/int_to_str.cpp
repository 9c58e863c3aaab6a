/*
 * Formats into a stack buffer that fits the longest value, 11 characters, so to_chars cannot run
 * out of room.
 */
#include <array>
#include <charconv>

#include "classlib/core/string.h"

namespace classlib {

String IntToStr(std::int32_t value) {
  std::array<char, 12> digits{};  // "-2147483648"
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return String(digits.data(), end);
}

}  // namespace classlib
