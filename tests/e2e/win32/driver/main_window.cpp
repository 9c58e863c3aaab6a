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
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void RunSequence(TProgramRun& run, HWND main, const std::wstring& button,
                 const std::vector<int>& values, std::vector<TDismissal>& ways,
                 const TBoxHook& onBox) {
  Log("click " + Describe(button));
  ClickCentre(ButtonCaptioned(main, button));
  FollowSequence(run, main, values, ways, onBox);
}

void FollowSequence(TProgramRun& run, HWND main, const std::vector<int>& values,
                    std::vector<TDismissal>& ways, const TBoxHook& onBox) {
  for (const int value : values) {
    const std::wstring text = std::to_wstring(value);
    const HWND box = run.WaitForBox(text);
    ExpectBox(box, kTitle, text, TIcon::None, main);
    if (onBox) onBox(value, box);
    const TDismissal how = ways.front();
    ways.erase(ways.begin());
    ways.push_back(how);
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
