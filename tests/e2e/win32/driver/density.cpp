#include "density.h"

#include <windows.h>

#include <shellscalingapi.h>

namespace e2e {

namespace {

// The monitor's own density, as a per-monitor-aware program reads it; 0 where the
// system cannot tell it.
UINT MonitorDensity() {
  const HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (shcore == nullptr) return 0;
  using TGetDpiForMonitor = decltype(&GetDpiForMonitor);
  const auto getDpi = reinterpret_cast<TGetDpiForMonitor>(
      reinterpret_cast<void (*)()>(GetProcAddress(shcore, "GetDpiForMonitor")));
  UINT x = 0;
  UINT y = 0;
  if (getDpi != nullptr) {
    // Asked from a per-monitor-aware thread: from this system-aware one the answer
    // would be the system's density.
    const DPI_AWARENESS_CONTEXT old =
        SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (FAILED(getDpi(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), MDT_EFFECTIVE_DPI, &x,
                      &y))) {
      y = 0;
    }
    if (old != nullptr) SetThreadDpiAwarenessContext(old);
  }
  FreeLibrary(shcore);
  return y;
}

}  // namespace

std::string SessionDensity() {
  const HDC screen = GetDC(nullptr);
  const int system = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const UINT monitor = MonitorDensity();
  std::string density = std::to_string(system);
  if (monitor != 0 && monitor != static_cast<UINT>(system)) {
    density += ", monitor " + std::to_string(monitor);
  }
  return density;
}

}  // namespace e2e
