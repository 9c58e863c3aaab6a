#include "classlib/gtk/message_box.h"

#include "classlib/gtk/accessible_keeping.h"
#include "classlib/gtk/gobject_ptr.h"

namespace classlib::gtk {

namespace {

// A box this wide has room for its caption in a window manager's title bar, at 96
// pixels per inch.
constexpr int kMinimumWidth = 200;

int MinimumWidth(GtkWidget* box) {
  const double dpi = gdk_screen_get_resolution(gtk_widget_get_screen(box));
  return dpi > 0 ? static_cast<int>(kMinimumWidth * dpi / 96) : kMinimumWidth;
}

// GTK 3 draws no image for any message type; the error box gets its icon here.
void AddErrorIcon(GtkMessageDialog* dialog) {
  GtkWidget* row = gtk_widget_get_parent(gtk_message_dialog_get_message_area(dialog));
  GtkWidget* icon = gtk_image_new_from_icon_name("dialog-error", GTK_ICON_SIZE_DIALOG);
  gtk_widget_set_valign(icon, GTK_ALIGN_START);
  gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
  gtk_box_reorder_child(GTK_BOX(row), icon, 0);
  gtk_widget_show(icon);
}

// OK, which takes the focus, is described by the box's text, as a web page's box is:
// Orca 48 reads a box's own text only when it has three words or more, so "1" went
// unheard. The text, now OK's description, is no longer a label of its own to Orca 43,
// which would read it twice.
void DescribeOkByText(GtkMessageDialog* dialog, const std::string& text) {
  GtkWidget* ok = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  const GListPtr labels(
      gtk_container_get_children(GTK_CONTAINER(gtk_message_dialog_get_message_area(dialog))));
  if (!ok || !labels) return;
  AtkObject* button = gtk_widget_get_accessible(ok);
  AtkObject* label = gtk_widget_get_accessible(GTK_WIDGET(labels->data));
  atk_object_set_description(button, text.c_str());
  atk_object_add_relationship(button, ATK_RELATION_DESCRIBED_BY, label);
  atk_object_add_relationship(label, ATK_RELATION_DESCRIPTION_FOR, button);
}

// Builds the box, hands it to use, and destroys it.
void WithMessageBox(GtkWindow* owner, TMsgKind kind, const std::string& caption,
                    const std::string& text, void (*use)(GtkDialog*)) {
  const GtkMessageType type = kind == TMsgKind::Error ? GTK_MESSAGE_ERROR : GTK_MESSAGE_OTHER;
  const TOwnedWidget box(
      gtk_message_dialog_new(owner, GTK_DIALOG_MODAL, type, GTK_BUTTONS_OK, "%s", text.c_str()));
  GtkWindow* window = GTK_WINDOW(box.get());
  gtk_window_set_title(window, caption.c_str());
  // A screen reader announces a box by this name; for an error box GTK would say
  // "Error" instead of the caption.
  atk_object_set_name(gtk_widget_get_accessible(box.get()), caption.c_str());
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  gtk_window_set_default_size(window, MinimumWidth(box.get()), -1);
  // OK is the default (Enter); Esc and the close box answer "deleted", a dismissal too.
  gtk_dialog_set_default_response(GTK_DIALOG(window), GTK_RESPONSE_OK);
  if (kind == TMsgKind::Error) AddErrorIcon(GTK_MESSAGE_DIALOG(window));
  DescribeOkByText(GTK_MESSAGE_DIALOG(window), text);
  use(GTK_DIALOG(window));
}

void Run(GtkDialog* box) {
  gtk_dialog_run(box);
  KeepAccessiblesAWhile(GTK_WIDGET(box));
}

void Measure(GtkDialog* box) {
  GtkRequisition size{};
  gtk_widget_get_preferred_size(GTK_WIDGET(box), nullptr, &size);
}

}  // namespace

void RunMessageBox(GtkWindow* owner, TMsgKind kind, const std::string& caption,
                   const std::string& text) {
  WithMessageBox(owner, kind, caption, text, &Run);
}

// Measuring a box lays out its labels, which loads the face of the system's message
// font and styles every part of the dialog; none of that is undone when it goes.
void PrepareMessageBox() { WithMessageBox(nullptr, TMsgKind::Plain, "1", "1", &Measure); }

}  // namespace classlib::gtk
