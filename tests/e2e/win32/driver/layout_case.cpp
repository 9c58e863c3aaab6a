/*
 * Starts the program and checks its main window from outside: caption, outer bounds, the buttons'
 * class, caption and place, the Tab order, and, when the options name them, the icon and a
 * screenshot. The child handles gathered by the layout check are used again for the focus checks,
 * so the layout has to hold first. CloseMainWindow ends the run and also checks the exit code.
 */
#include <vector>

#include "cases.h"
#include "design_layout.h"
#include "e2e.h"
#include "icon_file.h"
#include "input.h"
#include "main_window.h"
#include "x11.h"

namespace e2e {

using namespace std::chrono_literals;

namespace {

using expected::kButtons;
using expected::kDesignPpi;
using expected::kDesignTextHeight;

}  // namespace

void LayoutCase(const TOptions& o) {
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  Log("start-up: " + std::to_string(static_cast<int>(run.MillisecondsSinceStart())) +
      " ms from process start to the main window");

  const int textHeight = MeasuredTextHeight(o.Ppi);
  // The fixed height is known for the design resolution alone; at any other ppi the measured
  // height serves only to scale the expected button bounds.
  if (o.Ppi == kDesignPpi) ExpectEq(textHeight, kDesignTextHeight, "text height at 120 ppi");
  RECT outer;
  std::vector<HWND> children;
  // Each attempt reads the window and its child list afresh; outer and children are declared
  // outside because the values of the last attempt are used further down.
  ExpectSoon([&] {
    ExpectEq(WindowText(main), Widen(expected::kFormCaption), "caption");
    GetWindowRect(main, &outer);
    ExpectEq(outer, Rect(expected::kFormBounds), "the main window's outer bounds");
    children = Children(main);
    // Checked ahead of the loop, which indexes children up to kButtons.size().
    ExpectEq(children.size(), kButtons.size(), "number of child windows");
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
      const std::string which = "button " + std::to_string(i + 1);
      ExpectEq(ClassName(children[i]), L"Button", which + ": class");
      ExpectEq(WindowText(children[i]), Widen(kButtons[i].Caption), which + ": caption");
      ExpectEq(ClientBounds(children[i]), Scaled(Rect(kButtons[i].Bounds), textHeight),
               which + ": bounds");
    }
  });
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    Log("button " + std::to_string(i + 1) + " " + Describe(Widen(kButtons[i].Caption)) + " at " +
        Describe(ClientBounds(children[i])));
  }

  // Focus starts on the first button; Tab goes round in the tab order.
  WaitUntil([&] { return ForegroundWindow() == main; }, 3s, "the main window to be active");
  WaitUntil([&] { return FocusOf(main) == children[0]; }, 3s, "the focus on the first button");
  // Indexes that should hold the focus after each Tab, starting from 0: to 1, to 2, then round to
  // 0. Waiting after each key keeps the next Tab from being sent before the focus has moved.
  for (const std::size_t next : {1u, 2u, 0u}) {
    PressKey(VK_TAB);
    WaitUntil([&] { return FocusOf(main) == children[next]; }, 3s,
              "Tab to move the focus to button " + std::to_string(next + 1));
  }
  Log("Tab: button 1, 2, 3, 1");

  if (!o.Icon.empty()) {
    const TIconImage expected = ReadIconFile(o.Icon);
    // Wine hands the icon to the X server on its own time.
    ExpectSoon([&] {
      bool found = false;
      std::string sizes;
      for (const TIconImage& image : X11Icons(main)) {
        found = found || image == expected;
        sizes += " " + std::to_string(image.Width) + "x" + std::to_string(image.Height);
      }
      Expect(found, "the window's icon images (" + sizes + " ) do not include " + o.Icon);
    });
    Log("icon: _NET_WM_ICON holds the 32x32 image of " + o.Icon);
  }
  if (!o.Shots.empty()) SaveScreenshot(outer, o.Shots + "/main-" + std::to_string(o.Ppi) + ".png");

  CloseMainWindow(run, main);
}

}  // namespace e2e
