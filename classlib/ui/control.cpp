#include "classlib/ui/control.h"

#include <array>

#include "classlib/core/property_table.h"

namespace classlib {

const TClassInfo TControl::StaticClass{"TControl", &TComponent::StaticClass};

void TControl::ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) {
  // The design bounds are read; the current ones start equal to them.
  static constexpr std::array<TPropertySetter<TControl>, 6> kProperties{{
      {"Left", [](TControl& c, const TPropertyValue& v,
                  TReader&) { c.FBounds.Left = c.FDesignBounds.Left = v.AsInteger(); }},
      {"Top", [](TControl& c, const TPropertyValue& v,
                 TReader&) { c.FBounds.Top = c.FDesignBounds.Top = v.AsInteger(); }},
      {"Width", [](TControl& c, const TPropertyValue& v,
                   TReader&) { c.FBounds.Width = c.FDesignBounds.Width = v.AsInteger(); }},
      {"Height", [](TControl& c, const TPropertyValue& v,
                    TReader&) { c.FBounds.Height = c.FDesignBounds.Height = v.AsInteger(); }},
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
