#include "classlib/ui/control.h"

#include "classlib/core/property_value.h"

namespace classlib {

const TClassInfo TControl::StaticClass{"TControl", &TComponent::StaticClass};

void TControl::ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) {
  if (name == "Left") {
    FBounds.Left = value.AsInteger();
  } else if (name == "Top") {
    FBounds.Top = value.AsInteger();
  } else if (name == "Width") {
    FBounds.Width = value.AsInteger();
  } else if (name == "Height") {
    FBounds.Height = value.AsInteger();
  } else if (name == "Caption") {
    FCaption = value.AsString();
  } else {
    TComponent::ReadProperty(name, value, reader);
  }
}

}  // namespace classlib
