#pragma once

// Steps that the scripts share: finding the form, clicking its buttons, and checking
// and dismissing boxes as a user would.

#include <string>

#include "tests/e2e/gtk/driver/script.h"

namespace e2e {

// Every test program is built as "callforms", so the default title is this.
inline const std::string kTitle = "callforms";

enum class TDismiss { Click, Enter, Escape, CloseBox };
const char* Name(TDismiss how);

void WaitForForm(TScript& s, const std::string& title);
void ClickButton(TScript& s, const std::string& form, const std::string& caption);
void PressKeyIn(TScript& s, const std::string& form, unsigned keysym);

enum class TBoxKind { Plain, Error };
// Waits for the one box that shows `text`, checks it is a proper box of its kind (its
// caption, icon, one OK button, modal, owned by `owner` when given, centred on the
// screen), then dismisses it and waits until it is gone.
void ExpectBox(TScript& s, TBoxKind kind, const std::string& text, const std::string& owner);
void WaitForBox(TScript& s, const std::string& text);
void Dismiss(TScript& s, const std::string& text, TDismiss how);
// The last step of a program that ends once its one box is dismissed.
void EndByDismissing(TScript& s, const std::string& text, TDismiss how);

// The form's window closed as a user does it; the program must end with no box.
void CloseFormAndEnd(TScript& s, const std::string& form);

int EnvInt(const char* name, int fallback);

}  // namespace e2e
