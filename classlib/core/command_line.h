#pragma once

#include <optional>

namespace classlib {

// The program's arguments as main got them (Values[0] is the program itself), with what
// the program answers without a display. A toolkit backend that takes options of its
// own removes them from Count and Values first, then calls AnswerCommandLine.
struct TCommandLine {
  int Count = 0;
  char** Values = nullptr;
  const char* Name = "";     // for the version line and messages
  const char* Version = "";  // as in "<name> <version>"
  const char* Usage = "";    // printed whole by --help
};

// Set by main before the platform starts; empty where the program takes no arguments.
inline TCommandLine CommandLine;

// Nothing when no arguments are left, so that the program goes on. Otherwise the exit
// status, after printing: 2 and one line on stderr for an argument it does not know
// (wherever it stands); else 0 with the usage for --help or the version for --version,
// whichever comes first.
std::optional<int> AnswerCommandLine(const TCommandLine& line);

}  // namespace classlib
