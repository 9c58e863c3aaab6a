#pragma once

// Shared helpers of the end-to-end driver: failures, text, waiting.

#include <windows.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "classlib/win32/wide_text.h"

namespace e2e {

// A failed check; the message says what was expected and what was seen.
struct TFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The program's own UTF-8 <-> UTF-16 crossing.
using classlib::win32::Narrow;
using classlib::win32::Widen;

std::string Describe(const RECT& r);  // "(left, top) width x height"
std::string Describe(const std::wstring& text);

void Log(const std::string& line);

inline void Expect(bool ok, const std::string& what) {
  if (!ok) throw TFailure(what);
}

inline std::string Show(const std::wstring& value) { return Describe(value); }
inline std::string Show(const wchar_t* value) { return Describe(std::wstring(value)); }
inline std::string Show(const RECT& value) { return Describe(value); }
template <class T>
std::string Show(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

bool operator==(const RECT& a, const RECT& b);

template <class A, class B>
void ExpectEq(const A& actual, const B& expected, const std::string& what) {
  if (!(actual == expected)) {
    throw TFailure(what + ": expected " + Show(expected) + ", got " + Show(actual));
  }
}

// Polls until the condition holds; a timeout is a failure naming what was awaited.
void WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               const std::string& what);

// How long what a window shows may take to settle after it appears: its text, its
// place, its pixels. A real fault waits this long before it is reported.
inline constexpr std::chrono::milliseconds kSettleTimeout{5000};

// Runs the checks (which throw TFailure) again until they all pass; once the deadline
// has passed, fails with what the last run of them found. `throughout` runs before each
// run of them: what must hold at every moment of the wait (a box's owner disabled)
// fails on the first run that breaks it, however briefly it broke.
void ExpectSoon(
    const std::function<void()>& checks, std::chrono::milliseconds timeout = kSettleTimeout,
    const std::function<void()>& throughout = [] {});

// Lets the program under test run for a while (for checks that nothing happens).
void Pause(std::chrono::milliseconds time);

// A Unix path as Wine's Z: drive sees it.
std::wstring DosPath(std::string_view unixPath);

}  // namespace e2e
