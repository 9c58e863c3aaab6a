#include "classlib/win32/form_window.h"
#include "classlib/win32/last_error.h"
#include "classlib/win32/wide_text.h"
#include "classlib/win32/win32_platform.h"

namespace classlib::win32 {

namespace {

// The program's shown form owns the box, so the system disables it while the box is up.
HWND FindOwner() {
  HWND owner = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) -> BOOL {
        if (!TWin32Form::IsForm(window) || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&owner));
  return owner;
}

}  // namespace

void TWin32Platform::ShowMessageBox(TMsgKind kind, const std::string& caption,
                                    const std::string& text) {
  const HWND owner = FindOwner();
  // Without a shown form, task-modal still keeps every other window of the thread still.
  UINT style = MB_OK | (owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL);
  if (kind == TMsgKind::Error) style |= MB_ICONERROR;
  // OK, Enter, Esc and the close box all count as dismissing it.
  if (MessageBoxW(owner, Widen(text).c_str(), Widen(caption).c_str(), style) == 0) {
    RaiseLastError("MessageBoxW");
  }
}

}  // namespace classlib::win32
