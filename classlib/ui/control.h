#pragma once

#include "classlib/core/component.h"
#include "classlib/ui/graphics.h"

namespace classlib {

// A component with a place, a size and a caption.
class TControl : public TComponent {
 public:
  static const TClassInfo StaticClass;
  using TComponent::TComponent;
  const TClassInfo& ClassInfo() const override { return StaticClass; }

  const TRect& BoundsRect() const { return FBounds; }
  void SetBoundsRect(const TRect& bounds) { FBounds = bounds; }
  const String& Caption() const { return FCaption; }
  void SetCaption(String caption) { FCaption = std::move(caption); }

  void ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) override;

 private:
  TRect FBounds;
  String FCaption;
};

}  // namespace classlib
