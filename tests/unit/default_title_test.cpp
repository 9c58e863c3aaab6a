/*
 * Pins DefaultTitle by example: folders and everything from the first dot on are dropped, the
 * first letter keeps its case and the rest become lower case.
 */
#include <gtest/gtest.h>

#include "classlib/ui/default_title.h"

namespace classlib {
namespace {

TEST(DefaultTitle, FollowsTheFileName) {
  const struct {
    const char* Path;
    const char* Title;
  } cases[] = {
      {"DEMO.EXE", "Demo"},
      {"callforms", "callforms"},
      {"callforms.exe", "callforms"},
      {"My.Demo.exe", "My"},
      {"C:\\Program Files\\Tools\\CALLFORMS.EXE", "Callforms"},
      {"/usr/local/bin/CallForms", "Callforms"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultTitle(c.Path), c.Title) << '"' << c.Path << '"';
}

}  // namespace
}  // namespace classlib
