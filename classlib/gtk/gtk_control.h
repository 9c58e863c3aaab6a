#pragma once

#include <gtk/gtk.h>

#include "classlib/platform.h"

namespace classlib::gtk {

// A control on a form's GtkFixed. Its widget carries a pointer back to it, so that the
// form can reach every control among its children, of whatever kind, without a list
// of its own that could outlive them: the widget goes with its control.
class TGtkControl : public TNativeControl {
 public:
  // The form's font, in screen pixels, for the control's text.
  virtual void SetFont(const TFontParams& font) = 0;

  // The control whose widget this is, or null for a widget that is no control's.
  static TGtkControl* Of(GtkWidget* widget) {
    return static_cast<TGtkControl*>(g_object_get_data(G_OBJECT(widget), kKey));
  }

 protected:
  void Attach(GtkWidget* widget) { g_object_set_data(G_OBJECT(widget), kKey, this); }

 private:
  static constexpr char kKey[] = "callforms-control";
};

}  // namespace classlib::gtk
