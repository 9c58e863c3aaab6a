// For a variant whose description makes Button1 a TThrowingButton: its click raises.

#include "classlib/core/class_registry.h"
#include "classlib/core/exceptions.h"
#include "classlib/ui/application.h"
#include "classlib/ui/button.h"
#include "tests/support/expected_program.h"

namespace {

class TThrowingButton : public classlib::TButton {
 public:
  static const classlib::TClassInfo StaticClass;
  using TButton::TButton;
  const classlib::TClassInfo& ClassInfo() const override { return StaticClass; }

  void Click() override {
    throw classlib::Exception(std::string(callforms::expected::kClickFailure));
  }
};

const classlib::TClassInfo TThrowingButton::StaticClass{
    "TThrowingButton", &classlib::TButton::StaticClass,
    &classlib::CreateComponent<TThrowingButton>};

// The description names the class, so it is registered before the form is read.
[[maybe_unused]] const bool installed = (
    classlib::InitProc = [] { classlib::RegisterClass(TThrowingButton::StaticClass); }, true);

}  // namespace
