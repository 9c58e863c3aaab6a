#include "classlib/gtk/font.h"

#include <cmath>

#include "classlib/core/em_size.h"

namespace classlib::gtk {

namespace {

constexpr int kDefaultPixelsPerInch = 96;

PangoFontDescriptionPtr Description(const TFontParams& font, int emPixels) {
  PangoFontDescriptionPtr d(pango_font_description_new());
  pango_font_description_set_family(d.get(), font.Name.c_str());
  if (emPixels > 0) pango_font_description_set_absolute_size(d.get(), emPixels * PANGO_SCALE);
  pango_font_description_set_weight(
      d.get(), (font.Style & fsBold) != 0 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(
      d.get(), (font.Style & fsItalic) != 0 ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

PangoAttrListPtr Attributes(const TFontParams& font, int emPixels) {
  PangoAttrListPtr list(pango_attr_list_new());
  const PangoFontDescriptionPtr d = Description(font, emPixels);
  pango_attr_list_insert(list.get(), pango_attr_font_desc_new(d.get()));
  if ((font.Style & fsUnderline) != 0) {
    pango_attr_list_insert(list.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  }
  if ((font.Style & fsStrikeOut) != 0) {
    pango_attr_list_insert(list.get(), pango_attr_strikethrough_new(TRUE));
  }
  // A system colour follows the theme; an RGB one (0x00BBGGRR) is set as given.
  if (!IsSystemColor(font.Color)) {
    const auto channel = [&](int shift) {
      return static_cast<guint16>(((font.Color >> shift) & 0xFF) * 0x101);
    };
    pango_attr_list_insert(list.get(),
                           pango_attr_foreground_new(channel(0), channel(8), channel(16)));
  }
  return list;
}

int MeasureLine(const TFontParams& font, int emPixels) {
  // A label that is never shown: its Pango context is the one the form's labels get.
  const TOwnedWidget label(gtk_label_new("Wg"));
  const PangoAttrListPtr attributes = Attributes(font, emPixels);
  gtk_label_set_attributes(GTK_LABEL(label.get()), attributes.get());
  int height = 0;
  pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(label.get())), nullptr, &height);
  return height;
}

}  // namespace

// Pango's absolute size is the em size.
PangoAttrListPtr FontAttributes(const TFontParams& font) {
  return Attributes(font, EmPixels(font, &MeasureLine));
}

int LineHeight(const TFontParams& font) { return MeasureLine(font, EmPixels(font, &MeasureLine)); }

int PixelsPerInch(GdkScreen* screen) {
  gtk_settings_get_for_screen(screen);  // reads the desktop's settings on first use
  const double dpi = gdk_screen_get_resolution(screen);
  return dpi > 0 ? static_cast<int>(std::lround(dpi)) : kDefaultPixelsPerInch;
}

}  // namespace classlib::gtk
