// A click handler that throws: the error is reported, the window stays, and the next
// click works.
#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"

using namespace e2e;

void BuildScript(TScript& s) {
  const std::string form = "Form1";
  WaitForForm(s, form);
  ClickButton(s, form, "Bez szablonow");
  ExpectBox(s, TBoxKind::Error, "Click failed.", form);
  Dismiss(s, "Click failed.", TDismiss::Click);
  s.Do("the window stays", [&s, form] { s.Check(FindForm(form) != nullptr, "the window"); });
  ClickButton(s, form, "Z szablonami");
  for (const char* v : {"10", "11", "12"}) {
    ExpectBox(s, TBoxKind::Plain, v, form);
    Dismiss(s, v, TDismiss::Click);
  }
  CloseFormAndEnd(s, form);
}
