#include <gtk/gtk.h>

#include <cstdlib>
#include <vector>

#include "classlib/gtk/executable_name.h"
#include "classlib/platform.h"

namespace classlib {

namespace {

std::string Usage(const TProgramInfo& program) {
  return "Usage: " + std::string(program.Name) + " [--help | --version] [GTK option...]\n" +
         std::string(program.Summary) +
         "\n"
         "  --help     print this help and exit\n"
         "  --version  print the version and exit\n"
         "\n"
         "GTK's own options, such as --display=DISPLAY, are taken as well.\n";
}

}  // namespace

// GTK takes its own options (--display, --class, ...) out of a copy of the command line
// without opening a display, so that the program's own (--version, --help) need none
// either. The display is opened only for a program that runs.
TCommandLineAnswer AnswerCommandLine(std::span<char* const> arguments,
                                     const TProgramInfo& program) {
  const std::string name = gtk::ProgramName();
  g_set_prgname(name.c_str());
  std::vector<char*> copy(arguments.begin(), arguments.end());
  copy.push_back(nullptr);
  int count = static_cast<int>(arguments.size());
  char** values = copy.data();
  if (count > 0) gtk_parse_args(&count, &values);
  TCommandLineAnswer answer = AnswerHelpAndVersion(
      std::span<char* const>(values, static_cast<std::size_t>(count)), program, Usage(program));
  if (answer.Action == TCommandLineAnswer::Run && !gtk_init_check(nullptr, nullptr)) {
    answer = {TCommandLineAnswer::Refuse, EXIT_FAILURE,
              name + ": cannot open a display; start it from a desktop session\n"};
  }
  return answer;
}

}  // namespace classlib
