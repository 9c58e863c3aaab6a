#pragma once

#include <gtk/gtk.h>

#include <string>

#include "classlib/platform.h"

namespace classlib::gtk {

// A modal box with the text and one OK button, centred on the screen and transient for
// the owner (when there is one) so that no other window of the program takes input;
// returns once it is dismissed: OK, Enter, Esc or the close box.
void RunMessageBox(GtkWindow* owner, TMsgKind kind, const std::string& caption,
                   const std::string& text);

// Builds and measures a plain box that is never shown, so that the first real one
// finds its font and styles loaded, as every later box does.
void PrepareMessageBox();

}  // namespace classlib::gtk
