// A click handler that throws: the error is reported, the window stays, and the next
// click works.
#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"

using namespace e2e;
namespace expected = callforms::expected;

void BuildScript(TScript& s) {
  const std::string failed(expected::kClickFailureText);
  WaitForForm(s, kForm);
  ClickButton(s, kForm, std::string(expected::kButtons[0].Caption));
  ExpectBox(s, TBoxKind::Error, failed, kForm);
  Dismiss(s, failed, TDismissal::OkButton);
  s.Do("the window stays", [&s] { s.Check(FindForm(kForm) != nullptr, "the window"); });
  ClickButton(s, kForm, std::string(expected::kButtons[1].Caption));
  for (const std::string& v : expected::Shown(expected::kButtons[1])) {
    ExpectBox(s, TBoxKind::Plain, v, kForm);
    Dismiss(s, v, TDismissal::OkButton);
  }
  CloseFormAndEnd(s, kForm);
}
