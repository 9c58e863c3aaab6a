#pragma once

#include "classlib/gtk/gobject_ptr.h"
#include "classlib/platform.h"

namespace classlib::gtk {

// A push button placed absolutely on a form's GtkFixed, drawn at exactly its bounds.
// Its clicks run from the main loop (deferred_click.h).
class TGtkButton final : public TNativeControl {
 public:
  TGtkButton(GtkFixed* parent, const TNativeButtonParams& params, const TFontParams& font,
             GtkStyleProvider* style, TNativeEvent onClick);
  ~TGtkButton() override;
  TGtkButton(const TGtkButton&) = delete;
  TGtkButton& operator=(const TGtkButton&) = delete;

  GtkWidget* Widget() const { return FButton.get(); }
  void SetBounds(const TRect& bounds) override;
  static void SetFont(GtkWidget* button, const TFontParams& font);

 private:
  static void OnClicked(GtkButton* button, gpointer self);

  TNativeEvent FOnClick;
  TOwnedWidget FButton;
};

}  // namespace classlib::gtk
