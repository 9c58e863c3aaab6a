/*
 * Connects a button on the form to its native counterpart. A native click arrives at NativeClick,
 * which calls Click under CallGuarded, and Click runs OnClick if one is set. FNative is null until
 * the form calls CreateNative.
 */
#include "classlib/ui/button.h"

#include <array>

#include "classlib/core/form_reader.h"
#include "classlib/core/native_guard.h"
#include "classlib/core/property_table.h"
#include "classlib/platform.h"

namespace classlib {

const TClassInfo TButton::StaticClass{"TButton", &TControl::StaticClass, &CreateComponent<TButton>};

TButton::TButton(TComponent* owner) : TControl(owner) {}

TButton::~TButton() = default;

void TButton::Click() {
  if (OnClick) OnClick(this);
}

void TButton::ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) {
  static constexpr std::array<TPropertySetter<TButton>, 1> kProperties{{
      {"OnClick", [](TButton& b, const TPropertyValue& v,
                     TReader& r) { b.OnClick = r.FindMethod(v.AsString()); }},
  }};
  // The button's own table is tried first; a name it lacks goes on to TControl.
  if (!SetProperty<TButton>(kProperties, *this, name, value, reader)) {
    TControl::ReadProperty(name, value, reader);
  }
}

void TButton::CreateNative(TNativeForm& form) {
  FNative = form.CreateButton({Name(), Caption(), BoundsRect()},
                              TNativeEvent::Bind<&TButton::NativeClick>(this));
}

void TButton::SetBoundsRect(const TRect& bounds) {
  TControl::SetBoundsRect(bounds);
  // Before CreateNative only the stored bounds change, and CreateNative then passes them on.
  if (FNative) FNative->SetBounds(bounds);
}

void TButton::NativeClick() noexcept {
  CallGuarded([this] { Click(); });
}

}  // namespace classlib
