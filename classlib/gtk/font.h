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

// The screen's font density in pixels per inch: Xft/DPI on X11, 96 times the desktop's
// text scaling on Wayland, as GTK reads them into its settings. It changes while the
// program runs when the user changes the desktop's text size.
int PixelsPerInch(GdkScreen* screen);

}  // namespace classlib::gtk
