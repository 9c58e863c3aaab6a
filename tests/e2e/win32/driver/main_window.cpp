/*
 * Finds the main window's buttons, starts a button's sequence of numbered boxes with a real click
 * and follows it to its end, and closes the window as a user would. RunSequence finds and clicks
 * the button, then leaves the rest to FollowSequence, which checks, hands to the hook and
 * dismisses one box at a time. The caller's ways object is advanced once per box, so the turn
 * carries on from one sequence to the next when it is shared.
 */
#include "main_window.h"

#include "e2e.h"
#include "input.h"

namespace e2e {

using namespace std::chrono_literals;

std::vector<HWND> Children(HWND main) {
  std::vector<HWND> children;
  for (HWND c = GetWindow(main, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    children.push_back(c);
  }
  return children;
}

HWND ButtonCaptioned(HWND main, const std::wstring& caption) {
  for (HWND child : Children(main)) {
    if (ClassName(child) == L"Button" && WindowText(child) == caption) return child;
  }
  throw TFailure("no button " + Describe(caption));
}

RECT ClientBounds(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  // A RECT is mapped as two POINTs, its top-left and bottom-right corners; null as the source
  // window stands for screen coordinates.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

HWND ButtonCaptioned(HWND main, const expected::TButton& button) {
  return ButtonCaptioned(main, Widen(button.Caption));
}

void RunSequence(TProgramRun& run, HWND main, const expected::TButton& button,
                 expected::TDismissalTurns& ways, const TBoxHook& onBox) {
  Log("click \"" + std::string(button.Caption) + "\"");
  ClickCentre(ButtonCaptioned(main, button));
  FollowSequence(run, main, button.First, button.Last, ways, onBox);
}

void FollowSequence(TProgramRun& run, HWND main, int first, int last,
                    expected::TDismissalTurns& ways, const TBoxHook& onBox) {
  // Both ends count: first 4 and last 6 give three boxes, 4, 5 and 6.
  for (int value = first; value <= last; ++value) {
    const std::wstring text = std::to_wstring(value);
    // Waiting for the number as text keeps the previous box, perhaps still on the screen, from
    // being taken for this one.
    const HWND box = run.WaitForBox(text);
    ExpectBox(box, kTitle, text, TIcon::None, main);
    if (onBox) onBox(value, box);
    const TDismissal how = ways.Next();
    Log("  box " + std::to_string(value) + ", dismissed by " + Name(how));
    Dismiss(box, how);
  }
  // The last box goes, and nothing else comes: the sequence has ended.
  WaitUntil([&] { return run.Boxes().empty(); }, 5s, "the last box to go");
  run.ExpectNoBox(300ms);
  Expect(IsWindowEnabled(main), "the main window stays disabled after the sequence");
}

void CloseMainWindow(TProgramRun& run, HWND main) {
  ClickCloseBox(main);
  ExpectEq(run.WaitForExitWithoutBox(), DWORD{0}, "exit code");
  Log("closed: exit code 0, no box");
}

}  // namespace e2e
