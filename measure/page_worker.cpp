// The call forms that the program shows, timed in a Worker of the page when its legend's
// "Measure in this browser" is used (forms/legend.js): the timing loop (timing.h) over the 14
// forms and the raw TCalleeMethod call that their figures are taken over, with as many
// rounds as fit in about half a minute at this browser's clock. What it has done and what
// it found go to the page as messages.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "measure/call_forms.h"
#include "measure/timing.h"

// clang-format off
EM_JS(void, callforms_timing_started, (double clockUs, double batchMs, int rounds), {
  postMessage({ kind: 'started', clockUs: clockUs, batchMs: batchMs, rounds: rounds });
});
EM_JS(void, callforms_timing_progress, (int done, int total), {
  postMessage({ kind: 'progress', done: done, total: total });
});
EM_JS(void, callforms_timing_form, (const char* shows, double ratio, double low, double high), {
  postMessage({ kind: 'form', shows: UTF8ToString(shows), ratio: ratio, low: low, high: high });
});
EM_JS(void, callforms_timing_done, (), {
  postMessage({ kind: 'done' });
});
EM_JS(void, callforms_timing_failed, (const char* what), {
  postMessage({ kind: 'failed', text: UTF8ToString(what) });
});
// clang-format on

namespace {

using callforms::bench::TCallForm;

constexpr std::int64_t kCheckSteps = 1000;
// The wasm bench's batch, or longer where the clock is coarse.
constexpr double kBatchMs = 20;
// The whole run's rough length: a visitor waits for it.
constexpr double kBudgetMs = 30000;
constexpr int kFewestRounds = 5;
constexpr int kMostRounds = 15;
// Besides the rounds, the warm-up and the second calibration take about two rounds' time.
constexpr int kRoundsOfSetUp = 2;

}  // namespace

int main() {
  std::vector<TCallForm> forms;
  const TCallForm* raw = nullptr;
  for (const TCallForm& form : callforms::bench::CallForms()) {
    if (std::string_view(form.Shows) != "-") forms.push_back(form);
    if (std::string_view(form.Id) == "raw_method") raw = &form;
  }
  if (raw == nullptr) {
    callforms_timing_failed("the raw TCalleeMethod call is not among the forms");
    return 1;
  }
  forms.push_back(*raw);
  for (const TCallForm& form : forms) {
    if (!callforms::bench::ShowsWhatItShould(form, kCheckSteps)) {
      callforms_timing_failed("a call form showed another number than its own");
      return 1;
    }
  }

  const double clockMs = callforms::bench::ClockStepMs();
  const double batchMs = callforms::bench::BatchMs(kBatchMs, clockMs);
  const double roundMs = batchMs * static_cast<double>(forms.size());
  const int rounds = std::clamp(static_cast<int>(kBudgetMs / roundMs) - kRoundsOfSetUp,
                                kFewestRounds, kMostRounds);
  callforms_timing_started(clockMs * 1e3, batchMs, rounds);
  const auto timings = callforms::bench::TimeForms(forms, forms.size() - 1, rounds, batchMs,
                                                   &callforms_timing_progress);
  for (std::size_t i = 0; i + 1 < forms.size(); ++i) {
    callforms_timing_form(forms[i].Shows, timings[i].Ratio, timings[i].LowRatio,
                          timings[i].HighRatio);
  }
  callforms_timing_done();
  return 0;
}
