#pragma once

#include <span>
#include <string_view>

#include "classlib/core/property_value.h"

namespace classlib {

class TReader;

// One row of a class's published properties: the name the description uses and what
// reading it does to an object of the class.
template <class C>
struct TPropertySetter {
  std::string_view Name;
  void (*Set)(C& self, const TPropertyValue& value, TReader& reader);
};

// Applies the named property from the table; false when the table has no such name, so
// that the class falls back to its parent's.
template <class C>
bool SetProperty(std::span<const TPropertySetter<C>> table, C& self, std::string_view name,
                 const TPropertyValue& value, TReader& reader) {
  for (const TPropertySetter<C>& row : table) {
    if (row.Name == name) {
      row.Set(self, value, reader);
      return true;
    }
  }
  return false;
}

// An identifier's value from a table of names, as a property of enumerated values reads.
struct TNamedValue {
  std::string_view Name;
  int Value;
};

// An identifier from the table, or a plain integer; EReadError for any other name.
int ReadNamedValue(const TPropertyValue& value, std::span<const TNamedValue> names);

}  // namespace classlib
