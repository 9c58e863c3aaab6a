#pragma once

#include <memory>

#include "classlib/ui/control.h"

namespace classlib {

class TNativeForm;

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

  void ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader) override;
  void Loaded() override;

  // The density the form is laid out for now: the screen's, or the last one reported.
  int CurrentPixelsPerInch() const { return FPixelsPerInch; }
  // A line of the form's font as measured at that density.
  int TextHeight() const { return FTextHeight; }

 private:
  // Lays the controls out for a screen of screenPpi: from the design values alone, so it
  // can run again for another density.
  void ScaleTo(int screenPpi);
  void NativeClose() noexcept;
  void NativeDensityChanged(int pixelsPerInch) noexcept;

  TColor FColor = clBtnFace;
  // As the description gives them, for a screen of FDesignPixelsPerInch on which a line
  // of the font is FDesignTextHeight high.
  TFontParams FDesignFont;
  int FDesignPixelsPerInch = 96;
  int FDesignTextHeight = 13;
  // As laid out for the screen.
  TFontParams FFont;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
  std::unique_ptr<TNativeForm> FNative;
};

class TForm : public TCustomForm {
 public:
  static const TClassInfo StaticClass;
  using TCustomForm::TCustomForm;
  const TClassInfo& ClassInfo() const override { return StaticClass; }
};

}  // namespace classlib
