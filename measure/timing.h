#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "measure/call_forms.h"

namespace callforms::bench {

// The call forms' timing loop in wasm, Google Benchmark's in small (it has no wasm build):
// each form's batch is sized to the clock, warmed until the engine has compiled it in its
// optimising tier, then timed once a round, the forms in a new order every round. The
// page's Worker (page_worker.cpp) runs it, and so does the wasm bench's command line.

// The smallest step the clock makes, in ms: browsers coarsen performance.now().
double ClockStepMs();

// How long a batch lasts: as asked, or long enough that the clock's step is lost in it.
double BatchMs(double requestedMs, double clockMs);

struct TFormTiming {
  double Ns;         // median ns/call over the rounds
  double Ratio;      // median over the rounds of its time over the reference's in that round
  double LowRatio;   // and the middle half of the rounds' ratios: the first quartile
  double HighRatio;  // and the third
};

// Told after each batch how many of the run's batches are done, out of how many.
using TProgress = void (*)(int done, int total);

// One TFormTiming per form, in the forms' order; reference is the index of the form that
// the ratios are taken over.
std::vector<TFormTiming> TimeForms(std::span<const TCallForm> forms, std::size_t reference,
                                   int rounds, double batchMs, TProgress progress = nullptr);

}  // namespace callforms::bench
