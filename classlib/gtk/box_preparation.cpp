#include "classlib/gtk/box_preparation.h"

#include "classlib/core/native_guard.h"
#include "classlib/gtk/message_box.h"

namespace classlib::gtk {

namespace {

gboolean PrepareWhenIdle(gpointer) {
  CallGuarded([] { PrepareMessageBox(); });
  return G_SOURCE_REMOVE;
}

// This runs after the window's own handlers, so the frame is drawn by the time the idle
// runs.
gboolean OnFirstDraw(GtkWidget* widget, cairo_t*, gpointer) {
  g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(&OnFirstDraw), nullptr);
  g_idle_add_full(G_PRIORITY_LOW, &PrepareWhenIdle, nullptr, nullptr);
  return FALSE;
}

}  // namespace

void PrepareBoxAfterFirstFrame(GtkWindow* window) {
  g_signal_connect_after(window, "draw", G_CALLBACK(&OnFirstDraw), nullptr);
}

}  // namespace classlib::gtk
