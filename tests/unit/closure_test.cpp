/*
 * Checks the closure as a value: its size, copying, equality, emptiness and the object it calls.
 * TWhere gives answers that depend on the object's address, so a copy bound to the wrong object
 * would be seen.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "callees/callee.h"
#include "classlib/core/component.h"
#include "forms/closure_invoker.h"

namespace callforms {
namespace {

// Answers with its own address, so a call shows which object it ran on.
struct TWhere {
  // Adds the low 16 bits of the address: an object at an address ending in 0010 hex answers 19 for
  // 3.
  std::int32_t Offset(std::int32_t v) {
    return v + static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(this) & 0xFFFF);
  }
  std::int32_t Plain(std::int32_t v) const { return v; }
};

TEST(Closure, IsTwoWordsTriviallyCopyable) {
  static_assert(sizeof(TIntClosure) == 2 * sizeof(void*));
  static_assert(std::is_trivially_copyable_v<TIntClosure>);
  static_assert(std::is_trivially_copyable_v<classlib::TNotifyEvent>);
}

TEST(Closure, ACopyCallsTheMethodOnTheSameObject) {
  TWhere a, b;
  const TIntClosure onA = TIntClosure::Bind<&TWhere::Offset>(&a);
  const TIntClosure onB = TIntClosure::Bind<&TWhere::Offset>(&b);
  const TIntClosure copy = onA;
  EXPECT_EQ(copy(3), a.Offset(3));
  EXPECT_NE(copy(3), onB(3));
  EXPECT_EQ(copy.Object(), &a);
}

TEST(Closure, EmptyStateAndEquality) {
  TWhere a, b;
  const TIntClosure empty;
  EXPECT_FALSE(empty);
  const auto onA = TIntClosure::Bind<&TWhere::Offset>(&a);
  EXPECT_TRUE(onA);
  EXPECT_EQ(onA, TIntClosure::Bind<&TWhere::Offset>(&a));
  EXPECT_NE(onA, TIntClosure::Bind<&TWhere::Offset>(&b));
  // Same object, other method: equality has to compare both halves.
  EXPECT_NE(onA, TIntClosure::Bind<&TWhere::Plain>(&a));
  EXPECT_NE(onA, empty);
}

TEST(Closure, BindsACalleeMethod) {
  TCallee callee;
  const auto echo = TIntClosure::Bind<&TCallee::Echo>(&callee);
  EXPECT_EQ(echo(-15), -15);
}

}  // namespace
}  // namespace callforms
