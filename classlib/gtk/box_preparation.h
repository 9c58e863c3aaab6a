#pragma once

#include <gtk/gtk.h>

namespace classlib::gtk {

// Once the window has drawn its first frame and the loop has nothing else to do,
// prepares a message box (PrepareMessageBox), so that the user's first click costs what
// every later one does, without delaying that first frame.
void PrepareBoxAfterFirstFrame(GtkWindow* window);

}  // namespace classlib::gtk
