// The form description reader under libFuzzer: each input is taken as the program's TFORM1
// and a TForm1 is built from it on the fake platform. Every input must either build a form
// or raise EReadError or EResNotFound, and leave the application as the reader promises;
// each EReadError's message must keep the rules the unit tests check.
// Anything else that escapes, a crash, a leak or undefined behaviour is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "classlib/core/exceptions.h"
#include "classlib/core/quote.h"
#include "classlib/ui/application.h"
#include "forms/unit1.h"
#include "tests/support/fake_platform.h"

namespace {

using callforms::Form1;
using classlib::Application;
using classlib::testing::Fake;

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "form_reader_fuzzer: %s\n", what);
  std::abort();
}

// A form that was built: its buttons' clicks reach live handlers.
void ClickEveryButton() {
  for (const auto& window : Fake().Forms) {
    for (const auto& button : window->Buttons) button->OnClick();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fake().Reset();
  Fake().Resources["TFORM1"] = std::string(reinterpret_cast<const char*>(data), size);
  {
    const classlib::TProgram program;
    try {
      Application->CreateForm(Form1);
      Expect(Form1 != nullptr && Application->MainForm() == Form1, "built, but not the main form");
      Expect(Fake().Forms.size() == 1, "built, but not one window");
      ClickEveryButton();
    } catch (const classlib::EReadError& e) {
      // As the unit tests hold the reader's messages: ours in form, short, valid text.
      const std::string& m = e.Message();
      Expect(m.starts_with("Error reading "),
             "a read error's message is not \"Error reading ...\"");
      Expect(m.size() <= 400, "a read error's message is longer than 400 bytes");
      Expect(classlib::IsValidUtf8(m), "a read error's message is not valid UTF-8");
      Expect(Form1 == nullptr, "failed, but Form1 is set");
      Expect(Application->Components().empty(), "failed, but the application owns a form");
    } catch (const classlib::EResNotFound&) {
      Expect(Form1 == nullptr, "not found, but Form1 is set");
    }
  }
  Form1 = nullptr;
  return 0;
}
