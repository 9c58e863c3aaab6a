/*
 * Drives the running program through its real windows. One case clicks through the box sequences
 * of the three buttons twice, the other checks what the first box blocks while it is up. Both take
 * captions and number ranges from the shared expected table, start their own run, and close the
 * main window at the end.
 */
#include "cases.h"
#include "e2e.h"
#include "input.h"
#include "main_window.h"
#include "x11.h"

namespace e2e {

using namespace std::chrono_literals;

void SequencesCase(const TOptions& o) {
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  expected::TDismissalTurns ways;
  const auto& [plain, generic, closure] = expected::kButtons;
  // Box 7 lies in the first button's range, 1 to 9, and in neither of the others. An empty o.Shots
  // means no picture.
  const TBoxHook shot = [&](int value, HWND) {
    if (value == 7 && !o.Shots.empty()) {
      RECT outer;
      GetWindowRect(main, &outer);
      SaveScreenshot(outer, o.Shots + "/box-7.png");
    }
  };
  for (int round = 1; round <= 2; ++round) {
    RunSequence(run, main, plain, ways, round == 1 ? shot : TBoxHook{});
    RunSequence(run, main, generic, ways);
    RunSequence(run, main, closure, ways);
  }
  CloseMainWindow(run, main);
}

void ModalityCase(const TOptions& o) {
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  const auto& [plain, generic, closure] = expected::kButtons;
  const std::wstring first = std::to_wstring(plain.First);
  ClickCentre(ButtonCaptioned(main, plain));
  const HWND box = run.WaitForBox(first);
  ExpectBox(box, kTitle, first, TIcon::None, main);

  ClickCentre(ButtonCaptioned(main, generic));
  ClickCentre(ButtonCaptioned(main, closure));
  // Nothing happening cannot be waited for, so a fixed pause gives a wrong reaction time to show.
  Pause(300ms);
  // Comparing the whole list catches a second box as well as a replaced one.
  Expect(run.Boxes() == std::vector<HWND>{box}, "a click under the box started something");
  ExpectEq(BoxText(box), first, "the box after clicks on other buttons");
  Log("clicks on the other buttons under the first box: nothing started");

  ClickCloseBox(main);
  Pause(300ms);
  // And a close request that reaches the window anyway, as the task bar would send it.
  PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  Pause(300ms);
  Expect(run.Running() && run.MainWindow() == main, "the main window closed under the box");
  Expect(run.Boxes() == std::vector<HWND>{box}, "closing the main window changed the box");
  Log("the main window's close box and SC_CLOSE under the first box: the window stays");

  // The first box goes by its OK button below, so the turns start at Escape: Escape, CloseBox,
  // OkButton, Enter, then round again.
  expected::TDismissalTurns ways(TDismissal::Escape);
  Dismiss(box, TDismissal::OkButton);
  // The sequence goes on from the second box, and ends with nothing queued behind it.
  FollowSequence(run, main, plain.First + 1, plain.Last, ways);
  CloseMainWindow(run, main);
}

}  // namespace e2e
