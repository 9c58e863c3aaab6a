// Nanoseconds per call of every call form, timed by the engine that runs this wasm: node,
// a browser's page or a JavaScript shell, with the timing loop of timing.h.
//
//   call_forms_wasm [ROUNDS [BATCH_MS]]     defaults 15 and 20
//
// Prints tab-separated lines: "clock_us" and the clock's step; "form", then id, shows,
// label, median ns/call and the median over the rounds of its time over the raw
// TCalleeMethod call's in the same round. Fails if a form shows the wrong number.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "measure/call_forms.h"
#include "measure/timing.h"

using callforms::bench::TCallForm;

// Steps of each form run once, before any timing, to check what it shows.
constexpr std::int64_t kCheckSteps = 1000;

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const double requestedMs = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20.0;
  const std::span<const TCallForm> forms = callforms::bench::CallForms();

  bool ok = true;
  for (const TCallForm& form : forms)
    ok = callforms::bench::ShowsWhatItShould(form, kCheckSteps) && ok;
  const auto raw = std::find_if(forms.begin(), forms.end(), [](const TCallForm& form) {
    return std::string_view(form.Id) == "raw_method";
  });
  if (!ok || raw == forms.end()) return 1;

  const double clockMs = callforms::bench::ClockStepMs();
  const double batchMs = callforms::bench::BatchMs(requestedMs, clockMs);
  std::printf("clock_us\t%.3f\nbatch_ms\t%.1f\nrounds\t%d\n", clockMs * 1e3, batchMs, rounds);
  const auto timings = callforms::bench::TimeForms(
      forms, static_cast<std::size_t>(raw - forms.begin()), rounds, batchMs);
  for (std::size_t i = 0; i < forms.size(); ++i) {
    std::printf("form\t%s\t%s\t%s\t%.3f\t%.4f\n", forms[i].Id, forms[i].Shows, forms[i].Label,
                timings[i].Ns, timings[i].Ratio);
  }
  return 0;
}
