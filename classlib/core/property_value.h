#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "classlib/core/string.h"

namespace classlib {

// One property value as the description stores it. Identifiers (colour names, method
// names) are strings; the property that reads them gives them their meaning. A value of
// no kind a property takes (null, a fraction, an object) is monostate.
struct TPropertyValue {
  std::variant<std::monostate, std::int32_t, bool, String, std::vector<String>> Value;

  // Each throws EReadError when the value is of another kind.
  std::int32_t AsInteger() const;
  bool AsBoolean() const;
  const String& AsString() const;
  const std::vector<String>& AsSet() const;
};

}  // namespace classlib
