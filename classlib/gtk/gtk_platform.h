#pragma once

// The GTK 3 backend.
// Implements: resources from the linked-in GResource bundle, the icon, the screen's
// density (Xft.dpi through GDK), text height by Pango's logical extents, form windows
// (GtkWindow + GtkFixed) with push buttons, gtk_main as the loop, GtkMessageDialog.
// Beside the Win32 backend:
// - Icon: the icon's renditions at 32, 48 and 64 px, carried in the bundle as raw
//   pixels, become the default icon list of every window made afterwards; Win32 loads
//   the .ico at two sizes and sets it on each window.
// - Focus chain: set explicitly in creation order, as GTK would otherwise order Tab by
//   position; Win32's dialog manager follows creation order by itself.
// - Frame: the window manager's frame (_NET_FRAME_EXTENTS) is taken off the size once
//   the window is mapped, so that the outer rectangle is the description's, or what the
//   window manager fitted to a smaller screen; Win32 gets the outer rectangle directly.
// - Guard: each signal handler runs through CallGuarded and returns its fixed answer;
//   Win32's window procedure falls back to DefWindowProcW.
// - Message box: the error icon is added by hand (GTK 3 draws none) and the box is made
//   wide enough for its caption; MessageBoxW does both itself.
// - Clicks: run from the main loop just after their signal, one at a time
//   (deferred_click.h); Win32 runs them inside WM_COMMAND.
// - Density: GTK scales by each monitor's own factor, and reports a change of the
//   desktop's text size (Xft/DPI, or the text scaling on Wayland) as a new screen
//   resolution, on which the form is laid out again; Win32 lays the form out again on
//   WM_DPICHANGED.
// - Command line: GTK takes its own options out and the rest is answered by the usage
//   text of command_line.cpp, all before a display is opened; Win32 ignores its command
//   line.
// - Frame: where GTK draws the title bar itself (client-side decorations), its height
//   is taken off the default size, so that title bar and client area make the outer
//   rectangle.

#include "classlib/gtk/window_list.h"
#include "classlib/platform.h"

namespace classlib::gtk {

// GTK 3 behind the seam. Made on first use of Platform(), once AnswerCommandLine has
// opened the display.
class TGtkPlatform final : public TPlatform {
 public:
  TGtkPlatform();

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
  TWindowList FWindows;
  bool FBoxPrepared = false;
};

}  // namespace classlib::gtk
