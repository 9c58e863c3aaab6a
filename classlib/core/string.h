#pragma once

#include <cstdint>
#include <string>

namespace classlib {

// UTF-8 text; backends convert at their own edge.
using String = std::string;

// Decimal text: a minus sign before a negative value, then the digits. No locale.
String IntToStr(std::int32_t value);

}  // namespace classlib
