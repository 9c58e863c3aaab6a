// Under a window manager: the frame goes to the description's place and the outer
// rectangle, frame included, is the description's size; the boxes keep their caption
// and owner. Its screenshots are the README's.
#include <gtk/gtk.h>

#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"
#include "tests/e2e/gtk/driver/x_input.h"

using namespace e2e;

void BuildScript(TScript& s) {
  const std::string form = "Form1";
  WaitForForm(s, form);
  // The frame comes a little after the window; its size is taken off then.
  s.WaitUntil("the frame around the window", [form] { return x::Managed(FindForm(form)); });
  s.WaitUntil("the outer rectangle", [form] {
    return x::OuterRect(FindForm(form)) == TRect{192, 125, 870, 640};
  });
  s.Pause(200);
  s.Do("screenshot", [form] { SaveScreenUnder(FindForm(form), "gtk-main.png"); });

  ClickButton(s, form, "Bez szablonow");
  ExpectBox(s, TBoxKind::Plain, "1", form);
  s.Pause(200);
  s.Do("screenshot", [form] { SaveScreenUnder(FindForm(form), "gtk-box.png"); });
  for (int v = 1; v <= 9; ++v) Dismiss(s, std::to_string(v), TDismiss::CloseBox);
  CloseFormAndEnd(s, form);
}
