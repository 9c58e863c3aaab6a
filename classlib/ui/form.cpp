#include "classlib/ui/form.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "classlib/core/exceptions.h"
#include "classlib/core/form_reader.h"
#include "classlib/core/native_guard.h"
#include "classlib/core/place_name.h"
#include "classlib/core/property_table.h"
#include "classlib/platform.h"
#include "classlib/ui/application.h"
#include "classlib/ui/layout_limits.h"
#include "classlib/ui/scaling.h"

namespace classlib {

namespace {

constexpr std::array<TNamedValue, 2> kColors{{
    {"clBtnFace", static_cast<int>(clBtnFace)},
    {"clWindowText", static_cast<int>(clWindowText)},
}};
constexpr std::array<TNamedValue, 2> kCharsets{{
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"ANSI_CHARSET", ANSI_CHARSET},
}};
constexpr std::array<TNamedValue, 4> kFontStyles{{
    {"fsBold", fsBold},
    {"fsItalic", fsItalic},
    {"fsUnderline", fsUnderline},
    {"fsStrikeOut", fsStrikeOut},
}};

// A name from the table, an RGB value or a system colour of Win32's table.
TColor ReadColor(const TPropertyValue& value) {
  const std::int32_t number = ReadNamedValue(value, kColors);
  const auto color = static_cast<TColor>(number);
  if (IsSystemColor(color) && !SystemColorOf(color)) {
    throw EReadError(IntToStr(number) + " is not a colour (Win32 has no system colour " +
                     IntToStr(static_cast<std::int32_t>(color & ~clSystemColor)) + ")");
  }
  return color;
}

TFontStyles ReadStyles(const TPropertyValue& value) {
  TFontStyles styles = 0;
  for (const String& name : value.AsSet()) {
    styles |= static_cast<TFontStyles>(ReadNamedValue(TPropertyValue{name}, kFontStyles));
  }
  return styles;
}

// A name from the table or a Win32 charset byte.
int ReadCharset(const TPropertyValue& value) {
  return CheckRange(ReadNamedValue(value, kCharsets), 0, kMaxCharset);
}

// The owner's components that are controls, in the order they were made.
std::vector<TControl*> Controls(const TComponent& owner) {
  std::vector<TControl*> controls;
  for (const auto& component : owner.Components()) {
    if (auto* control = dynamic_cast<TControl*>(component.get())) controls.push_back(control);
  }
  return controls;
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

// The controls' native counterparts go before the window that holds them.
TCustomForm::~TCustomForm() { DestroyComponents(); }

void TCustomForm::ReadDescription() {
  const std::string_view className = ClassName();
  const auto text = Platform().FindResource(UpperCase(className));
  if (!text) throw EResNotFound("Resource " + String(className) + " not found");
  TReader::Read(*text, *this);
}

void TCustomForm::ReadProperty(std::string_view name, const TPropertyValue& value,
                               TReader& reader) {
  using F = TCustomForm;
  using V = const TPropertyValue&;
  static constexpr std::array<TPropertySetter<F>, 9> kProperties{{
      {"Color", [](F& f, V v, TReader&) { f.FColor = ReadColor(v); }},
      {"Font.Charset", [](F& f, V v, TReader&) { f.FDesignFont.Charset = ReadCharset(v); }},
      {"Font.Color", [](F& f, V v, TReader&) { f.FDesignFont.Color = ReadColor(v); }},
      {"Font.Height",
       [](F& f, V v, TReader&) {
         f.FDesignFont.Height = ReadInteger(v, -kMaxFontHeight, kMaxFontHeight);
       }},
      {"Font.Name", [](F& f, V v, TReader&) { f.FDesignFont.Name = v.AsString(); }},
      {"Font.Style", [](F& f, V v, TReader&) { f.FDesignFont.Style = ReadStyles(v); }},
      // Children are always made in the description's order; the flag is only checked.
      {"OldCreateOrder", [](F&, V v, TReader&) { v.AsBoolean(); }},
      {"PixelsPerInch",
       [](F& f, V v, TReader&) { f.FDesignPixelsPerInch = ReadInteger(v, 1, kMaxPixelsPerInch); }},
      {"TextHeight",
       [](F& f, V v, TReader&) { f.FDesignTextHeight = ReadInteger(v, 1, kMaxTextHeight); }},
  }};
  if (!SetProperty<F>(kProperties, *this, name, value, reader)) {
    TControl::ReadProperty(name, value, reader);
  }
}

// Everything is computed and checked before anything changes: a density that takes the
// layout past the limits leaves the form as it was.
void TCustomForm::ScaleTo(int screenPpi) {
  const TFontParams font = ScaleFont(FDesignFont, screenPpi, FDesignPixelsPerInch);
  try {
    CheckScaledFontHeight(font.Height);
  } catch (const EReadError& e) {
    throw EReadError::At(PlaceName(PlaceName(Name()), "Font.Height"), {e.Message()});
  }
  const int textHeight = Platform().TextHeight(font);
  std::vector<std::pair<TControl*, TRect>> layout;
  for (TControl* control : Controls(*this)) {
    const TRect scaled = ScaleBounds(control->DesignBoundsRect(), textHeight, FDesignTextHeight);
    try {
      CheckBounds(scaled);
    } catch (const EReadError& e) {
      throw EReadError::At(PlaceName(PlaceName(Name()), control->Name()), {e.Message()});
    }
    layout.emplace_back(control, scaled);
  }
  FPixelsPerInch = screenPpi;
  FFont = font;
  FTextHeight = textHeight;
  for (const auto& [control, bounds] : layout) control->SetBoundsRect(bounds);
}

void TCustomForm::Loaded() {
  TPlatform& platform = Platform();
  ScaleTo(platform.ScreenPixelsPerInch(BoundsRect()));
  FNative =
      platform.CreateForm({Name(), Caption(), BoundsRect(), FColor, FFont},
                          TNativeEvent::Bind<&TCustomForm::NativeClose>(this),
                          TNativeDensityEvent::Bind<&TCustomForm::NativeDensityChanged>(this));

  // In TabOrder, those of equal order as made. An insertion sort: a form has a handful of
  // controls, and std::stable_sort would bring its merge machinery into the program.
  std::vector<TControl*> controls = Controls(*this);
  const auto before = [](const TControl* a, const TControl* b) {
    return a->TabOrder() < b->TabOrder();
  };
  for (auto next = controls.begin(); next != controls.end(); ++next) {
    std::rotate(std::upper_bound(controls.begin(), next, *next, before), next, next + 1);
  }
  for (TControl* control : controls) control->CreateNative(*FNative);
}

// The backend has already given the window the system's new outer rectangle.
void TCustomForm::NativeDensityChanged(int pixelsPerInch) noexcept {
  CallGuarded([this, pixelsPerInch] {
    ScaleTo(pixelsPerInch);
    if (FNative) FNative->SetFont(FFont);
  });
}

void TCustomForm::Show() {
  if (FNative) FNative->Show();
}

void TCustomForm::Close() {
  if (FNative) FNative->Hide();
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

void TCustomForm::NativeClose() noexcept {
  CallGuarded([this] { Close(); });
}

}  // namespace classlib
