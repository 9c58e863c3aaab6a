// The baseline for the start-up benchmark: GTK 3's own cost of one window, with
// nothing of ours: the same size and place as the program's form.
#include <gtk/gtk.h>

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "bare");
  gtk_window_move(GTK_WINDOW(window), 192, 125);
  gtk_window_set_default_size(GTK_WINDOW(window), 870, 640);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show(window);
  gtk_main();
  return 0;
}
