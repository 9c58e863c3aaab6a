#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

// A test as a list of steps, run in order on the program's own main loop: the driver
// is linked into the program and polls from a GLib timeout, which keeps running inside
// every modal box. An action runs once; a wait polls until it is ready and fails the
// run at its deadline; checks run again until they all hold or their deadline passes,
// and then count as the last run of them found them, but for those that must hold
// throughout, which count on the first run that breaks them.
class TScript {
 public:
  using Action = std::function<void()>;
  using Ready = std::function<bool()>;

  static constexpr int kTimeoutMs = 10000;
  // What a window shows right after it appears may still be on its way: its title, its
  // place, its pixels. A real fault waits this long before it is reported.
  static constexpr int kCheckTimeoutMs = 5000;

  void Do(std::string what, Action action);
  void WaitUntil(std::string what, Ready ready, int timeoutMs = kTimeoutMs);
  // `checks` calls Check and CheckEqual; a failure is reported only if it still fails
  // at the deadline.
  void Expect(std::string what, Action checks, int timeoutMs = kCheckTimeoutMs);
  void Pause(int ms);
  // The last step: reports the checks; when all passed runs `end`, which must end the
  // program, and fails the run if a box shows after it or the program goes on.
  void Finish(std::string what, Action end);

  void Check(bool ok, const std::string& what);
  // In an Expect step's checks, what must hold at every moment of its wait (one box at a
  // time), not only once the rest has settled: the first try that breaks it fails the step.
  void CheckThroughout(bool ok, const std::string& what);
  template <class T>
  void CheckEqual(const T& actual, const T& expected, const std::string& what) {
    std::ostringstream s;
    s << what << ": expected " << expected << ", got " << actual;
    Check(actual == expected, s.str());
  }

  // From the driver's start-up: the script is built and run once the program's first
  // loop (the form's or a box's) turns.
  void Start();

 private:
  struct TStep {
    std::string What;
    Action Act;
    Ready IsReady;
    int TimeoutMs = 0;
    Action Checks;
  };
  // The outcome of one run of an Expect step's checks, held back until it counts.
  struct TTrial {
    int Passed = 0;
    std::vector<std::string> Failures;
    std::vector<std::string> Broken;  // by CheckThroughout: these count at once
  };

  static int Tick(void* self);
  bool Advance();
  bool Overdue(const TStep& step);
  bool TryChecks(const TStep& step);
  [[noreturn]] void Abort(const std::string& why);

  bool FBuilt = false;
  std::vector<TStep> FSteps;
  std::size_t FNext = 0;
  long long FStepStartUs = -1;
  int FPassed = 0;
  std::vector<std::string> FFailures;
  std::optional<TTrial> FTrial;
};

}  // namespace e2e

// Defined by each test program: the steps of its one script.
void BuildScript(e2e::TScript& script);
