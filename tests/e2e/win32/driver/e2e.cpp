/*
 * Gives the driver its text, logging and waiting helpers. Both waits run on one polling loop:
 * WaitUntil polls a condition, while ExpectSoon turns checks that throw into a condition and keeps
 * the last failure for its report. Timeouts come out as TFailure, and so do paths of failure that
 * must not wait.
 */
#include "e2e.h"

#include <cstdio>
#include <thread>

namespace e2e {

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") " +
         std::to_string(r.right - r.left) + " x " + std::to_string(r.bottom - r.top);
}

std::string Describe(const std::wstring& text) { return "\"" + Narrow(text) + "\""; }

void Log(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

namespace {

// Tries until the attempt succeeds; false once it has failed after the deadline.
bool Poll(const std::function<bool()>& attempt, std::chrono::milliseconds timeout) {
  // The deadline is looked at only after a failed attempt, so even a zero timeout gets one try. An
  // exception from the attempt ends the wait at once.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!attempt()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

void WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               const std::string& what) {
  if (!Poll(condition, timeout)) {
    throw TFailure("timed out after " + std::to_string(timeout.count()) + " ms waiting for " +
                   what);
  }
}

void ExpectSoon(const std::function<void()>& checks, std::chrono::milliseconds timeout,
                const std::function<void()>& throughout) {
  std::string last;
  const bool held = Poll(
      [&] {
        // Called outside the try block, so its failure leaves the loop at once instead of being
        // retried.
        throughout();
        try {
          checks();
          return true;
        } catch (const TFailure& failure) {
          last = failure.what();
          return false;
        }
      },
      timeout);
  if (!held) throw TFailure(last + " (still after " + std::to_string(timeout.count()) + " ms)");
}

void Pause(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

std::wstring DosPath(std::string_view unixPath) {
  std::wstring path = Widen(unixPath);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  // "/tmp/a.ico" becomes "Z:\tmp\a.ico"; a relative path only has its slashes turned.
  return unixPath.starts_with('/') ? L"Z:" + path : path;
}

}  // namespace e2e
