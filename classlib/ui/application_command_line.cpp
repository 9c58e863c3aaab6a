// TApplication's answer to the command line, in a file of its own: the Windows program,
// which ignores its command line, links none of it.

#include <cstdio>

#include "classlib/platform.h"
#include "classlib/ui/application.h"

namespace classlib {

std::optional<int> TApplication::AnswerCommandLine(std::span<char* const> arguments,
                                                   const TProgramInfo& program) {
  const TCommandLineAnswer answer = classlib::AnswerCommandLine(arguments, program);
  if (answer.Action == TCommandLineAnswer::Run) return std::nullopt;
  std::fputs(answer.Text.c_str(), answer.Action == TCommandLineAnswer::Print ? stdout : stderr);
  return answer.Status;
}

}  // namespace classlib
