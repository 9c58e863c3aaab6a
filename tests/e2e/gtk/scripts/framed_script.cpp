// Under a window manager: the frame goes to the description's place and the outer
// rectangle, frame included, is the description's size; on a screen too small for it
// (in the screen's pixels, GDK_SCALE times the description's) the window manager's
// fitting stands and the window stays on the screen. The boxes keep their caption and
// owner. Its screenshots are the README's.
#include <gtk/gtk.h>

#include <cstdio>
#include <sstream>

#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"
#include "tests/e2e/gtk/driver/x_input.h"

using namespace e2e;
namespace expected = callforms::expected;

namespace {

TRect Times(const TRect& r, int scale) {
  return {r.Left * scale, r.Top * scale, r.Width * scale, r.Height * scale};
}

bool Inside(const TRect& r, const TPoint& screen) {
  return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= screen.X && r.Top + r.Height <= screen.Y;
}

void CheckOuterRect(TScript& s) {
  GtkWidget* form = FindForm(kForm);
  const TRect asked = Times(Rect(expected::kFormBounds), gtk_widget_get_scale_factor(form));
  const TPoint screen = x::ScreenSize();
  const TRect outer = x::OuterRect(form);
  if (Inside(asked, screen)) {
    s.CheckEqual(outer, asked, "the outer rectangle");
  } else {
    std::ostringstream seen;
    seen << "the window lies on the screen, at " << outer;
    s.Check(Inside(outer, screen), seen.str());
  }
}

void ReportOuterRect() {
  GtkWidget* form = FindForm(kForm);
  const TPoint screen = x::ScreenSize();
  const TRect outer = x::OuterRect(form);
  std::printf("screen %dx%d at scale %d: the window's outer rectangle is (%d,%d) %dx%d\n", screen.X,
              screen.Y, gtk_widget_get_scale_factor(form), outer.Left, outer.Top, outer.Width,
              outer.Height);
}

}  // namespace

void BuildScript(TScript& s) {
  const auto& first = expected::kButtons[0];
  // Drawn after it was mapped: the frame's size has been taken off by then.
  WaitForForm(s, kForm);
  s.WaitUntil("the frame around the window", [] { return x::Managed(FindForm(kForm)); });
  s.Do("ask the window manager", [] { x::AskWindowManager(); });
  s.WaitUntil("the window manager's answer", [] { return x::WindowManagerAnswered(); });
  s.Expect("the outer rectangle", [&s] { CheckOuterRect(s); });
  s.Do("report the outer rectangle", [] { ReportOuterRect(); });
  s.Pause(200);
  s.Do("screenshot", [] { SaveScreenUnder(FindForm(kForm), "gtk-main.png"); });

  ClickButton(s, kForm, std::string(first.Caption));
  ExpectBox(s, TBoxKind::Plain, std::to_string(first.First), kForm);
  s.Pause(200);
  s.Do("screenshot", [] { SaveScreenUnder(FindForm(kForm), "gtk-box.png"); });
  for (const std::string& v : expected::Shown(first)) Dismiss(s, v, TDismissal::CloseBox);
  CloseFormAndEnd(s, kForm);
}
