// A damaged description: one error box with the reader's message, and the end.
#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"

using namespace e2e;

void BuildScript(TScript& s) {
  const std::string text =
      "Error reading Form1.Button1.OnClick: method Button9Click not found in TForm1.";
  ExpectBox(s, TBoxKind::Error, text, "");
  s.Do("no window but the box", [&s] {
    s.CheckEqual(static_cast<int>(VisibleToplevels().size()), 1, "windows on the screen");
  });
  EndByDismissing(s, text, TDismiss::Escape);
}
