#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace classlib {

// Parses a form description into its tree, checking as it goes that it is not empty,
// not larger, deeper or wider than description_limits.h allows, and gives no key twice;
// nothing past a limit is ever built. Raises EReadError naming the place; rootClass
// names it until the root's object name has been read.
nlohmann::ordered_json ParseDescription(std::string_view text, std::string_view rootClass);

}  // namespace classlib
