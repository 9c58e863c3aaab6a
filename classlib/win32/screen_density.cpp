#include "classlib/win32/screen_density.h"

#include <shellscalingapi.h>

#include "classlib/win32/handles.h"

namespace classlib::win32 {

namespace {

using TGetDpiForMonitor = decltype(&GetDpiForMonitor);

// The call is looked up at run time, so that a system without it (shcore.dll came with
// Windows 8.1) still starts the program, with one density for every monitor.
TGetDpiForMonitor FindGetDpiForMonitor(const TModuleHandle& shcore) {
  if (!shcore) return nullptr;
  const FARPROC found = GetProcAddress(shcore.get(), "GetDpiForMonitor");
  return reinterpret_cast<TGetDpiForMonitor>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

int MonitorPixelsPerInch(const TRect& where) {
  // The library is loaded from the system folder only, never from the program's.
  const TModuleHandle shcore(LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  if (const TGetDpiForMonitor getDpi = FindGetDpiForMonitor(shcore)) {
    const RECT r{where.Left, where.Top, where.Left + where.Width, where.Top + where.Height};
    UINT x = 0;
    UINT y = 0;
    if (SUCCEEDED(
            getDpi(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), MDT_EFFECTIVE_DPI, &x, &y)) &&
        y != 0) {
      return static_cast<int>(y);
    }
  }
  return SystemPixelsPerInch();
}

int SystemPixelsPerInch() {
  const TScreenDC screen;
  return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

}  // namespace classlib::win32
