/*
 * Checks the Application around its forms: destruction, a run with no main form, the title, and a
 * button class supplied by the registry. Each test gets a live program from ProgramTest and reads
 * results from the fake platform. The last test registers its own button class before it creates
 * the form, because the description refers to that class by name.
 */
#include "classlib/core/class_registry.h"
#include "tests/support/program_fixture.h"

namespace callforms {
namespace {

using classlib::Application;
using classlib::testing::Fake;

class Application_ : public classlib::testing::ProgramTest {};

TEST_F(Application_, DestroysItsFormsAndTheirButtonsWithItself) {
  Application->CreateForm(Form1);
  // Kept past the reset, since the Alive flags are read once the program is gone.
  const auto window = Fake().Forms.at(0);
  Program.reset();
  EXPECT_FALSE(window->Alive);
  for (const auto& button : window->Buttons) EXPECT_FALSE(button->Alive) << button->Params.Name;
}

TEST_F(Application_, RunWithoutAMainFormReturnsAtOnce) {
  Application->Run();
  EXPECT_EQ(Fake().LoopRuns, 0);
}

TEST_F(Application_, TitleIsTheDefaultUntilSet) {
  Fake().Executable = "C:\\Apps\\DEMO.EXE";
  EXPECT_EQ(Application->Title(), "Demo");
  Application->SetTitle("Call forms");
  EXPECT_EQ(Application->Title(), "Call forms");
}

// A button of another class, named by the description and found in the registry.
class TCountingButton : public classlib::TButton {
 public:
  static const classlib::TClassInfo StaticClass;
  using TButton::TButton;
  const classlib::TClassInfo& ClassInfo() const override { return StaticClass; }
  void Click() override {
    ++Clicks;
    TButton::Click();
  }
  int Clicks = 0;
};
const classlib::TClassInfo TCountingButton::StaticClass{
    "TCountingButton", &TButton::StaticClass, &classlib::CreateComponent<TCountingButton>};

TEST_F(Application_, ADescriptionMayNameARegisteredSubclass) {
  classlib::RegisterClass(TCountingButton::StaticClass);
  std::string text = classlib::testing::FormDescription();
  // The 9 covers TButton and its two quotes; only the first match changes, so Button1 alone gets
  // the new class.
  text.replace(text.find("\"TButton\""), 9, "\"TCountingButton\"");
  Fake().Resources["TFORM1"] = text;
  Application->CreateForm(Form1);
  auto* counting = dynamic_cast<TCountingButton*>(Form1->Button1);
  ASSERT_NE(counting, nullptr);
  Fake().Click("Button1");
  EXPECT_EQ(counting->Clicks, 1);
  // Nine boxes mean that the override's call to TButton::Click still ran the form's handler.
  EXPECT_EQ(Fake().Boxes.size(), 9u);
}

}  // namespace
}  // namespace callforms
