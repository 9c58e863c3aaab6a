#include "measure/timing.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace callforms::bench {

namespace {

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

// The value of the nearest rank to q (0 to 1) in values: one round that something else on
// the machine slowed moves no quartile.
double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const auto rank = std::lround(q * static_cast<double>(values.size() - 1));
  return values[static_cast<std::size_t>(rank)];
}

double TimeMs(const TCallForm& form, std::int64_t steps) {
  const double start = emscripten_get_now();
  form.Run(steps);
  return emscripten_get_now() - start;
}

// Doubles the steps until a batch takes a quarter of the target, then scales to it by the
// fastest of three batches of that size: one that something else on the machine held up
// would size every later batch too small.
std::int64_t Calibrate(const TCallForm& form, double batchMs) {
  for (std::int64_t steps = kFirstBatch;; steps *= 2) {
    double ms = TimeMs(form, steps);
    if (ms >= batchMs / 4) {
      for (int again = 0; again < 2; ++again) ms = std::min(ms, TimeMs(form, steps));
      return std::max(steps, static_cast<std::int64_t>(static_cast<double>(steps) * batchMs / ms));
    }
  }
}

// Progress in fifths of a batch: a warm-up batch is one, a calibration or a timed batch
// about five.
class TCounter {
 public:
  TCounter(TProgress progress, int total) : progress_(progress), total_(total) {}
  void Add(int fifths) {
    done_ += fifths;
    if (progress_) progress_(done_, total_);
  }

 private:
  TProgress progress_;
  int total_;
  int done_ = 0;
};

}  // namespace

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

double BatchMs(double requestedMs, double clockMs) {
  return std::max(requestedMs, kStepsOfClock * clockMs);
}

std::vector<TFormTiming> TimeForms(std::span<const TCallForm> forms, std::size_t reference,
                                   int rounds, double batchMs, TProgress progress) {
  const int count = static_cast<int>(forms.size());
  TCounter counter(progress, count * (kWarmUpBatches + 5 + 5 * rounds));
  std::vector<std::int64_t> steps;
  for (const TCallForm& form : forms) steps.push_back(Calibrate(form, batchMs / kWarmUpBatches));
  for (int batch = 0; batch < kWarmUpBatches; ++batch) {
    for (std::size_t i = 0; i < forms.size(); ++i) {
      TimeMs(forms[i], steps[i]);
      counter.Add(1);
    }
  }
  // Calibrated again now that every step runs in its final tier.
  for (std::size_t i = 0; i < forms.size(); ++i) {
    steps[i] = Calibrate(forms[i], batchMs);
    counter.Add(5);
  }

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
      // A batch that still ends too soon to read on the clock is sized and timed again.
      double ms = TimeMs(forms[i], steps[i]);
      while (ms < batchMs / 4) {
        steps[i] = Calibrate(forms[i], batchMs);
        ms = TimeMs(forms[i], steps[i]);
      }
      thisRound[i] = ms * 1e6 / static_cast<double>(steps[i]);
      counter.Add(5);
    }
    for (std::size_t i = 0; i < forms.size(); ++i) {
      ns[i].push_back(thisRound[i]);
      ratios[i].push_back(thisRound[i] / thisRound[reference]);
    }
  }
  std::vector<TFormTiming> timings;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    timings.push_back(
        {Median(ns[i]), Median(ratios[i]), Quantile(ratios[i], 0.25), Quantile(ratios[i], 0.75)});
  }
  return timings;
}

}  // namespace callforms::bench
