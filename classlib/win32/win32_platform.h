#pragma once

#include "classlib/platform.h"
#include "classlib/win32/handles.h"

namespace classlib::win32 {

// The class library's platform on Win32: one per process, made on first use.
class TWin32Platform final : public TPlatform {
 public:
  TWin32Platform();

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
  HINSTANCE FInstance;
  TIconHandle FIcon;
  TIconHandle FSmallIcon;
  std::unique_ptr<TWindowClass> FFormClass;  // registered with the first form
};

}  // namespace classlib::win32
