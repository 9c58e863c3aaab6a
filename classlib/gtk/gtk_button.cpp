/*
 * Puts a push button on a form's GtkFixed at fixed bounds and sends its clicks to the main loop.
 * The constructor attaches the object to its widget, which lets the form reach it for later font
 * changes. A "clicked" signal passes through OnClicked to PostClick, keyed by the object's
 * address, and the destructor cancels by that same key.
 */
#include "classlib/gtk/gtk_button.h"

#include "classlib/core/native_guard.h"
#include "classlib/gtk/deferred_click.h"
#include "classlib/gtk/font.h"

namespace classlib::gtk {

TGtkButton::TGtkButton(GtkFixed* parent, const TNativeButtonParams& params, const TFontParams& font,
                       GtkStyleProvider* style, TNativeEvent onClick)
    : FOnClick(onClick), FButton(gtk_button_new_with_label(params.Caption.c_str())) {
  GtkWidget* button = FButton.get();
  gtk_widget_set_name(button, params.Name.c_str());
  gtk_style_context_add_provider(gtk_widget_get_style_context(button), style,
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  Attach(button);
  SetFont(font);
  // The button keeps the description's rectangle: a longer caption is cut with "…"
  // instead of widening the button and with it the window.
  gtk_label_set_ellipsize(GTK_LABEL(gtk_bin_get_child(GTK_BIN(button))), PANGO_ELLIPSIZE_END);
  gtk_widget_set_size_request(button, params.Bounds.Width, params.Bounds.Height);
  gtk_fixed_put(parent, button, params.Bounds.Left, params.Bounds.Top);
  g_signal_connect(button, "clicked", G_CALLBACK(&TGtkButton::OnClicked), this);
  gtk_widget_show(button);
}

// A pending click holds its own copy of the handler and would still run after the button is gone.
// This body runs before FButton destroys the widget.
TGtkButton::~TGtkButton() { CancelClick(this); }

void TGtkButton::SetBounds(const TRect& r) {
  GtkWidget* button = FButton.get();
  gtk_widget_set_size_request(button, r.Width, r.Height);
  gtk_fixed_move(GTK_FIXED(gtk_widget_get_parent(button)), button, r.Left, r.Top);
}

void TGtkButton::SetFont(const TFontParams& font) {
  const PangoAttrListPtr attributes = FontAttributes(font);
  // The label takes its own reference to the list, so ours can be released on return.
  gtk_label_set_attributes(GTK_LABEL(gtk_bin_get_child(GTK_BIN(FButton.get()))), attributes.get());
}

void TGtkButton::OnClicked(GtkButton*, gpointer self) {
  CallGuarded([self] {
    auto* button = static_cast<TGtkButton*>(self);
    PostClick(button, button->FOnClick);
  });
}

}  // namespace classlib::gtk
