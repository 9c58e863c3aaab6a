#pragma once

#include <string_view>

namespace classlib {

// Checks a form description before any tree is built from it: not empty, not larger,
// deeper or wider than description_limits.h allows, valid JSON and no key given twice.
// Raises EReadError naming the place; rootClass names it until the root's object name
// has been read.
void CheckDescriptionShape(std::string_view text, std::string_view rootClass);

}  // namespace classlib
