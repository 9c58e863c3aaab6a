// The GTK 3 baseline for the start-up benchmark: one window with one button whose click
// opens one message dialog, and nothing of ours. Window and button take the program's
// places, so the probe clicks the same point in both.
#include <gtk/gtk.h>

namespace {

void ShowBox(GtkButton*, gpointer window) {
  GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(window), GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER,
                                          GTK_BUTTONS_OK, "1");
  gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "bare");
  gtk_window_move(GTK_WINDOW(window), 192, 125);
  gtk_window_set_default_size(GTK_WINDOW(window), 870, 640);
  GtkWidget* fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), fixed);
  GtkWidget* button = gtk_button_new_with_label("Bez szablonow");
  gtk_widget_set_size_request(button, 113, 25);
  gtk_fixed_put(GTK_FIXED(fixed), button, 24, 16);
  g_signal_connect(button, "clicked", G_CALLBACK(ShowBox), window);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
