#pragma once

#include <string>

namespace classlib::gtk {

// argv[0] as the program was started, read back from the kernel so that main need not
// hand it over; the program file's path when that cannot be read.
std::string ExecutableName();

// The file name without its folder, for GLib's program name (WM_CLASS and messages).
std::string ProgramName();

}  // namespace classlib::gtk
