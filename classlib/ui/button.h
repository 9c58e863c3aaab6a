#pragma once

#include <memory>

#include "classlib/platform.h"
#include "classlib/ui/control.h"

namespace classlib {

class TButton : public TControl {
 public:
  static const TClassInfo StaticClass;
  using TControl::TControl;
  const TClassInfo& ClassInfo() const override { return StaticClass; }

  TNotifyEvent OnClick;
  int TabOrder() const { return FTabOrder; }

  // What a click does: calls OnClick with this button as Sender.
  virtual void Click();

  void ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) override;

  // Gives the button its native control on the form's window.
  void CreateNative(TNativeForm& form);

 private:
  // From the backend: a click, with every exception reported here.
  void NativeClick() noexcept;

  int FTabOrder = 0;
  std::unique_ptr<TNativeControl> FNative;
};

}  // namespace classlib
