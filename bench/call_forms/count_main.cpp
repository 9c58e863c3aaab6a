// What a call form costs apart from time. Two modes, both print tab-separated lines:
//   call_forms_count table         id, shows, label, callable bytes, allocations per call
//   call_forms_count instructions  run under valgrind --tool=callgrind: dumps the cost of
//                                  kShort and of kLong steps of each form, named
//                                  "<id> <steps>"; the difference over kLong - kShort steps
//                                  is the cost of one call, with every fixed cost cancelled.
// Both first check that every form shows what it should, and fail if one does not.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "measure/call_forms.h"
#include "tests/support/allocation_counter.h"

namespace {

using callforms::bench::TCallForm;

constexpr std::int64_t kWarmUp = 100;  // lazy binding, first-touch page faults
constexpr std::int64_t kShort = 1000;
constexpr std::int64_t kLong = 11000;
constexpr std::int64_t kCounted = 100000;

void PrintTable() {
  std::printf("id\tshows\tlabel\tbytes\tallocations\n");
  for (const TCallForm& form : callforms::bench::CallForms()) {
    const std::int64_t before = callforms::testing::HeapCount().News;
    form.Run(kCounted);
    const double perCall =
        static_cast<double>(callforms::testing::HeapCount().News - before) / kCounted;
    std::printf("%s\t%s\t%s\t%zu\t%.3f\n", form.Id, form.Shows, form.Label, form.CallableSize,
                perCall);
  }
}

void DumpInstructions() {
  std::printf("short\t%lld\nlong\t%lld\n", static_cast<long long>(kShort),
              static_cast<long long>(kLong));
  for (const TCallForm& form : callforms::bench::CallForms()) {
    for (const std::int64_t steps : {kShort, kLong}) {
      const std::string name = std::string(form.Id) + " " + std::to_string(steps);
      CALLGRIND_ZERO_STATS;
      form.Run(steps);
      CALLGRIND_DUMP_STATS_AT(name.c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc == 2 ? argv[1] : "";
  if (mode != "table" && mode != "instructions") {
    std::fprintf(stderr, "usage: %s table|instructions\n", argv[0]);
    return 2;
  }
  bool ok = true;
  for (const TCallForm& form : callforms::bench::CallForms())
    ok = callforms::bench::ShowsWhatItShould(form, kWarmUp) && ok;
  if (!ok) return 1;
  if (mode == "table") {
    PrintTable();
  } else {
    if (RUNNING_ON_VALGRIND == 0) {
      std::fprintf(stderr, "instructions: run me under valgrind --tool=callgrind\n");
      return 2;
    }
    DumpInstructions();
  }
  return 0;
}
