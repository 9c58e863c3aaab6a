#pragma once

#include <memory>

#include "classlib/platform.h"
#include "classlib/ui/control.h"

namespace classlib {

// A top-level window built from the description resource named after its class.
class TCustomForm : public TControl {
 public:
  static const TClassInfo StaticClass;
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;
  const TClassInfo& ClassInfo() const override { return StaticClass; }

  // Reads the resource named after the class, in capitals, into this form; raises
  // EResNotFound when there is none and EReadError when it cannot be read.
  void ReadDescription();

  void Show();
  // As the user's close: hides the window; closing the main form ends the application.
  void Close();

  TColor Color() const { return FColor; }
  const TFontParams& Font() const { return FFont; }
  int PixelsPerInch() const { return FPixelsPerInch; }
  int TextHeight() const { return FTextHeight; }
  bool Visible() const { return FVisible; }

  void ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) override;
  void Loaded() override;

 private:
  void NativeClose() noexcept;

  TColor FColor = clBtnFace;
  TFontParams FFont;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
  bool FOldCreateOrder = false;
  bool FVisible = false;
  std::unique_ptr<TNativeForm> FNative;
};

class TForm : public TCustomForm {
 public:
  static const TClassInfo StaticClass;
  using TCustomForm::TCustomForm;
  const TClassInfo& ClassInfo() const override { return StaticClass; }
};

}  // namespace classlib
