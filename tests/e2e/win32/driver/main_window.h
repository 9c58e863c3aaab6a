#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e.h"
#include "message_box.h"
#include "program_run.h"
#include "tests/support/expected_program.h"

namespace e2e {

namespace expected = callforms::expected;

// The program's default title, which its boxes carry.
inline const std::wstring kTitle = Widen(expected::kTitle);

// The main window's child windows, in z order (for buttons, the order they were made).
std::vector<HWND> Children(HWND main);
HWND ButtonCaptioned(HWND main, const std::wstring& caption);

// A rectangle of a child in its parent's client area.
RECT ClientBounds(HWND child);

// Called with each box of a sequence before it is dismissed.
using TBoxHook = std::function<void(int value, HWND box)>;

// Goes through the boxes of a running sequence, showing first to last, dismissing them
// in the ways' turn; then checks that no further box comes.
void FollowSequence(TProgramRun& run, HWND main, int first, int last,
                    expected::TDismissalTurns& ways, const TBoxHook& onBox = {});
// Clicks the button, then follows its sequence.
void RunSequence(TProgramRun& run, HWND main, const expected::TButton& button,
                 expected::TDismissalTurns& ways, const TBoxHook& onBox = {});
HWND ButtonCaptioned(HWND main, const expected::TButton& button);

// The user's close: the title bar's close box. The process must end with 0 and no box.
void CloseMainWindow(TProgramRun& run, HWND main);

}  // namespace e2e
