// A variant that fails before its window shows (E2E_VARIANT names it): one error box
// with its text, no window, and the program ends once the box is dismissed.
#include "start_failures.h"
#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"

using namespace e2e;

void BuildScript(TScript& s) {
  const auto* failure = callforms::expected::FindStartFailure(E2E_VARIANT);
  s.Check(failure != nullptr, "a failure expected of " E2E_VARIANT);
  if (failure == nullptr) return CloseFormAndEnd(s, kForm);
  const TBoxText text(std::string(failure->Text), failure->WholeText);
  ExpectBox(s, TBoxKind::Error, text, "");
  s.Do("no window but the box", [&s] {
    s.CheckEqual(static_cast<int>(VisibleToplevels().size()), 1, "windows on the screen");
    if (GtkWidget* box = OnlyBox()) SaveWindow(box, "gtk-error-box.png");
  });
  EndByDismissing(s, text, DismissalOf(*failure));
}
