/*
 * Checks what becomes of an exception that leaves a click handler: the click ends in one error box
 * titled callforms, whichever of three types was thrown. The second test calls CallGuarded
 * directly, without an application, and expects false for a body that throws, even when the
 * reporter throws as well.
 */
#include <stdexcept>

#include "classlib/core/native_guard.h"
#include "tests/support/program_fixture.h"

namespace callforms {
namespace {

using classlib::Application;
using classlib::TMsgKind;
using classlib::testing::Fake;
using classlib::testing::TBox;

class ClickException : public classlib::testing::ProgramTest {};

struct TThrower {
  void Runtime(classlib::TObject*) { throw std::runtime_error("not ours"); }
  void Logic(classlib::TObject*) { throw std::logic_error("Stop!"); }
  void Number(classlib::TObject*) { throw 42; }
};

// The text a handler's std::exception shows is its what(), completed like ours.
TEST_F(ClickException, ShowsTheExactTextInAnErrorBox) {
  Application->CreateForm(Form1);
  // The bound handlers keep this object's address, so it has to outlive the clicks.
  TThrower thrower;
  // The first text gains a full stop, while Stop! already ends its sentence and stays as it is.
  const struct {
    const char* What;
    classlib::TNotifyEvent Handler;
    const char* Text;
  } cases[] = {
      {"std::runtime_error", classlib::TNotifyEvent::Bind<&TThrower::Runtime>(&thrower),
       "not ours."},
      {"std::logic_error", classlib::TNotifyEvent::Bind<&TThrower::Logic>(&thrower), "Stop!"},
      {"an int", classlib::TNotifyEvent::Bind<&TThrower::Number>(&thrower), ""},
  };
  for (const auto& c : cases) {
    Fake().Boxes.clear();
    Form1->Button1->OnClick = c.Handler;
    Fake().Click("Button1");
    EXPECT_EQ(Fake().Boxes, (std::vector<TBox>{{TMsgKind::Error, "callforms", c.Text}})) << c.What;
  }
}

TEST(NativeGuard, SaysWhetherTheBodyThrewAndDropsAFailingReport) {
  EXPECT_TRUE(classlib::CallGuarded([] {}));
  EXPECT_FALSE(classlib::CallGuarded([] { throw 1; }));  // no application: dropped

  // The reporter is global; it is put back below so that later tests do not get the throwing one.
  const auto saved = classlib::NativeExceptionReporter;
  classlib::NativeExceptionReporter = [](std::exception_ptr) { throw 2; };
  EXPECT_FALSE(classlib::CallGuarded([] { throw 1; }));
  classlib::NativeExceptionReporter = saved;
}

}  // namespace
}  // namespace callforms
