// Nanoseconds per call of every call form. Each batch runs one form's step back to back;
// bench/report.sh takes the median of the repetitions.
#include <benchmark/benchmark.h>

#include "measure/call_forms.h"

namespace {

using callforms::bench::TCallForm;

// Large enough that running a batch (one indirect call, the step's locals) is lost in it.
constexpr std::int64_t kBatch = 1000;

void RunForm(benchmark::State& state, const TCallForm* form) {
  while (state.KeepRunningBatch(kBatch)) form->Run(kBatch);
}

}  // namespace

int main(int argc, char** argv) {
  for (const TCallForm& form : callforms::bench::CallForms()) {
    benchmark::RegisterBenchmark(form.Id, RunForm, &form);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
