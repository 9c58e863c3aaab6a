// Without TFORM1: one error box naming the form, no window, and the program ends.
#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"

using namespace e2e;

void BuildScript(TScript& s) {
  const std::string text = "Resource TForm1 not found.";
  ExpectBox(s, TBoxKind::Error, text, "");
  s.Do("no window but the box", [&s] {
    s.CheckEqual(static_cast<int>(VisibleToplevels().size()), 1, "windows on the screen");
    if (GtkWidget* box = OnlyBox()) SaveWindow(box, "gtk-error-box.png");
  });
  EndByDismissing(s, text, TDismiss::Enter);
}
