#include <vector>

#include "cases.h"
#include "design_layout.h"
#include "e2e.h"
#include "input.h"
#include "main_window.h"
#include "remote_memory.h"

namespace e2e {

using namespace std::chrono_literals;

namespace {

using expected::kDesignPpi;
using expected::kDesignTextHeight;

// What the system would suggest for the new density: the same place, the size rescaled.
RECT Suggested(const RECT& outer, int ppi) {
  return {outer.left, outer.top, outer.left + MulDiv(outer.right - outer.left, ppi, kDesignPpi),
          outer.top + MulDiv(outer.bottom - outer.top, ppi, kDesignPpi)};
}

std::vector<RECT> ButtonBounds(HWND main) {
  std::vector<RECT> bounds;
  for (const HWND child : Children(main)) bounds.push_back(ClientBounds(child));
  return bounds;
}

}  // namespace

void DensityChangeCase(const TOptions& o) {
  Expect(o.Ppi == kDesignPpi, "this case starts at the description's density");
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  ExpectEq(MeasuredTextHeight(kDesignPpi), kDesignTextHeight, "text height at 120 ppi");
  RECT original;
  GetWindowRect(main, &original);
  std::vector<RECT> design;
  for (const expected::TButton& button : expected::kButtons) design.push_back(Rect(button.Bounds));
  const std::vector<RECT> start = ButtonBounds(main);
  ExpectEq(start.size(), design.size(), "number of buttons");
  for (std::size_t i = 0; i < design.size(); ++i) {
    ExpectEq(start[i], design[i], "at the start, button " + std::to_string(i + 1));
  }

  // Wine does not carry the RECT across processes: it goes into the program's memory.
  TRemoteBlock suggestion(run.Process(), sizeof(RECT));
  for (const int ppi : {144, 96, 120}) {
    const RECT suggested = Suggested(original, ppi);
    suggestion.Put(suggested);
    SendTo(main, WM_DPICHANGED, MAKEWPARAM(ppi, ppi), suggestion.Address(), "WM_DPICHANGED");

    const std::string at = "after WM_DPICHANGED to " + std::to_string(ppi) + " ppi";
    RECT outer;
    GetWindowRect(main, &outer);
    ExpectEq(outer, suggested, at + ": the window's rectangle");
    const int textHeight = MeasuredTextHeight(ppi);
    const std::vector<RECT> shown = ButtonBounds(main);
    ExpectEq(shown.size(), design.size(), at + ": number of buttons");
    for (std::size_t i = 0; i < design.size(); ++i) {
      ExpectEq(shown[i], Scaled(design[i], textHeight),
               at + ": button " + std::to_string(i + 1) + " (text height " +
                   std::to_string(textHeight) + ")");
    }
    Log(at + ": window " + Describe(outer) + ", text height " + std::to_string(textHeight) +
        ", button 1 at " + Describe(shown[0]));
  }
  const std::vector<RECT> back = ButtonBounds(main);
  for (std::size_t i = 0; i < design.size(); ++i) {
    ExpectEq(back[i], design[i], "back at 120 ppi, button " + std::to_string(i + 1));
  }
  ExpectEq(MeasuredTextHeight(kDesignPpi), kDesignTextHeight, "text height back at 120 ppi");

  expected::TDismissalTurns ways;
  RunSequence(run, main, expected::kButtons[0], ways);
  CloseMainWindow(run, main);
}

}  // namespace e2e
