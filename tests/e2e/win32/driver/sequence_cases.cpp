#include "cases.h"
#include "e2e.h"
#include "input.h"
#include "main_window.h"
#include "x11.h"

namespace e2e {

using namespace std::chrono_literals;

namespace {

const std::vector<int> kPlain{1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> kGeneric{10, 11, 12};
const std::vector<int> kClosure{14, 15};

}  // namespace

void SequencesCase(const TOptions& o) {
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  std::vector<TDismissal> ways{TDismissal::OkButton, TDismissal::Enter, TDismissal::Escape,
                               TDismissal::CloseBox};
  const TBoxHook shot = [&](int value, HWND) {
    if (value == 7 && !o.Shots.empty()) {
      RECT outer;
      GetWindowRect(main, &outer);
      SaveScreenshot(outer, o.Shots + "/box-7.png");
    }
  };
  for (int round = 1; round <= 2; ++round) {
    RunSequence(run, main, L"Bez szablonow", kPlain, ways, round == 1 ? shot : TBoxHook{});
    RunSequence(run, main, L"Z szablonami", kGeneric, ways);
    RunSequence(run, main, L"__closure", kClosure, ways);
  }
  CloseMainWindow(run, main);
}

void ModalityCase(const TOptions& o) {
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  ClickCentre(ButtonCaptioned(main, L"Bez szablonow"));
  const HWND box = run.WaitForBox(L"1");
  ExpectBox(box, kTitle, L"1", TIcon::None, main);

  ClickCentre(ButtonCaptioned(main, L"Z szablonami"));
  ClickCentre(ButtonCaptioned(main, L"__closure"));
  Pause(300ms);
  Expect(run.Boxes() == std::vector<HWND>{box}, "a click under the box started something");
  ExpectEq(BoxText(box), L"1", "the box after clicks on other buttons");
  Log("clicks on the other buttons under box 1: nothing started");

  ClickCloseBox(main);
  Pause(300ms);
  // And a close request that reaches the window anyway, as the task bar would send it.
  PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  Pause(300ms);
  Expect(run.Running() && run.MainWindow() == main, "the main window closed under the box");
  Expect(run.Boxes() == std::vector<HWND>{box}, "closing the main window changed the box");
  Log("the main window's close box and SC_CLOSE under box 1: the window stays");

  std::vector<TDismissal> ways{TDismissal::Escape, TDismissal::CloseBox, TDismissal::OkButton,
                               TDismissal::Enter};
  Dismiss(box, TDismissal::OkButton);
  // The sequence goes on from 2, and ends at 9 with nothing queued behind it.
  FollowSequence(run, main, {2, 3, 4, 5, 6, 7, 8, 9}, ways);
  CloseMainWindow(run, main);
}

}  // namespace e2e
