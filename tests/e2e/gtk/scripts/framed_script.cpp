// Under a window manager: the frame goes to the description's place and the outer
// rectangle, frame included, is the description's size; the boxes keep their caption
// and owner. Its screenshots are the README's.
#include <gtk/gtk.h>

#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"
#include "tests/e2e/gtk/driver/x_input.h"

using namespace e2e;
namespace expected = callforms::expected;

void BuildScript(TScript& s) {
  const auto& first = expected::kButtons[0];
  WaitForForm(s, kForm);
  // The frame comes a little after the window; its size is taken off then.
  s.WaitUntil("the frame around the window", [] { return x::Managed(FindForm(kForm)); });
  s.WaitUntil("the outer rectangle",
              [] { return x::OuterRect(FindForm(kForm)) == Rect(expected::kFormBounds); });
  s.Pause(200);
  s.Do("screenshot", [] { SaveScreenUnder(FindForm(kForm), "gtk-main.png"); });

  ClickButton(s, kForm, std::string(first.Caption));
  ExpectBox(s, TBoxKind::Plain, std::to_string(first.First), kForm);
  s.Pause(200);
  s.Do("screenshot", [] { SaveScreenUnder(FindForm(kForm), "gtk-box.png"); });
  for (const std::string& v : expected::Shown(first)) Dismiss(s, v, TDismissal::CloseBox);
  CloseFormAndEnd(s, kForm);
}
