/*
 * Runs the program through its two kinds of error: one that stops it at the start and one raised
 * by a click. Both cases wait for the box, check it, dismiss it and wait until it is gone before
 * judging what follows. After a start failure the program must exit with code 0 and show no main
 * window; after a click failure the same main window must stay enabled and go on working.
 */
#include "cases.h"
#include "e2e.h"
#include "input.h"
#include "main_window.h"
#include "start_failures.h"

namespace e2e {

using namespace std::chrono_literals;

void StartErrorCase(const TOptions& o) {
  const expected::TStartFailure* failure = expected::FindStartFailure(o.Variant);
  Expect(failure != nullptr, "no variant " + o.Variant + " fails at the start");
  TProgramRun run(o.Program);
  HWND box = nullptr;
  WaitUntil(
      [&] {
        // These two throw straight out of the wait, so a program that has ended or shown its
        // window fails at once instead of after 15 seconds.
        Expect(run.Running(), "the program ended without a box");
        Expect(run.MainWindow() == nullptr, "a main window showed up");
        const auto boxes = run.Boxes();
        if (boxes.empty()) return false;
        box = boxes.front();
        return true;
      },
      15s, "the error box");
  std::wstring text;
  // The box can be found before its text is complete, so the text is read afresh on each try.
  ExpectSoon([&] {
    text = BoxText(box);
    Expect(Matches(*failure, Narrow(text)), "the error box reads " + Describe(text) + ", not " +
                                                (failure->WholeText ? "" : "a text starting ") +
                                                "\"" + std::string(failure->Text) + "\"");
  });
  // Compares with the text just read, because the expected one may be only its beginning.
  ExpectBox(box, kTitle, text, TIcon::Error, nullptr);
  Log("error box " + Describe(text) + " with the error icon, no main window");
  Dismiss(box, DismissalOf(*failure));
  WaitUntil([&] { return run.Boxes().empty(); }, 5s, "the box to go");
  ExpectEq(run.WaitForExitWithoutBox(), DWORD{0}, "exit code");
  Expect(run.MainWindow() == nullptr, "a main window showed up");
  Log("dismissed: exit code 0, no further box");
}

// The first button must be the one whose click raises; the second serves afterwards to show that
// the program still answers.
void ClickErrorCase(const TOptions& o) {
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  const auto& plain = expected::kButtons[0];
  const auto& generic = expected::kButtons[1];
  const std::wstring text = Widen(expected::kClickFailureText);
  ClickCentre(ButtonCaptioned(main, plain));
  const HWND box = run.WaitForBox(text);
  ExpectBox(box, kTitle, text, TIcon::Error, main);
  Log("click: error box " + Describe(text) + " with the error icon");
  Dismiss(box, TDismissal::Enter);
  // The dismissed box has to be gone before the next 300 ms are watched for another.
  WaitUntil([&] { return run.Boxes().empty(); }, 5s, "the box to go");
  run.ExpectNoBox(300ms);
  Expect(run.MainWindow() == main && IsWindowEnabled(main), "the main window did not stay");
  // Enter was just used on the error box, so these turns are given Escape.
  expected::TDismissalTurns ways(TDismissal::Escape);
  RunSequence(run, main, generic, ways);
  CloseMainWindow(run, main);
}

}  // namespace e2e
