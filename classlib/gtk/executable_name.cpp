#include "classlib/gtk/executable_name.h"

#include <glib.h>

#include <fstream>

namespace classlib::gtk {

std::string ExecutableName() {
  std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
  std::string arg0;
  std::getline(cmdline, arg0, '\0');
  if (!arg0.empty()) return arg0;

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
