#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "message_box.h"
#include "program_run.h"

namespace e2e {

inline constexpr wchar_t kTitle[] = L"callforms";  // the program's default title

// The main window's child windows, in z order (for buttons, the order they were made).
std::vector<HWND> Children(HWND main);
HWND ButtonCaptioned(HWND main, const std::wstring& caption);

// A rectangle of a child in its parent's client area.
RECT ClientBounds(HWND child);

// Called with each box of a sequence before it is dismissed.
using TBoxHook = std::function<void(int value, HWND box)>;

// Goes through the boxes of a running sequence, one value each, dismissing them in turn
// in the ways given (cycling); then checks that no further box comes.
void FollowSequence(TProgramRun& run, HWND main, const std::vector<int>& values,
                    std::vector<TDismissal>& ways, const TBoxHook& onBox = {});
// Clicks the button, then follows its sequence.
void RunSequence(TProgramRun& run, HWND main, const std::wstring& button,
                 const std::vector<int>& values, std::vector<TDismissal>& ways,
                 const TBoxHook& onBox = {});

// The user's close: the title bar's close box. The process must end with 0 and no box.
void CloseMainWindow(TProgramRun& run, HWND main);

}  // namespace e2e
