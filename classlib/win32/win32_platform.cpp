#include "classlib/win32/win32_platform.h"

#include "classlib/win32/form_window.h"
#include "classlib/win32/last_error.h"
#include "classlib/win32/screen_density.h"
#include "classlib/win32/text_metrics.h"

namespace classlib {

TPlatform& Platform() {
  static win32::TWin32Platform platform;
  return platform;
}

}  // namespace classlib

namespace classlib::win32 {

TWin32Platform::TWin32Platform() : FInstance(GetModuleHandleW(nullptr)) {
  // The description's pixels are the screen's pixels: no scaling by the system on top.
  // The manifest asks for per-monitor awareness, which this call leaves as it is; it
  // matters only for a build without the manifest.
  SetProcessDPIAware();
}

int TWin32Platform::ScreenPixelsPerInch(const TRect& where) { return MonitorPixelsPerInch(where); }

int TWin32Platform::TextHeight(const TFontParams& font) { return MeasureTextHeight(font); }

std::unique_ptr<TNativeForm> TWin32Platform::CreateForm(const TNativeFormParams& params,
                                                        TNativeEvent onClose,
                                                        TNativeDensityEvent onDensityChanged) {
  if (!FFormClass) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &TWin32Form::WindowProc;
    wc.hInstance = FInstance;
    wc.hIcon = FIcon.get();
    wc.hIconSm = FSmallIcon.get();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kFormClassName;
    auto formClass = std::make_unique<TWindowClass>(wc);
    if (!*formClass) RaiseLastError("RegisterClassExW");
    FFormClass = std::move(formClass);
  }
  return std::make_unique<TWin32Form>(
      TFormClass{FInstance, kFormClassName, FIcon.get(), FSmallIcon.get()}, params, onClose,
      onDensityChanged);
}

}  // namespace classlib::win32
