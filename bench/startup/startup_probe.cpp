// startup_probe [--runs=N] [--settle=MS] [--verbose] PROGRAM... where each PROGRAM is
//   --program NAME X Y COMMAND [ARG...]
// For every round, each program in turn (A B C D A B ...): the time from just before its
// exec to the MapNotify of its first top-level window; then, once it has been left alone
// for the settle time, the time from a synthetic click (XTest) at X,Y inside that window
// to the MapNotify of the next top-level window, its message box; then its peak resident
// memory (VmHWM of the spawned process, box up), and it is killed. One round goes first
// uncounted. Prints the medians, and the ratios of each odd program to the one after it.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct DisplayCloser {
  void operator()(Display* d) const noexcept { XCloseDisplay(d); }
};

struct TProgram {
  std::string Name;
  int X = 0, Y = 0;         // the click point, from the top-level window's corner
  std::vector<char*> Argv;  // null-terminated
  std::vector<double> ToWindow, ToBox, PeakKiB;
};

struct TRun {
  double ToWindow = 0, ToBox = 0, PeakKiB = 0;
};

bool verbose = false;

// The next top-level window that the server maps, or 0 after the deadline. Wine's
// unmanaged windows are override-redirect, so those count too.
::Window NextMapped(Display* d, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != MapNotify || e.xmap.event != DefaultRootWindow(d)) continue;
      if (verbose) {
        XWindowAttributes a{};
        XGetWindowAttributes(d, e.xmap.window, &a);
        std::fprintf(stderr, "  mapped 0x%lx %dx%d+%d+%d%s\n", e.xmap.window, a.width, a.height,
                     a.x, a.y, e.xmap.override_redirect ? " override-redirect" : "");
      }
      return e.xmap.window;
    }
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    poll(&fd, 1, 5);
  }
  return 0;
}

// Reads events until the window is destroyed (or the deadline), so that none of this
// run's events reaches the next one.
void AwaitDestroyed(Display* d, ::Window w, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == DestroyNotify && e.xdestroywindow.window == w) return;
    }
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    poll(&fd, 1, 5);
  }
}

std::optional<long> PeakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return std::nullopt;
}

std::optional<TRun> Measure(Display* d, const TProgram& p, std::chrono::milliseconds settle) {
  using namespace std::chrono_literals;
  TRun run;
  XSync(d, True);  // drop whatever is left from before
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, p.Argv[0], nullptr, nullptr, p.Argv.data(), environ) != 0) {
    return std::nullopt;
  }
  const ::Window window = NextMapped(d, start + 20s);
  run.ToWindow = Milliseconds(Clock::now() - start).count();
  ::Window box = 0;
  if (window != 0) {
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(d, window, DefaultRootWindow(d), p.X, p.Y, &x, &y, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), x, y, 0);
    XFlush(d);
    std::this_thread::sleep_for(settle);
    const auto click = Clock::now();
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
    box = NextMapped(d, click + 20s);
    run.ToBox = Milliseconds(Clock::now() - click).count();
  }
  const std::optional<long> peak = PeakKiB(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  if (window != 0) AwaitDestroyed(d, window, Clock::now() + 5s);
  if (window == 0 || box == 0 || box == window || !peak) {
    std::fprintf(stderr, "startup_probe: %s: %s\n", p.Name.c_str(),
                 window == 0 ? "no window mapped"
                 : box == 0  ? "no box after the click"
                             : "no peak memory");
    return std::nullopt;
  }
  run.PeakKiB = static_cast<double>(*peak);
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

bool Parse(int argc, char** argv, int& runs, int& settle, std::vector<TProgram>& programs) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--runs=", 0) == 0) {
      runs = std::atoi(arg.c_str() + 7);
    } else if (arg.rfind("--settle=", 0) == 0) {
      settle = std::atoi(arg.c_str() + 9);
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (arg == "--program" && i + 4 < argc) {
      TProgram& p = programs.emplace_back();
      p.Name = argv[i + 1];
      p.X = std::atoi(argv[i + 2]);
      p.Y = std::atoi(argv[i + 3]);
      for (i += 4; i < argc && std::strcmp(argv[i], "--program") != 0; ++i) {
        p.Argv.push_back(argv[i]);
      }
      p.Argv.push_back(nullptr);
      --i;
    } else {
      return false;
    }
  }
  return runs > 0 && settle >= 0 && !programs.empty();
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 30;
  int settle = 500;
  std::vector<TProgram> programs;
  if (!Parse(argc, argv, runs, settle, programs)) {
    std::fprintf(stderr,
                 "usage: %s [--runs=N] [--settle=MS] [--verbose] "
                 "--program NAME X Y COMMAND [ARG...]...\n",
                 argv[0]);
    return 2;
  }
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "startup_probe: no display\n");
    return 2;
  }
  Display* d = display.get();
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(d, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "startup_probe: the display has no XTest\n");
    return 2;
  }
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);

  for (int round = -1; round < runs; ++round) {
    for (TProgram& p : programs) {
      const std::optional<TRun> run = Measure(d, p, std::chrono::milliseconds(settle));
      if (!run) return 1;
      if (verbose) {
        std::fprintf(stderr, "%s round %d: %.1f ms, %.1f ms, %.0f KiB\n", p.Name.c_str(), round,
                     run->ToWindow, run->ToBox, run->PeakKiB);
      }
      if (round < 0) continue;  // the warm-up round
      p.ToWindow.push_back(run->ToWindow);
      p.ToBox.push_back(run->ToBox);
      p.PeakKiB.push_back(run->PeakKiB);
    }
  }

  std::printf("%d rounds, %d ms settle before each click\n\n", runs, settle);
  std::printf("%-22s %21s %21s %12s\n", "", "exec to window (ms)", "click to box (ms)",
              "peak (KiB)");
  std::printf("%-22s %10s %10s %10s %10s %12s\n", "program", "median", "fastest", "median",
              "fastest", "median");
  for (const TProgram& p : programs) {
    std::printf("%-22s %10.1f %10.1f %10.1f %10.1f %12.0f\n", p.Name.c_str(), Median(p.ToWindow),
                Fastest(p.ToWindow), Median(p.ToBox), Fastest(p.ToBox), Median(p.PeakKiB));
  }
  std::printf("\n");
  for (std::size_t i = 0; i + 1 < programs.size(); i += 2) {
    const TProgram& a = programs[i];
    const TProgram& b = programs[i + 1];
    std::printf("ratio %s / %s: exec to window %.2f, click to box %.2f, peak %.2f\n",
                a.Name.c_str(), b.Name.c_str(), Median(a.ToWindow) / Median(b.ToWindow),
                Median(a.ToBox) / Median(b.ToBox), Median(a.PeakKiB) / Median(b.PeakKiB));
  }
  return 0;
}
