#pragma once

// Every native callback of a backend runs its body through CallGuarded: nothing may
// unwind into the toolkit's code. What escapes goes to the reporter that the
// application installs (its error box); a failing report, or one with no application
// to show it, is dropped, as there is nowhere left to send it.

#include <exception>

namespace classlib {

using TExceptionReporter = void (*)(std::exception_ptr);

// The application's reporter while it is alive, null otherwise.
inline TExceptionReporter NativeExceptionReporter = nullptr;

// Runs body; returns false when it threw, so that the caller can give the toolkit its
// default answer.
template <class F>
bool CallGuarded(F&& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    try {
      if (NativeExceptionReporter != nullptr) NativeExceptionReporter(std::current_exception());
    } catch (...) {
    }
    return false;
  }
}

}  // namespace classlib
