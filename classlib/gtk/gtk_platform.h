#pragma once

#include "classlib/gtk/window_list.h"
#include "classlib/platform.h"

namespace classlib::gtk {

// GTK 3 behind the seam. Made on first use of Platform(); without a display the
// program cannot run, and says so.
class TGtkPlatform final : public TPlatform {
 public:
  TGtkPlatform();

  std::optional<std::string> FindResource(std::string_view name) override;
  void LoadApplicationIcon(std::string_view name) override;
  std::string ExecutableName() override;

  int ScreenPixelsPerInch() override;
  int TextHeight(const TFontParams& font) override;

  std::unique_ptr<TNativeForm> CreateForm(const TNativeFormParams& params,
                                          TNativeEvent onClose) override;

  void RunMessageLoop() override;
  void QuitMessageLoop() override;

  void ShowMessageBox(TMsgKind kind, const std::string& caption, const std::string& text) override;

 private:
  TWindowList FWindows;
};

}  // namespace classlib::gtk
