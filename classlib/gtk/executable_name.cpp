#include "classlib/gtk/executable_name.h"

#include <glib.h>

namespace classlib::gtk {

// It is read with GLib: a file stream would bring the C++ locale machinery into the
// program and its start for this one read.
std::string ExecutableName() {
  gchar* cmdline = nullptr;
  if (g_file_get_contents("/proc/self/cmdline", &cmdline, nullptr, nullptr)) {
    const std::string arg0 = cmdline;  // up to the first NUL
    g_free(cmdline);
    if (!arg0.empty()) return arg0;
  }

  gchar* exe = g_file_read_link("/proc/self/exe", nullptr);
  std::string path = exe != nullptr ? exe : "";
  g_free(exe);
  return path;
}

std::string ProgramName() {
  const std::string path = ExecutableName();
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace classlib::gtk
