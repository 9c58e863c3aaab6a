#pragma once

#include "classlib/core/string.h"

namespace classlib {

// The simple message box: the text, one OK button, the application's title as caption.
// Returns once the user has dismissed it.
void ShowMessage(const String& text);

}  // namespace classlib
