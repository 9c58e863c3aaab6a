#include "app/main_routine.h"
#include "classlib/core/command_line.h"
#include "classlib/ui/application.h"

namespace {

constexpr char kUsage[] =
    "Usage: callforms [--help | --version] [GTK option...]\n"
    "Opens a window whose buttons show, one message box at a time, the results of\n"
    "fifteen ways to call a C++ function.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "GTK's own options, such as --display=DISPLAY, are taken as well.\n";

}  // namespace

// The backend finds the program's own name (see classlib/gtk); the arguments go to the
// backend, which takes the toolkit's options out before anything opens a display.
int main(int argc, char** argv) {
  classlib::CommandLine = {argc, argv, "callforms", CALLFORMS_VERSION, kUsage};
  classlib::TProgram program;
  return callforms::MainRoutine();
}
