/*
 * Tests how command-line words become an answer: run the program, print help or version, or refuse
 * with status 2. Answer turns a word list into the char pointers the tested function takes, and
 * the table compares action, status and text for each list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/core/command_line.h"

namespace classlib {
namespace {

const TProgramInfo kProgram{"prog", "1.2.3", "Does things.\n"};

// Takes the words by value, because the pointers need writable strings that live until the call
// returns.
TCommandLineAnswer Answer(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  return AnswerHelpAndVersion(arguments, kProgram, "the usage\n");
}

// What a backend's toolkit left of the command line decides what the program does.
TEST(CommandLine, HelpAndVersionArePrintedAndAnythingElseIsRefused) {
  using A = TCommandLineAnswer;
  // The first of several known words decides, so --version before --help prints the version.
  const struct {
    std::vector<std::string> Words;
    A::TAction Action;
    int Status;
    std::string Text;
  } cases[] = {
      {{"prog"}, A::Run, 0, ""},
      {{}, A::Run, 0, ""},
      {{"prog", "--help"}, A::Print, 0, "the usage\n"},
      {{"prog", "--version"}, A::Print, 0, "prog 1.2.3\n"},
      {{"prog", "--version", "--help"}, A::Print, 0, "prog 1.2.3\n"},
      {{"prog", "--help", "--version", "--help"}, A::Print, 0, "the usage\n"},
      {{"prog", "-v"}, A::Refuse, 2, "prog: unknown argument '-v'; see 'prog --help'\n"},
      // Refused wherever it stands, even after one that would have been answered.
      {{"prog", "--help", "notes.txt"},
       A::Refuse,
       2,
       "prog: unknown argument 'notes.txt'; see 'prog --help'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Words));
    const TCommandLineAnswer answer = Answer(c.Words);
    EXPECT_EQ(answer.Action, c.Action);
    EXPECT_EQ(answer.Status, c.Status);
    EXPECT_EQ(answer.Text, c.Text);
  }
}

}  // namespace
}  // namespace classlib
