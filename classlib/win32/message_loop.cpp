#include "classlib/win32/form_window.h"
#include "classlib/win32/last_error.h"
#include "classlib/win32/win32_platform.h"

namespace classlib::win32 {

void TWin32Platform::RunMessageLoop() {
  MSG msg;
  for (;;) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) return;
    if (got == -1) RaiseLastError("GetMessageW");
    // Keys for a form go through the dialog manager first: Tab and the arrows move the
    // focus between its buttons.
    const HWND root = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && TWin32Form::IsForm(root) && IsDialogMessageW(root, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void TWin32Platform::QuitMessageLoop() { PostQuitMessage(0); }

}  // namespace classlib::win32
