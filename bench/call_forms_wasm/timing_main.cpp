// Nanoseconds per call of every call form, timed by the engine that runs this wasm: node,
// a browser's page or a JavaScript shell. Google Benchmark has no wasm build, so this is
// its loop in small: each form's batch is sized to the clock, warmed until the engine has
// compiled it in its optimising tier, then timed once a round, the forms in a new order
// every round.
//
//   call_forms_wasm [ROUNDS [BATCH_MS]]     defaults 15 and 20
//
// Prints tab-separated lines: "clock_us" and the clock's step; "form", then id, shows,
// label, median ns/call and the median over the rounds of its time over the raw
// TCalleeMethod call's in the same round. Fails if a form shows the wrong number.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "bench/call_forms/call_forms.h"

namespace {

using callforms::bench::TCallForm;

constexpr std::int64_t kFirstBatch = 1000;
// Untimed batches of every form before the first round: enough for each engine's
// optimising tier to take over the step and the targets it calls.
constexpr int kWarmUpBatches = 5;
// A batch lasts at least this many clock steps, so that the step is lost in it.
constexpr double kStepsOfClock = 200;

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The smallest step the clock makes: browsers coarsen performance.now().
double ClockStepMs() {
  double step = 1e9;
  for (int i = 0; i < 5; ++i) {
    const double start = emscripten_get_now();
    double next = start;
    while (next == start) next = emscripten_get_now();
    step = std::min(step, next - start);
  }
  return step;
}

double TimeMs(const TCallForm& form, std::int64_t steps) {
  const double start = emscripten_get_now();
  form.Run(steps);
  return emscripten_get_now() - start;
}

// Doubles the steps until a batch takes a quarter of the target, then scales to it.
std::int64_t Calibrate(const TCallForm& form, double batchMs) {
  for (std::int64_t steps = kFirstBatch;; steps *= 2) {
    const double ms = TimeMs(form, steps);
    if (ms >= batchMs / 4) {
      return std::max(steps, static_cast<std::int64_t>(static_cast<double>(steps) * batchMs / ms));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const double requestedMs = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20.0;
  const std::span<const TCallForm> forms = callforms::bench::CallForms();

  bool ok = true;
  for (const TCallForm& form : forms)
    ok = callforms::bench::ShowsWhatItShould(form, kFirstBatch) && ok;
  const auto raw = std::find_if(forms.begin(), forms.end(), [](const TCallForm& form) {
    return std::string_view(form.Id) == "raw_method";
  });
  if (!ok || raw == forms.end()) return 1;
  const std::size_t rawIndex = static_cast<std::size_t>(raw - forms.begin());

  const double clockMs = ClockStepMs();
  const double batchMs = std::max(requestedMs, kStepsOfClock * clockMs);
  std::printf("clock_us\t%.3f\nbatch_ms\t%.1f\nrounds\t%d\n", clockMs * 1e3, batchMs, rounds);

  std::vector<std::int64_t> steps;
  for (const TCallForm& form : forms) steps.push_back(Calibrate(form, batchMs / kWarmUpBatches));
  for (int batch = 0; batch < kWarmUpBatches; ++batch) {
    for (std::size_t i = 0; i < forms.size(); ++i) TimeMs(forms[i], steps[i]);
  }
  // Calibrated again now that every step runs in its final tier.
  for (std::size_t i = 0; i < forms.size(); ++i) steps[i] = Calibrate(forms[i], batchMs);

  std::vector<std::vector<double>> ns(forms.size());
  std::vector<std::vector<double>> ratios(forms.size());
  std::vector<std::size_t> order(forms.size());
  std::uint32_t seed = 0x9e3779b9u;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (std::size_t i = order.size() - 1; i > 0; --i) {  // Fisher-Yates on a xorshift
      seed ^= seed << 13;
      seed ^= seed >> 17;
      seed ^= seed << 5;
      std::swap(order[i], order[seed % (i + 1)]);
    }
    std::vector<double> thisRound(forms.size());
    for (const std::size_t i : order) {
      thisRound[i] = TimeMs(forms[i], steps[i]) * 1e6 / static_cast<double>(steps[i]);
    }
    for (std::size_t i = 0; i < forms.size(); ++i) {
      ns[i].push_back(thisRound[i]);
      ratios[i].push_back(thisRound[i] / thisRound[rawIndex]);
    }
  }
  for (std::size_t i = 0; i < forms.size(); ++i) {
    std::printf("form\t%s\t%s\t%s\t%.3f\t%.4f\n", forms[i].Id, forms[i].Shows, forms[i].Label,
                Median(ns[i]), Median(ratios[i]));
  }
  return 0;
}
