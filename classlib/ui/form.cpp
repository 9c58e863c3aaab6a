#include "classlib/ui/form.h"

#include <algorithm>
#include <vector>

#include "classlib/core/exceptions.h"
#include "classlib/core/form_reader.h"
#include "classlib/core/property_value.h"
#include "classlib/ui/application.h"
#include "classlib/ui/button.h"
#include "classlib/ui/scaling.h"

namespace classlib {

namespace {

struct TNamedValue {
  std::string_view Name;
  int Value;
};

// An identifier from the table, or a plain integer.
int ReadEnum(const TPropertyValue& value, std::initializer_list<TNamedValue> names) {
  if (const auto* number = std::get_if<std::int32_t>(&value.Value)) return *number;
  const String& name = value.AsString();
  for (const TNamedValue& n : names) {
    if (n.Name == name) return n.Value;
  }
  throw EReadError("unknown value " + name);
}

TFontStyles ReadStyles(const TPropertyValue& value) {
  TFontStyles styles = 0;
  for (const String& name : value.AsSet()) {
    styles |=
        static_cast<TFontStyles>(ReadEnum(TPropertyValue{name}, {{"fsBold", fsBold},
                                                                 {"fsItalic", fsItalic},
                                                                 {"fsUnderline", fsUnderline},
                                                                 {"fsStrikeOut", fsStrikeOut}}));
  }
  return styles;
}

String UpperCase(std::string_view s) {
  String upper(s);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

const TClassInfo TCustomForm::StaticClass{"TCustomForm", &TControl::StaticClass};
const TClassInfo TForm::StaticClass{"TForm", &TCustomForm::StaticClass};

TCustomForm::TCustomForm(TComponent* owner) : TControl(owner) {}

// The buttons' native controls go before the window that holds them.
TCustomForm::~TCustomForm() { DestroyComponents(); }

void TCustomForm::ReadDescription() {
  const std::string_view className = ClassName();
  const auto text = Platform().FindResource(UpperCase(className));
  if (!text) throw EResNotFound("Resource " + String(className) + " not found");
  TReader::Read(*text, *this);
}

void TCustomForm::ReadProperty(std::string_view name, const TPropertyValue& value,
                               TReader& reader) {
  if (name == "Color") {
    FColor =
        static_cast<TColor>(ReadEnum(value, {{"clBtnFace", static_cast<int>(clBtnFace)},
                                             {"clWindowText", static_cast<int>(clWindowText)}}));
  } else if (name == "Font.Charset") {
    FFont.Charset =
        ReadEnum(value, {{"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"ANSI_CHARSET", ANSI_CHARSET}});
  } else if (name == "Font.Color") {
    FFont.Color =
        static_cast<TColor>(ReadEnum(value, {{"clBtnFace", static_cast<int>(clBtnFace)},
                                             {"clWindowText", static_cast<int>(clWindowText)}}));
  } else if (name == "Font.Height") {
    FFont.Height = value.AsInteger();
  } else if (name == "Font.Name") {
    FFont.Name = value.AsString();
  } else if (name == "Font.Style") {
    FFont.Style = ReadStyles(value);
  } else if (name == "OldCreateOrder") {
    FOldCreateOrder = value.AsBoolean();
  } else if (name == "PixelsPerInch") {
    FPixelsPerInch = value.AsInteger();
    if (FPixelsPerInch <= 0) throw EReadError("expected a positive density");
  } else if (name == "TextHeight") {
    FTextHeight = value.AsInteger();
    if (FTextHeight <= 0) throw EReadError("expected a positive height");
  } else {
    TControl::ReadProperty(name, value, reader);
  }
}

void TCustomForm::Loaded() {
  TPlatform& platform = Platform();
  FFont.Height = ScaleFontHeight(FFont.Height, platform.ScreenPixelsPerInch(), FPixelsPerInch);
  const int textHeight = platform.TextHeight(FFont);

  std::vector<TButton*> buttons;
  for (const auto& component : Components()) {
    if (auto* button = dynamic_cast<TButton*>(component.get())) buttons.push_back(button);
  }
  for (TButton* button : buttons) {
    button->SetBoundsRect(ScaleBounds(button->BoundsRect(), textHeight, FTextHeight));
  }
  FTextHeight = textHeight;

  FNative = platform.CreateForm({Name(), Caption(), BoundsRect(), FColor, FFont},
                                TNativeEvent::Bind<&TCustomForm::NativeClose>(this));
  std::stable_sort(buttons.begin(), buttons.end(), [](const TButton* a, const TButton* b) {
    return a->TabOrder() < b->TabOrder();
  });
  for (TButton* button : buttons) button->CreateNative(*FNative);
}

void TCustomForm::Show() {
  if (FNative) FNative->Show();
  FVisible = true;
}

void TCustomForm::Close() {
  if (FNative) FNative->Hide();
  FVisible = false;
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

void TCustomForm::NativeClose() noexcept {
  DispatchGuarded([this] { Close(); });
}

}  // namespace classlib
