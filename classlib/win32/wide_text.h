#pragma once

#include <string>
#include <string_view>

namespace classlib::win32 {

// The class library speaks UTF-8; Win32 speaks UTF-16. These are the only crossings.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace classlib::win32
