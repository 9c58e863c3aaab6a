// Button1's caption is far wider than the button: the label is cut, and neither the
// button nor the window grows past the description's rectangle.
#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"
#include "tests/e2e/gtk/driver/x_input.h"

using namespace e2e;

void BuildScript(TScript& s) {
  WaitForForm(s, kForm);
  s.Expect("the window and its buttons to keep their rectangles", [&s] {
    GtkWidget* form = FindForm(kForm);
    s.CheckEqual(x::OuterRect(form), Rect(callforms::expected::kFormBounds),
                 "the window's outer rectangle");
    const auto buttons = Buttons(form);
    s.CheckEqual(static_cast<int>(buttons.size()), 3, "buttons on the window");
    if (buttons.size() != 3) return;
    // Both are 113 x 25 in the description and scale alike.
    const TRect wide = RectInWindow(buttons[0]);
    const TRect plain = RectInWindow(buttons[1]);
    s.Check(wide.Width == plain.Width && wide.Height == plain.Height,
            "Button1 is as large as Button2");
  });
  CloseFormAndEnd(s, kForm);
}
