#include "classlib/ui/button.h"

#include "classlib/core/form_reader.h"
#include "classlib/core/property_value.h"
#include "classlib/ui/application.h"

namespace classlib {

const TClassInfo TButton::StaticClass{"TButton", &TControl::StaticClass, &CreateComponent<TButton>};

void TButton::Click() {
  if (OnClick) OnClick(this);
}

void TButton::ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) {
  if (name == "TabOrder") {
    FTabOrder = value.AsInteger();
  } else if (name == "OnClick") {
    OnClick = reader.FindMethod(value.AsString());
  } else {
    TControl::ReadProperty(name, value, reader);
  }
}

void TButton::CreateNative(TNativeForm& form) {
  FNative = form.CreateButton({Name(), Caption(), BoundsRect(), FTabOrder},
                              TNativeEvent::Bind<&TButton::NativeClick>(this));
}

void TButton::NativeClick() noexcept {
  DispatchGuarded([this] { Click(); });
}

}  // namespace classlib
