#pragma once

#include <string_view>

#include "classlib/core/component.h"

namespace classlib {

// Classes that a description may name beyond those of its form's published fields.
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(std::string_view name);

}  // namespace classlib
