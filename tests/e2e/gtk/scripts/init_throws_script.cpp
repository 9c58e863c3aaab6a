// The initialisation hook throws a non-Exception: one error box with no text.
#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"

using namespace e2e;

void BuildScript(TScript& s) {
  ExpectBox(s, TBoxKind::Error, "", "");
  s.Do("no window but the box", [&s] {
    s.CheckEqual(static_cast<int>(VisibleToplevels().size()), 1, "windows on the screen");
  });
  EndByDismissing(s, "", TDismiss::CloseBox);
}
