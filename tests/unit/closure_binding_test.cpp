/*
 * Binds a const method through a pointer to const and, where assert is active and the system is
 * not Windows, expects calling an empty closure to abort.
 */
#include <gtest/gtest.h>

#include "callees/callee.h"
#include "forms/closure_invoker.h"

namespace callforms {
namespace {

TEST(ClosureBinding, AConstMethodBindsToAPointerToConst) {
  const TCallee callee;
  const auto echo = TIntClosure::Bind<&TCallee::Echo>(&callee);
  EXPECT_EQ(echo(14), 14);
  EXPECT_EQ(echo.Object(), &callee);
}

#if !defined(NDEBUG) && !defined(_WIN32)
TEST(ClosureBindingDeathTest, CallingAnEmptyClosureAsserts) {
  const TIntClosure empty;
  EXPECT_DEATH(empty(1), "empty Closure");
}
#endif

}  // namespace
}  // namespace callforms
