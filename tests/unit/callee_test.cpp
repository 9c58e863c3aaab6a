/*
 * Checks that the call targets hand back the number they are given, and that IntToStr writes exact
 * decimal text. The first test crosses the functions and methods with the same five values; the
 * second stores functions in a TCallee and calls them through the holder and through a copy of it.
 * Failure messages carry the target's name, as the loops share their expectation lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "callees/callee.h"
#include "classlib/core/string.h"
#include "forms/generic_invokers.h"

namespace callforms {
namespace {

// Zero, both signs and both ends of the range, where a lost sign or a narrowed value would show.
constexpr std::int32_t kValues[] = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};

TEST(Callee, EveryTargetReturnsItsValueOnEveryKindOfObject) {
  const TCallee local;
  const TCallee copy = local;
  const auto onHeap = std::make_unique<TCallee>();
  const struct {
    const char* Name;
    const TCallee* Object;
  } objects[] = {{"local", &local}, {"copy", &copy}, {"on the heap", onHeap.get()}};
  const struct {
    const char* Name;
    TIntFunction Function;
  } functions[] = {{"Identity", Identity},
                   {"EchoOnLocal", EchoOnLocal},
                   {"TCallee::StaticEcho", TCallee::StaticEcho},
                   {"EchoOnLocalT<TCallee>", EchoOnLocalT<TCallee>}};
  const struct {
    const char* Name;
    TCalleeMethod Method;
  } methods[] = {{"Echo", &TCallee::Echo}, {"EchoViaIdentity", &TCallee::EchoViaIdentity}};

  for (const std::int32_t v : kValues) {
    for (const auto& f : functions) EXPECT_EQ(f.Function(v), v) << f.Name;
    for (const auto& o : objects) {
      for (const auto& m : methods)
        EXPECT_EQ((o.Object->*m.Method)(v), v) << o.Name << "." << m.Name;
    }
  }
}

TEST(Callee, CallStoredCallsTheStoredFunctionAndACopyCarriesIt) {
  const struct {
    const char* Name;
    TIntFunction Function;
  } stored[] = {{"Identity", Identity},
                {"EchoOnLocal", EchoOnLocal},
                {"TCallee::StaticEcho", TCallee::StaticEcho}};
  for (const auto& s : stored) {
    const TCallee holder(s.Function);
    const TCallee copy = holder;
    for (const std::int32_t v : kValues) {
      EXPECT_EQ(holder.CallStored(v), v) << s.Name;
      EXPECT_EQ(copy.CallStored(v), v) << "copy holding " << s.Name;
    }
  }
  // The copy calls the function it was given, not one of its own.
  const TCallee negating([](std::int32_t v) { return -v; });
  const TCallee copy = negating;
  // Echoing functions cannot show whose function ran; here 5 must come back as -5.
  EXPECT_EQ(copy.CallStored(5), -5);
}

// The minimum has no positive counterpart in 32 bits, so text made by negating first would go
// wrong there.
TEST(IntToStr, GivesExactDecimalText) {
  const struct {
    std::int32_t Value;
    const char* Text;
  } cases[] = {{0, "0"},
               {7, "7"},
               {-7, "-7"},
               {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
               {std::numeric_limits<std::int32_t>::max(), "2147483647"}};
  for (const auto& c : cases) EXPECT_EQ(classlib::IntToStr(c.Value), c.Text) << c.Value;
}

}  // namespace
}  // namespace callforms
