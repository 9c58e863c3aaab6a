/*
 * Reads the properties common to controls from a form description. Each table entry converts one
 * value and stores it in the control; names not in the table go on to TComponent.
 */
#include "classlib/ui/control.h"

#include <array>

#include "classlib/core/property_table.h"
#include "classlib/ui/layout_limits.h"

namespace classlib {

const TClassInfo TControl::StaticClass{"TControl", &TComponent::StaticClass};

void TControl::ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) {
  // The design bounds are read; the current ones start equal to them.
  static constexpr std::array<TPropertySetter<TControl>, 6> kProperties{{
      {"Left",
       [](TControl& c, const TPropertyValue& v, TReader&) {
         // Both start equal, but later scaling replaces only FBounds. The form scales from the
         // design bounds each time, so rounding does not build up over several density changes.
         c.FBounds.Left = c.FDesignBounds.Left = ReadInteger(v, -kMaxPosition, kMaxPosition);
       }},
      {"Top",
       [](TControl& c, const TPropertyValue& v, TReader&) {
         c.FBounds.Top = c.FDesignBounds.Top = ReadInteger(v, -kMaxPosition, kMaxPosition);
       }},
      {"Width",
       [](TControl& c, const TPropertyValue& v, TReader&) {
         // Sizes start at 0, whereas positions may be negative.
         c.FBounds.Width = c.FDesignBounds.Width = ReadInteger(v, 0, kMaxExtent);
       }},
      {"Height",
       [](TControl& c, const TPropertyValue& v, TReader&) {
         c.FBounds.Height = c.FDesignBounds.Height = ReadInteger(v, 0, kMaxExtent);
       }},
      {"Caption",
       [](TControl& c, const TPropertyValue& v, TReader&) { c.FCaption = v.AsString(); }},
      {"TabOrder",
       [](TControl& c, const TPropertyValue& v, TReader&) { c.FTabOrder = v.AsInteger(); }},
  }};
  if (!SetProperty<TControl>(kProperties, *this, name, value, reader)) {
    TComponent::ReadProperty(name, value, reader);
  }
}

}  // namespace classlib
