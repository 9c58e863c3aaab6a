#include "classlib/win32/form_window.h"

#include <array>
#include <string_view>

#include "classlib/core/native_guard.h"
#include "classlib/win32/last_error.h"
#include "classlib/win32/push_button.h"
#include "classlib/win32/text_metrics.h"
#include "classlib/win32/wide_text.h"

namespace classlib::win32 {

TWin32Form::TWin32Form(const TFormClass& formClass, const TNativeFormParams& params,
                       TNativeEvent onClose, TNativeDensityEvent onDensityChanged)
    : FOnClose(onClose),
      FOnDensityChanged(onDensityChanged),
      FFont(CreateFontFor(params.Font)),
      FBrush(params.Color) {
  const TRect& r = params.Bounds;
  FWindow.reset(CreateWindowExW(WS_EX_CONTROLPARENT, formClass.Name, Widen(params.Caption).c_str(),
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, r.Left, r.Top, r.Width,
                                r.Height, nullptr, nullptr, formClass.Instance, this));
  if (!FWindow) RaiseLastError("CreateWindowExW");
  // The icons given explicitly, so the 32 x 32 image is not stretched to the system size.
  SendMessageW(FWindow.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(formClass.Icon));
  SendMessageW(FWindow.get(), WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(formClass.SmallIcon));
}

void TWin32Form::Show() {
  ShowWindow(FWindow.get(), SW_SHOWNORMAL);
  UpdateWindow(FWindow.get());
}

void TWin32Form::Hide() { ShowWindow(FWindow.get(), SW_HIDE); }

std::unique_ptr<TNativeControl> TWin32Form::CreateButton(const TNativeButtonParams& params,
                                                         TNativeEvent onClick) {
  return std::make_unique<TWin32Button>(FWindow.get(), FNextId++, FFont.get(), params, onClick);
}

// The children change to the new font before the old one goes.
void TWin32Form::SetFont(const TFontParams& font) {
  TFontHandle next = CreateFontFor(font);
  for (HWND c = GetWindow(FWindow.get(), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(next.get()), TRUE);
  }
  FFont.swap(next);
}

bool TWin32Form::IsForm(HWND window) {
  std::array<wchar_t, std::size(kFormClassName) + 1> name{};
  const int length = GetClassNameW(window, name.data(), static_cast<int>(name.size()));
  return std::wstring_view(name.data(), static_cast<std::size_t>(length)) == kFormClassName;
}

LRESULT CALLBACK TWin32Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form = reinterpret_cast<TWin32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);

  // Nothing may unwind into the system's code. After a throw the message gets the
  // system's default answer, except a close: that default would destroy the window
  // under the form that owns it.
  LRESULT result = 0;
  if (CallGuarded([&] { result = form->Handle(window, message, wParam, lParam); })) return result;
  return message == WM_CLOSE ? 0 : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TWin32Form::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) {
        if (const auto* button = TWin32Button::FromWindow(window, reinterpret_cast<HWND>(lParam))) {
          button->Click();
        }
      }
      return 0;
    case WM_CLOSE:
      // A disabled window sits under a modal box; it is not closed from under it.
      if (IsWindowEnabled(window)) FOnClose();
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, FBrush.Get());
      return 1;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window, focus)) FFocus = focus;
      } else if (!HIWORD(wParam)) {
        RestoreFocus(window);
      }
      return 0;
    case WM_SETFOCUS:
      RestoreFocus(window);
      return 0;
    case WM_DPICHANGED: {
      // The system's rectangle and density for the screen the window is now on; the
      // message's density is the one to lay out for, not what the window reports.
      const auto& r = *reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      FOnDensityChanged(HIWORD(wParam));
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// The focus goes back to the button that had it, or to the first one.
void TWin32Form::RestoreFocus(HWND window) {
  if (FFocus == nullptr || !IsChild(window, FFocus)) {
    FFocus = GetNextDlgTabItem(window, nullptr, FALSE);
  }
  if (FFocus != nullptr) SetFocus(FFocus);
}

}  // namespace classlib::win32
