#include "classlib/core/command_line.h"

#include <cstdio>
#include <string_view>

namespace classlib {

std::optional<int> AnswerCommandLine(const TCommandLine& line) {
  if (line.Count <= 1) return std::nullopt;
  const char* answer = nullptr;
  for (int i = 1; i < line.Count; ++i) {
    const std::string_view argument = line.Values[i];
    if (argument == "--help" || argument == "--version") {
      if (answer == nullptr) answer = line.Values[i];
      continue;
    }
    std::fprintf(stderr, "%s: unknown argument '%s'; see '%s --help'\n", line.Name, line.Values[i],
                 line.Name);
    return 2;
  }
  if (std::string_view(answer) == "--help") {
    std::fputs(line.Usage, stdout);
  } else {
    std::printf("%s %s\n", line.Name, line.Version);
  }
  return 0;
}

}  // namespace classlib
