/*
 * Makes a native push button as a child window and links the two: the constructor stores the
 * object's address in the window's user data, and FromWindow reads it back from a child's handle.
 */
#include "classlib/win32/push_button.h"

#include "classlib/win32/last_error.h"
#include "classlib/win32/wide_text.h"

namespace classlib::win32 {

TWin32Button::TWin32Button(HWND parent, int id, HFONT font, const TNativeButtonParams& params,
                           TNativeEvent onClick)
    : FOnClick(onClick) {
  const TRect& r = params.Bounds;
  FWindow.reset(CreateWindowExW(
      0, L"BUTTON", Widen(params.Caption).c_str(),
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, r.Left, r.Top, r.Width, r.Height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr));
  if (!FWindow) RaiseLastError("CreateWindowExW");
  SendMessageW(FWindow.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // The window keeps this raw address, so the object must stay where it was built.
  SetWindowLongPtrW(FWindow.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void TWin32Button::SetBounds(const TRect& r) {
  MoveWindow(FWindow.get(), r.Left, r.Top, r.Width, r.Height, TRUE);
}

TWin32Button* TWin32Button::FromWindow(HWND parent, HWND child) {
  // The parent is checked first, because another window's user data need not hold a TWin32Button.
  if (child == nullptr || GetParent(child) != parent) return nullptr;
  return reinterpret_cast<TWin32Button*>(GetWindowLongPtrW(child, GWLP_USERDATA));
}

}  // namespace classlib::win32
