#pragma once

#include "classlib/core/graphics.h"

namespace classlib::win32 {

// The density of the monitor nearest to the rectangle (on the screen, in pixels); the
// system's density where the system cannot tell one monitor's.
int MonitorPixelsPerInch(const TRect& where);

// The density fixed for the whole desktop when the user signed in.
int SystemPixelsPerInch();

}  // namespace classlib::win32
