#pragma once

#include <cstdint>

#include "classlib/core/closure.h"

namespace callforms {

// A method and an object joined into one callable value.
using TIntClosure = classlib::Closure<std::int32_t(std::int32_t)>;

void ShowViaClosure(TIntClosure closure, std::int32_t value);

}  // namespace callforms
