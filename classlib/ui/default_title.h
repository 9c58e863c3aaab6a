#pragma once

#include <string_view>

#include "classlib/core/string.h"

namespace classlib {

// The title a program has until it sets one: its file name without the folder, cut
// before the first full stop, every letter after the first in lower case.
String DefaultTitle(std::string_view executablePath);

}  // namespace classlib
