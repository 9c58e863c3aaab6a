#pragma once

#include <string_view>

namespace classlib::win32 {

// Raises an Exception naming the failed call and the system's text for GetLastError().
[[noreturn]] void RaiseLastError(std::string_view call);

}  // namespace classlib::win32
