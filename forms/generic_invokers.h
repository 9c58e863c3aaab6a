#pragma once

#include <concepts>
#include <cstdint>

#include "callees/result_display.h"

namespace callforms {

// ShowViaCopy for any class: the method runs on this routine's own copy.
template <class T>
void ShowViaCopyT(T object, std::int32_t (T::*method)(std::int32_t) const, std::int32_t value) {
  ShowResult((object.*method)(value));
}

// EchoOnLocal for any default-constructible class with an Echo.
template <class T>
requires std::default_initializable<T> && requires(const T t, std::int32_t v) {
  { t.Echo(v) } -> std::same_as<std::int32_t>;
}
std::int32_t EchoOnLocalT(std::int32_t value) {
  const T local;
  return local.Echo(value);
}

}  // namespace callforms
