#pragma once

#include "classlib/core/component.h"
#include "classlib/core/graphics.h"

namespace classlib {

class TNativeForm;

// A component with a place, a size, a caption and a place in its form's focus order.
class TControl : public TComponent {
 public:
  static const TClassInfo StaticClass;
  using TComponent::TComponent;
  const TClassInfo& ClassInfo() const override { return StaticClass; }

  // Where the control is now; the form sets it when it scales its layout.
  const TRect& BoundsRect() const { return FBounds; }
  virtual void SetBoundsRect(const TRect& bounds) { FBounds = bounds; }
  // Where the description puts it, before any scaling.
  const TRect& DesignBoundsRect() const { return FDesignBounds; }
  const String& Caption() const { return FCaption; }
  int TabOrder() const { return FTabOrder; }

  void ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) override;

  // Gives the control its native counterpart on the form's window, at BoundsRect; a
  // control that has none does nothing.
  virtual void CreateNative(TNativeForm&) {}

 private:
  TRect FBounds;
  TRect FDesignBounds;
  String FCaption;
  int FTabOrder = 0;
};

}  // namespace classlib
