#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/allocation_counter.h"
#include "tests/support/program_fixture.h"

namespace callforms {
namespace {

using callforms::testing::HeapCount;
using classlib::Application;
using classlib::testing::Fake;

constexpr int kClicks = 10000;

class ClickSoak : public classlib::testing::ProgramTest {};

// Every click of a button does the same work: the same number of allocations from the
// first click to the last, and each one freed before the click is over.
TEST_F(ClickSoak, EveryClickAllocatesTheSameAndKeepsNothing) {
  Application->CreateForm(Form1);
  // Room for the fake's record of one click's boxes, so that only the program is counted.
  Fake().Boxes.reserve(16);

  std::int64_t firstOfButton1 = 0;
  for (const auto& b : expected::kButtons) {
    const std::vector<std::string> shown = expected::Shown(b);
    std::vector<std::int64_t> allocations;
    allocations.reserve(kClicks);
    int leakyClicks = 0;
    bool allShown = true;
    for (int click = 0; click < kClicks; ++click) {
      Fake().Boxes.clear();
      const auto before = HeapCount();
      Fake().Click(b.Name);
      const auto after = HeapCount();
      allocations.push_back(after.News - before.News);
      if (after.Live() != before.Live()) ++leakyClicks;
      allShown = allShown && Fake().BoxTexts() == shown;
    }
    if (&b == &expected::kButtons.front()) firstOfButton1 = allocations.front();
    int differing = 0;
    for (const std::int64_t n : allocations) differing += n != allocations.front() ? 1 : 0;
    EXPECT_EQ(differing, 0) << b.Name << ": clicks whose allocations differ from the first's ("
                            << allocations.front() << ")";
    EXPECT_EQ(leakyClicks, 0) << b.Name << ": clicks that kept memory";
    EXPECT_TRUE(allShown) << b.Name;
  }
  // The count is real: the free-store step of the first sequence allocates every time.
  EXPECT_GE(firstOfButton1, 1);
}

}  // namespace
}  // namespace callforms
