// startup_probe RUNS PROGRAM...
// For each program, RUNS times: the time from its exec to its first top-level window
// mapped by the X server, and its peak resident memory (closed as a window manager's
// close box does, then reaped). Prints the median and the fastest run.

#include <X11/Xlib.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct DisplayCloser {
  void operator()(Display* d) const noexcept { XCloseDisplay(d); }
};

struct TRun {
  double Milliseconds = 0;
  long PeakKiB = 0;
};

// The next top-level window that the server maps, or 0 after the timeout.
::Window NextMapped(Display* d, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && !e.xmap.override_redirect) return e.xmap.window;
    }
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    poll(&fd, 1, 10);
  }
  return 0;
}

void RequestClose(Display* d, ::Window w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
}

bool Measure(Display* d, char* program, TRun& run) {
  char* args[] = {program, nullptr};
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, args, environ) != 0) return false;
  const ::Window w = NextMapped(d, start + std::chrono::seconds(20));
  run.Milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (w != 0) RequestClose(d, w);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.PeakKiB = usage.ru_maxrss;
  return w != 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
    return 2;
  }
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "startup_probe: no display\n");
    return 2;
  }
  Display* d = display.get();
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  const int runs = std::max(1, std::atoi(argv[1]));

  std::printf("%-24s %12s %12s %14s\n", "program", "median ms", "fastest ms", "peak RSS KiB");
  for (int p = 2; p < argc; ++p) {
    std::vector<TRun> results;
    for (int r = 0; r < runs; ++r) {
      TRun run;
      if (!Measure(d, argv[p], run)) {
        std::fprintf(stderr, "startup_probe: %s did not map a window and end with 0\n", argv[p]);
        return 1;
      }
      results.push_back(run);
    }
    std::sort(results.begin(), results.end(),
              [](const TRun& a, const TRun& b) { return a.Milliseconds < b.Milliseconds; });
    std::vector<long> peaks;
    for (const TRun& r : results) peaks.push_back(r.PeakKiB);
    std::sort(peaks.begin(), peaks.end());
    const char* slash = std::strrchr(argv[p], '/');
    std::printf("%-24s %12.1f %12.1f %14ld\n", slash != nullptr ? slash + 1 : argv[p],
                results[results.size() / 2].Milliseconds, results.front().Milliseconds,
                peaks[peaks.size() / 2]);
  }
  return 0;
}
