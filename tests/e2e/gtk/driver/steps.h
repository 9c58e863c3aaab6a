#pragma once

// Steps that the scripts share: finding the form, clicking its buttons, and checking
// and dismissing boxes as a user would.

#include <string>

#include "tests/e2e/gtk/driver/script.h"
#include "tests/support/expected_program.h"

namespace e2e {

// Every test program is built as "callforms", so its boxes carry the program's title.
inline const std::string kTitle(callforms::expected::kTitle);
inline const std::string kForm(callforms::expected::kFormName);

using callforms::expected::TDismissal;

// The text a box must show, whole or (Whole false) how it starts.
struct TBoxText {
  TBoxText(std::string text, bool whole = true) : Text(std::move(text)), Whole(whole) {}
  TBoxText(const char* text) : TBoxText(std::string(text)) {}
  std::string Text;
  bool Whole;
  bool Matches(const std::string& shown) const;
  std::string Quoted() const;
};

void WaitForForm(TScript& s, const std::string& title);
void ClickButton(TScript& s, const std::string& form, const std::string& caption);
void PressKeyIn(TScript& s, const std::string& form, unsigned keysym);

enum class TBoxKind { Plain, Error };
// Waits for the one box that shows `text`, checks it is a proper box of its kind (its
// caption, icon, one OK button, modal, owned by `owner` when given, centred on the
// screen), then dismisses it and waits until it is gone.
void ExpectBox(TScript& s, TBoxKind kind, const TBoxText& text, const std::string& owner);
void WaitForBox(TScript& s, const TBoxText& text);
void Dismiss(TScript& s, const TBoxText& text, TDismissal how);
// The last step of a program that ends once its one box is dismissed.
void EndByDismissing(TScript& s, const TBoxText& text, TDismissal how);

// The form's window closed as a user does it; the program must end with no box.
void CloseFormAndEnd(TScript& s, const std::string& form);

int EnvInt(const char* name, int fallback);

}  // namespace e2e
