/*
 * Sends the running program WM_DPICHANGED for 144, 96 and 120 ppi in turn and checks the window's
 * rectangle and each button's bounds after each message. Expected values are worked out from the
 * rectangle at the start and from the design bounds, not from the step before, so rounding cannot
 * add up. The checks are polled, since the window may need time to settle. At the end the design
 * layout must be back exactly and a button must still work.
 */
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
  // Left and top stay and only the size scales: at a design density of 120, a width of 300 becomes
  // 360 for 144 ppi and 240 for 96.
  return {outer.left, outer.top, outer.left + MulDiv(outer.right - outer.left, ppi, kDesignPpi),
          outer.top + MulDiv(outer.bottom - outer.top, ppi, kDesignPpi)};
}

void ExpectButtons(HWND main, const std::vector<RECT>& bounds, const std::string& when) {
  const std::vector<HWND> buttons = Children(main);
  ExpectEq(buttons.size(), bounds.size(), when + ": number of buttons");
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    ExpectEq(ClientBounds(buttons[i]), bounds[i], when + ": button " + std::to_string(i + 1));
  }
}

}  // namespace

// Needs a start at the design density, because the first check compares the buttons with their
// unscaled bounds.
void DensityChangeCase(const TOptions& o) {
  Expect(o.Ppi == kDesignPpi, "this case starts at the description's density");
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  ExpectEq(MeasuredTextHeight(kDesignPpi), kDesignTextHeight, "text height at 120 ppi");
  std::vector<RECT> design;
  for (const expected::TButton& button : expected::kButtons) design.push_back(Rect(button.Bounds));
  ExpectSoon([&] { ExpectButtons(main, design, "at the start"); });
  RECT original;
  GetWindowRect(main, &original);

  // Wine does not carry the RECT across processes: it goes into the program's memory.
  TRemoteBlock suggestion(run.Process(), sizeof(RECT));
  // 120 comes last, so the checks after the loop see the design density again.
  for (const int ppi : {144, 96, 120}) {
    const RECT suggested = Suggested(original, ppi);
    // The block must hold this step's rectangle before the message is sent, because the message
    // carries only its address.
    suggestion.Put(suggested);
    SendTo(main, WM_DPICHANGED, MAKEWPARAM(ppi, ppi), suggestion.Address(), "WM_DPICHANGED");

    const std::string at = "after WM_DPICHANGED to " + std::to_string(ppi) + " ppi";
    // Buttons follow the measured height of the font, not the ratio of densities, so the two can
    // differ by rounding.
    const int textHeight = MeasuredTextHeight(ppi);
    std::vector<RECT> scaled;
    for (const RECT& r : design) scaled.push_back(Scaled(r, textHeight));
    // Declared outside the checks so that the log line can show the rectangle that passed.
    RECT outer;
    ExpectSoon([&] {
      GetWindowRect(main, &outer);
      ExpectEq(outer, suggested, at + ": the window's rectangle");
      ExpectButtons(main, scaled, at + " (text height " + std::to_string(textHeight) + ")");
    });
    Log(at + ": window " + Describe(outer) + ", text height " + std::to_string(textHeight) +
        ", button 1 at " + Describe(scaled[0]));
  }
  ExpectSoon([&] { ExpectButtons(main, design, "back at 120 ppi"); });
  ExpectEq(MeasuredTextHeight(kDesignPpi), kDesignTextHeight, "text height back at 120 ppi");

  expected::TDismissalTurns ways;
  RunSequence(run, main, expected::kButtons[0], ways);
  CloseMainWindow(run, main);
}

}  // namespace e2e
