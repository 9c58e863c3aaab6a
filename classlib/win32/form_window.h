#pragma once

#include "classlib/platform.h"
#include "classlib/win32/colors.h"
#include "classlib/win32/handles.h"

namespace classlib::win32 {

// What every form window shares: its window class and the application's icons.
struct TFormClass {
  HINSTANCE Instance = nullptr;
  const wchar_t* Name = nullptr;
  HICON Icon = nullptr;
  HICON SmallIcon = nullptr;
};

inline constexpr wchar_t kFormClassName[] = L"ClasslibForm";

// A top-level window with push buttons, in the manner of a dialog: Tab moves the focus
// through the buttons in the order they were made.
class TWin32Form final : public TNativeForm {
 public:
  TWin32Form(const TFormClass& formClass, const TNativeFormParams& params, TNativeEvent onClose,
             TNativeDensityEvent onDensityChanged);

  void Show() override;
  void Hide() override;
  std::unique_ptr<TNativeControl> CreateButton(const TNativeButtonParams& params,
                                               TNativeEvent onClick) override;
  void SetFont(const TFontParams& font) override;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static bool IsForm(HWND window);

 private:
  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void RestoreFocus(HWND window);

  TNativeEvent FOnClose;
  TNativeDensityEvent FOnDensityChanged;
  TFontHandle FFont;
  TBackgroundBrush FBrush;
  HWND FFocus = nullptr;
  int FNextId = 100;      // clear of IDOK and IDCANCEL, which the dialog keys send
  TWindowHandle FWindow;  // last, so it goes before the font and brush it uses
};

}  // namespace classlib::win32
