#pragma once

#include "classlib/core/graphics.h"
#include "classlib/gtk/gobject_ptr.h"

namespace classlib::gtk {

// The font as Pango text attributes for a control's label. The family is asked for by
// name and fontconfig substitutes what it has ("MS Sans Serif" becomes DejaVu Sans).
// Sizes are absolute pixels, so the screen's density enters only through the form's
// own scaling of the height.
PangoAttrListPtr FontAttributes(const TFontParams& font);

// The height of one line of a label in that font: its logical extents, as GtkLabel
// lays it out.
int LineHeight(const TFontParams& font);

}  // namespace classlib::gtk
