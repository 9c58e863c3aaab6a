/*
 * Drives the program under test from a GLib timeout on its own main loop, as a queue of steps run
 * strictly in order. Do, WaitUntil, Expect, Pause and Finish only append to the queue; Advance
 * works through it on each tick and returns to the loop whenever a wait or a set of checks must be
 * tried again. Failed checks are gathered and reported by Finish, while a wait that times out ends
 * the process at once through Abort.
 */
#include "tests/e2e/gtk/driver/script.h"

#include <glib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/e2e/gtk/driver/probe.h"

namespace e2e {

namespace {
constexpr unsigned kPollMs = 10;
}  // namespace

void TScript::Do(std::string what, Action action) {
  FSteps.push_back({std::move(what), std::move(action), nullptr, 0, nullptr});
}

void TScript::WaitUntil(std::string what, Ready ready, int timeoutMs) {
  FSteps.push_back({std::move(what), nullptr, std::move(ready), timeoutMs, nullptr});
}

void TScript::Expect(std::string what, Action checks, int timeoutMs) {
  FSteps.push_back({std::move(what), nullptr, nullptr, timeoutMs, std::move(checks)});
}

// The deadline is set when the first step runs, not when the script is built, so both lambdas
// share it on the heap.
void TScript::Pause(int ms) {
  auto until = std::make_shared<long long>(-1);
  Do("pause", [until, ms] { *until = g_get_monotonic_time() + 1000LL * ms; });
  WaitUntil(
      "pause", [until] { return g_get_monotonic_time() >= *until; }, ms + kTimeoutMs);
}

void TScript::Finish(std::string what, Action end) {
  Do(what, [this, end = std::move(end)] {
    if (!FFailures.empty()) {
      std::printf("e2e: %zu of %zu checks failed:\n", FFailures.size(),
                  FFailures.size() + static_cast<std::size_t>(FPassed));
      for (const auto& f : FFailures) std::printf("  %s\n", f.c_str());
      std::fflush(stdout);
      _exit(1);
    }
    std::printf("e2e: all %d checks passed\n", FPassed);
    std::fflush(stdout);
    // Boxes already open are marked before end() runs, so that the wait below can tell a new one
    // from them.
    for (GtkWidget* box : Boxes()) g_object_set_data(G_OBJECT(box), "e2e-before-end", box);
    end();
  });
  WaitUntil("the program to end with no box", [this] {
    for (GtkWidget* box : Boxes()) {
      if (g_object_get_data(G_OBJECT(box), "e2e-before-end") == nullptr) {
        Abort("a box showed after the last step");
      }
    }
    // Never ready: the process has to exit during this wait, or Advance aborts it as timed out.
    return false;
  });
}

void TScript::Check(bool ok, const std::string& what) {
  // During a trial the results are kept apart, so a try that will be repeated adds nothing to the
  // totals.
  if (FTrial) {
    if (ok) {
      ++FTrial->Passed;
    } else {
      FTrial->Failures.push_back(what);
    }
    return;
  }
  if (ok) {
    ++FPassed;
    return;
  }
  std::printf("FAIL: %s\n", what.c_str());
  std::fflush(stdout);
  FFailures.push_back(what);
}

void TScript::CheckThroughout(bool ok, const std::string& what) {
  if (FTrial && !ok) {
    FTrial->Broken.push_back(what);
    return;
  }
  Check(ok, what);
}

void TScript::Start() { g_timeout_add(kPollMs, &TScript::Tick, this); }

int TScript::Tick(void* self) {
  return static_cast<TScript*>(self)->Advance() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

// Runs every step that can run now; false once none is left.
bool TScript::Advance() {
  if (!FBuilt) {
    FBuilt = true;
    BuildScript(*this);
  }
  while (FNext < FSteps.size()) {
    TStep& step = FSteps[FNext];
    if (step.Act) {
      step.Act();
    } else if (step.Checks) {
      if (!TryChecks(step)) return true;
    } else if (!step.IsReady()) {
      if (Overdue(step)) Abort("timed out waiting for " + step.What);
      return true;
    }
    ++FNext;
    // Makes the next step's timeout start at its own first try.
    FStepStartUs = -1;
  }
  return false;
}

// Counts the time from the step's first try.
bool TScript::Overdue(const TStep& step) {
  const long long now = g_get_monotonic_time();
  if (FStepStartUs < 0) FStepStartUs = now;
  return now - FStepStartUs > 1000LL * step.TimeoutMs;
}

// Runs the checks once; true when they count: all held, one that must hold throughout
// broke, or the deadline has passed.
bool TScript::TryChecks(const TStep& step) {
  FTrial.emplace();
  step.Checks();
  TTrial trial = std::move(*FTrial);
  // The trial must be closed before the calls to Check below, which would otherwise record into it
  // and not in the totals.
  FTrial.reset();
  if (!trial.Broken.empty()) {
    for (const auto& broken : trial.Broken) Check(false, broken + " (for a moment)");
    return true;
  }
  // With 2 of 3 checks holding before the deadline, nothing is counted and the next tick tries all
  // 3 again.
  if (!trial.Failures.empty() && !Overdue(step)) return false;
  FPassed += trial.Passed;
  for (const auto& failure : trial.Failures)
    Check(false, failure + " (still after " + std::to_string(step.TimeoutMs) + " ms)");
  return true;
}

// Does not return, and _exit flushes no stdio buffers, hence the explicit flush.
void TScript::Abort(const std::string& why) {
  std::printf("FAIL: %s\n", why.c_str());
  for (const auto& f : FFailures) std::printf("  earlier: %s\n", f.c_str());
  SaveScreen("failure.png");
  std::fflush(stdout);
  _exit(1);
}

}  // namespace e2e
