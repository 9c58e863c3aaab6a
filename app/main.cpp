#include <cstddef>

#include "app/main_routine.h"
#include "classlib/core/command_line.h"
#include "classlib/ui/application.h"

namespace {

constexpr classlib::TProgramInfo kProgram{
    "callforms", CALLFORMS_VERSION,
    "Opens a window whose buttons show, one message box at a time, the results of\n"
    "fourteen ways to call a C++ function.\n"};

}  // namespace

// The backend answers the command line (each has its own usage text) before the
// application starts, so that --help and --version need no display.
int main(int argc, char** argv) {
  const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
  if (const std::optional<int> status =
          classlib::TApplication::AnswerCommandLine(arguments, kProgram)) {
    return *status;
  }
  classlib::TProgram program;
  return callforms::MainRoutine();
}
