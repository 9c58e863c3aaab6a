#include "cases.h"
#include "e2e.h"
#include "input.h"
#include "main_window.h"

namespace e2e {

using namespace std::chrono_literals;

void StartErrorCase(const TOptions& o) {
  TProgramRun run(o.Program);
  HWND box = nullptr;
  WaitUntil(
      [&] {
        Expect(run.Running(), "the program ended without a box");
        Expect(run.MainWindow() == nullptr, "a main window showed up");
        const auto boxes = run.Boxes();
        if (boxes.empty()) return false;
        box = boxes.front();
        return true;
      },
      15s, "the error box");
  ExpectBox(box, kTitle, o.Text, TIcon::Error, nullptr);
  Log("error box " + Describe(o.Text) + " with the error icon, no main window");
  Dismiss(box, TDismissal::OkButton);
  WaitUntil([&] { return run.Boxes().empty(); }, 5s, "the box to go");
  ExpectEq(run.WaitForExitWithoutBox(), DWORD{0}, "exit code");
  Expect(run.MainWindow() == nullptr, "a main window showed up");
  Log("dismissed: exit code 0, no further box");
}

void ClickErrorCase(const TOptions& o) {
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  ClickCentre(ButtonCaptioned(main, L"Bez szablonow"));
  const HWND box = run.WaitForBox(o.Text);
  ExpectBox(box, kTitle, o.Text, TIcon::Error, main);
  Log("click: error box " + Describe(o.Text) + " with the error icon");
  Dismiss(box, TDismissal::Enter);
  WaitUntil([&] { return run.Boxes().empty(); }, 5s, "the box to go");
  run.ExpectNoBox(300ms);
  Expect(run.MainWindow() == main && IsWindowEnabled(main), "the main window did not stay");
  std::vector<TDismissal> ways{TDismissal::OkButton, TDismissal::Escape, TDismissal::CloseBox};
  RunSequence(run, main, L"Z szablonami", {10, 11, 12}, ways);
  CloseMainWindow(run, main);
}

}  // namespace e2e
