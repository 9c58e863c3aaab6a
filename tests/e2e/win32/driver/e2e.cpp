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

void WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw TFailure("timed out after " + std::to_string(timeout.count()) + " ms waiting for " +
                     what);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void Pause(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

std::wstring DosPath(std::string_view unixPath) {
  std::wstring path = Widen(unixPath);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return unixPath.starts_with('/') ? L"Z:" + path : path;
}

}  // namespace e2e
