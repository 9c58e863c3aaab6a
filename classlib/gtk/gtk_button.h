#pragma once

#include "classlib/gtk/gobject_ptr.h"
#include "classlib/gtk/gtk_control.h"

namespace classlib::gtk {

// A push button placed absolutely on a form's GtkFixed, drawn at exactly its bounds.
// Its clicks run from the main loop (deferred_click.h).
class TGtkButton final : public TGtkControl {
 public:
  TGtkButton(GtkFixed* parent, const TNativeButtonParams& params, const TFontParams& font,
             GtkStyleProvider* style, TNativeEvent onClick);
  ~TGtkButton() override;
  TGtkButton(const TGtkButton&) = delete;
  TGtkButton& operator=(const TGtkButton&) = delete;

  GtkWidget* Widget() const { return FButton.get(); }
  void SetBounds(const TRect& bounds) override;
  void SetFont(const TFontParams& font) override;

 private:
  static void OnClicked(GtkButton* button, gpointer self);

  TNativeEvent FOnClick;
  TOwnedWidget FButton;
};

}  // namespace classlib::gtk
