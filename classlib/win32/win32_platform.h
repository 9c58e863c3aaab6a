#pragma once

// The Win32 backend.
// Implements: resources and the icon from the program's resource section, the density of
// the monitor where a window opens (GetDpiForMonitor, else the system's LOGPIXELSY, with
// the process marked DPI-aware) and a move to a screen of another (WM_DPICHANGED), text
// height by GetTextExtentPoint32W, form windows with push buttons, the message loop,
// MessageBoxW.
// Beside the GTK backend:
// - Icon: loaded from the .ico resource at 32 x 32 and at the small system size and set
//   on each window; GTK makes the file every window's default icon.
// - Focus chain: the dialog manager (IsDialogMessageW) moves Tab through the buttons in
//   creation order; GTK needs an explicit focus chain for that.
// - Frame: CreateWindowExW takes the outer rectangle as it is; GTK takes the window
//   manager's frame off once the window is mapped.
// - Guard: the window procedure runs through CallGuarded and answers as DefWindowProcW
//   after a throw (a close excepted); GTK's signal handlers give their fixed answer.
// - Command line: ignored, as a GUI program's is (WinMain does not ask); GTK takes its
//   toolkit's options and answers --help and --version.
// TWin32Platform's methods are defined beside what they use: win32_platform.cpp
// (density, text height, forms), resources.cpp (resources, icon, program name),
// message_loop.cpp and message_box.cpp; screen_density.cpp asks the monitor.

#include "classlib/platform.h"
#include "classlib/win32/handles.h"

namespace classlib::win32 {

// The class library's platform on Win32: one per process, made on first use.
class TWin32Platform final : public TPlatform {
 public:
  TWin32Platform();

  std::optional<std::string> FindResource(std::string_view name) override;
  void SetApplicationIcon(std::string_view name) override;
  std::string ExecutableName() override;

  int ScreenPixelsPerInch(const TRect& where) override;
  int TextHeight(const TFontParams& font) override;

  std::unique_ptr<TNativeForm> CreateForm(const TNativeFormParams& params, TNativeEvent onClose,
                                          TNativeDensityEvent onDensityChanged) override;

  void RunMessageLoop() override;
  void QuitMessageLoop() override;

  void ShowMessageBox(TMsgKind kind, const std::string& caption, const std::string& text) override;

 private:
  HINSTANCE FInstance;
  TIconHandle FIcon;
  TIconHandle FSmallIcon;
  std::unique_ptr<TWindowClass> FFormClass;  // registered with the first form
};

}  // namespace classlib::win32
