#include "classlib/gtk/client_decoration.h"

namespace classlib::gtk {

namespace {

// GTK keeps its own title bar out of the public calls; it is the window's internal
// child styled "titlebar".
void FindTitleBar(GtkWidget* child, gpointer found) {
  if (gtk_style_context_has_class(gtk_widget_get_style_context(child), GTK_STYLE_CLASS_TITLEBAR) &&
      gtk_widget_get_visible(child)) {
    *static_cast<GtkWidget**>(found) = child;
  }
}

}  // namespace

int ClientTitleBarHeight(GtkWindow* window) {
  GtkStyleContext* style = gtk_widget_get_style_context(GTK_WIDGET(window));
  if (!gtk_style_context_has_class(style, "csd") &&
      !gtk_style_context_has_class(style, "solid-csd")) {
    return 0;
  }
  GtkWidget* titleBar = nullptr;
  gtk_container_forall(GTK_CONTAINER(window), &FindTitleBar, &titleBar);
  if (titleBar == nullptr) return 0;
  // Its natural height is what GTK itself adds to the default size for it.
  int minimum = 0;
  int natural = 0;
  gtk_widget_get_preferred_height(titleBar, &minimum, &natural);
  return natural;
}

}  // namespace classlib::gtk
