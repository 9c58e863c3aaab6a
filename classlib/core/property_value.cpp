#include "classlib/core/property_value.h"

#include "classlib/core/exceptions.h"

namespace classlib {

namespace {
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

}  // namespace classlib
