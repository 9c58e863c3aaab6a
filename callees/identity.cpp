/*
 * Hands a value back unchanged, directly or through Echo on a temporary callee.
 */
#include "callees/callee.h"

namespace callforms {

std::int32_t Identity(std::int32_t value) { return value; }

std::int32_t EchoOnLocal(std::int32_t value) {
  const TCallee local;
  return local.Echo(value);
}

}  // namespace callforms
