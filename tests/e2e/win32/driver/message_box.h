#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/expected_program.h"

namespace e2e {

// What a message box of another process shows, read through the Win32 API.
struct TBoxView {
  std::wstring Caption;
  std::wstring Text;                  // the static with id 0xFFFF
  std::vector<std::wstring> Buttons;  // visible ones, in z order
  bool IconShown = false;
  std::wstring Copied;  // what WM_COPY puts on the clipboard, where the box answers it
  RECT Bounds{};
};

TBoxView ReadBox(HWND box);

enum class TIcon { None, Error };

// Caption, text, icon, one OK button, centred on the screen, owned by the owner given
// (which must be disabled while the box shows); the clipboard copy agrees, if any.
void ExpectBox(HWND box, const std::wstring& caption, const std::wstring& text, TIcon icon,
               HWND owner);

using callforms::expected::TDismissal;
void Dismiss(HWND box, TDismissal how);

}  // namespace e2e
