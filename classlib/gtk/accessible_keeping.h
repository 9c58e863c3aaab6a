#pragma once

#include <gtk/gtk.h>

namespace classlib::gtk {

// Keeps the accessible objects of a window and of everything in it for a few seconds
// past the window's end (see the .cpp for why); call it before destroying the window.
void KeepAccessiblesAWhile(GtkWidget* window);

}  // namespace classlib::gtk
