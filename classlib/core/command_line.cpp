/*
 * Decides from the arguments alone whether to run, print or refuse, and leaves the printing to the
 * caller.
 */
#include "classlib/core/command_line.h"

namespace classlib {

TCommandLineAnswer AnswerHelpAndVersion(std::span<char* const> arguments,
                                        const TProgramInfo& program, std::string_view usage) {
  // Also covers an empty span, for which subspan(1) below would be undefined.
  if (arguments.size() <= 1) return {};
  std::string_view answer;
  for (const std::string_view argument : arguments.subspan(1)) {
    if (argument == "--help" || argument == "--version") {
      // Keeps the first request but goes on scanning, so "--version --bogus" is still refused with
      // status 2.
      if (answer.empty()) answer = argument;
      continue;
    }
    const std::string name(program.Name);
    return {
        TCommandLineAnswer::Refuse, 2,
        name + ": unknown argument '" + std::string(argument) + "'; see '" + name + " --help'\n"};
  }
  if (answer == "--help") return {TCommandLineAnswer::Print, 0, std::string(usage)};
  return {TCommandLineAnswer::Print, 0,
          std::string(program.Name) + " " + std::string(program.Version) + "\n"};
}

}  // namespace classlib
