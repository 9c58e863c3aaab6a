#pragma once

#include "classlib/platform.h"
#include "classlib/win32/handles.h"

namespace classlib::win32 {

// A BUTTON child of a form window; the form hands its clicks to Click().
class TWin32Button final : public TNativeControl {
 public:
  TWin32Button(HWND parent, int id, HFONT font, const TNativeButtonParams& params,
               TNativeEvent onClick);

  // The button behind a child window of parent, or null when it is none of ours.
  static TWin32Button* FromWindow(HWND parent, HWND child);

  void Click() const noexcept { FOnClick(); }
  void SetBounds(const TRect& bounds) override;

 private:
  TNativeEvent FOnClick;
  TWindowHandle FWindow;
};

}  // namespace classlib::win32
