#pragma once

#include <gtk/gtk.h>

namespace classlib::gtk {

// The height of the title bar that GTK draws inside a window with client-side
// decorations (Wayland compositors that leave the frame to clients, GTK_CSD=1), or 0
// where the window system draws the frame. Valid once the window is realized.
int ClientTitleBarHeight(GtkWindow* window);

}  // namespace classlib::gtk
