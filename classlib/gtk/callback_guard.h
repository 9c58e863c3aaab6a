#pragma once

// GTK calls the backend through C function pointers: nothing may unwind through them.
// The class library's own events already catch and report everything; this is the
// last fence for the backend's own code in a callback.

#include <glib.h>

namespace classlib::gtk {

template <class R, class F>
R Guarded(R fallback, F&& body) noexcept {
  try {
    return body();
  } catch (...) {
    g_critical("callforms: an exception reached a GTK callback");
    return fallback;
  }
}

template <class F>
void Guarded(F&& body) noexcept {
  try {
    body();
  } catch (...) {
    g_critical("callforms: an exception reached a GTK callback");
  }
}

}  // namespace classlib::gtk
