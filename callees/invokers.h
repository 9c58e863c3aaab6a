#pragma once

#include <cstdint>

#include "callees/callee.h"

namespace callforms {

// Each calls its target with the value and shows the result.
void ShowViaFunction(TIntFunction function, std::int32_t value);
// The object stays the caller's and must be alive.
void ShowViaPointer(const TCallee* object, TCalleeMethod method, std::int32_t value);
// Works on its own copy, which carries the original's stored function.
void ShowViaCopy(TCallee object, TCalleeMethod method, std::int32_t value);

}  // namespace callforms
