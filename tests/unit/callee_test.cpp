#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "callees/callee.h"
#include "classlib/core/string.h"
#include "forms/generic_invokers.h"

namespace callforms {
namespace {

constexpr std::int32_t kValues[] = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};

TEST(Callee, EveryTargetReturnsItsValueOnEveryKindOfObject) {
  const TCallee local;
  const TCallee copy = local;
  const auto onHeap = std::make_unique<TCallee>();
  const TCallee* objects[] = {&local, &copy, onHeap.get()};
  const TIntFunction functions[] = {Identity, EchoOnLocal, TCallee::StaticEcho,
                                    EchoOnLocalT<TCallee>};
  const TCalleeMethod methods[] = {&TCallee::Echo, &TCallee::EchoViaIdentity};

  for (const std::int32_t v : kValues) {
    for (const TIntFunction f : functions) EXPECT_EQ(f(v), v);
    for (const TCallee* object : objects) {
      for (const TCalleeMethod m : methods) EXPECT_EQ((object->*m)(v), v);
    }
  }
}

TEST(Callee, CallStoredCallsTheStoredFunctionAndACopyCarriesIt) {
  for (const TIntFunction stored : {Identity, EchoOnLocal, TCallee::StaticEcho}) {
    const TCallee holder(stored);
    const TCallee copy = holder;
    for (const std::int32_t v : kValues) {
      EXPECT_EQ(holder.CallStored(v), v);
      EXPECT_EQ(copy.CallStored(v), v);
    }
  }
  // The copy calls the function it was given, not one of its own.
  const TCallee negating([](std::int32_t v) { return -v; });
  const TCallee copy = negating;
  EXPECT_EQ(copy.CallStored(5), -5);
}

TEST(IntToStr, GivesExactDecimalText) {
  const struct {
    std::int32_t Value;
    const char* Text;
  } cases[] = {{0, "0"},
               {7, "7"},
               {-7, "-7"},
               {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
               {std::numeric_limits<std::int32_t>::max(), "2147483647"}};
  for (const auto& c : cases) EXPECT_EQ(classlib::IntToStr(c.Value), c.Text);
}

}  // namespace
}  // namespace callforms
