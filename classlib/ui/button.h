#pragma once

#include <memory>

#include "classlib/ui/control.h"

namespace classlib {

class TNativeControl;

class TButton : public TControl {
 public:
  static const TClassInfo StaticClass;
  explicit TButton(TComponent* owner);
  ~TButton() override;
  const TClassInfo& ClassInfo() const override { return StaticClass; }

  TNotifyEvent OnClick;

  // What a click does: calls OnClick with this button as Sender.
  virtual void Click();

  void ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) override;
  void CreateNative(TNativeForm& form) override;
  // Moves the native control too, once it is made.
  void SetBoundsRect(const TRect& bounds) override;

 private:
  // From the backend: a click, with every exception reported here.
  void NativeClick() noexcept;

  std::unique_ptr<TNativeControl> FNative;
};

}  // namespace classlib
