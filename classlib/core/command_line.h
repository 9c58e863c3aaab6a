#pragma once

#include <span>
#include <string>
#include <string_view>

namespace classlib {

// What the program says of itself on its command line.
struct TProgramInfo {
  std::string_view Name;     // for the version line and messages
  std::string_view Version;  // as in "<name> <version>"
  std::string_view Summary;  // what it does, a line or two for the usage text
};

// What the program does with its command line.
struct TCommandLineAnswer {
  enum TAction { Run, Print, Refuse };
  TAction Action = Run;
  int Status = 0;    // the exit status when it does not run
  std::string Text;  // printed whole: on stdout for Print, on stderr for Refuse
};

// The rule for the arguments a toolkit has left (arguments[0] is the program itself):
// with none left the program runs. An argument it does not know, wherever it stands, is
// refused with status 2 and one line; otherwise --help prints the usage and --version
// the version line, whichever comes first, with status 0.
TCommandLineAnswer AnswerHelpAndVersion(std::span<char* const> arguments,
                                        const TProgramInfo& program, std::string_view usage);

}  // namespace classlib
