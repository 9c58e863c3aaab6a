/*
 * Gives a property its value in the kind it asks for, or raises EReadError saying what was
 * expected, without the place. ReadNamedValue builds on the same access to map identifiers to
 * numbers.
 */
#include "classlib/core/property_value.h"

#include "classlib/core/exceptions.h"
#include "classlib/core/property_table.h"
#include "classlib/core/quote.h"

namespace classlib {

namespace {
// The kind must match exactly, with no conversion: the integer 1 is not accepted as a boolean.
template <class T>
const T& Expect(const TPropertyValue& v, const char* kind) {
  if (const T* p = std::get_if<T>(&v.Value)) return *p;
  throw EReadError(String("expected ") + kind);
}
}  // namespace

std::int32_t TPropertyValue::AsInteger() const { return Expect<std::int32_t>(*this, "an integer"); }
bool TPropertyValue::AsBoolean() const { return Expect<bool>(*this, "true or false"); }
const String& TPropertyValue::AsString() const { return Expect<String>(*this, "a string"); }
const std::vector<String>& TPropertyValue::AsSet() const {
  return Expect<std::vector<String>>(*this, "a list of names");
}

int ReadNamedValue(const TPropertyValue& value, std::span<const TNamedValue> names) {
  // An integer is returned as it is, without being looked up in the table.
  if (const auto* number = std::get_if<std::int32_t>(&value.Value)) return *number;
  const String& name = value.AsString();
  for (const TNamedValue& n : names) {
    if (n.Name == name) return n.Value;
  }
  throw EReadError("unknown value " + Quote(name));
}

}  // namespace classlib
