// The window icon from the program's own resource bundle: every size it carries, each
// the picture of MAINICON.
#include <gtest/gtest.h>

#include <vector>

#include "classlib/gtk/gobject_ptr.h"
#include "classlib/gtk/resources.h"

namespace classlib::gtk {
namespace {

// Walks the list in its own order, so the result shows sorting as well as sizes; a non-square icon
// is reported but its width is still collected.
std::vector<int> Sides(GList* icons) {
  std::vector<int> sides;
  for (GList* l = icons; l != nullptr; l = l->next) {
    auto* icon = static_cast<GdkPixbuf*>(l->data);
    EXPECT_EQ(gdk_pixbuf_get_height(icon), gdk_pixbuf_get_width(icon));
    sides.push_back(gdk_pixbuf_get_width(icon));
  }
  return sides;
}

// RGBA rows without their padding.
std::vector<guchar> Pixels(const GdkPixbuf* p) {
  std::vector<guchar> out;
  // Anything but four channels gives an empty vector, which the size assertion on the expected
  // pixels catches.
  if (gdk_pixbuf_get_n_channels(p) != 4) return out;
  const guchar* row = gdk_pixbuf_read_pixels(p);
  const int bytes = 4 * gdk_pixbuf_get_width(p);
  // The rowstride may exceed the pixel bytes, so each step uses it while only 4 * width bytes are
  // copied, 128 for a 32-pixel row.
  for (int y = 0; y < gdk_pixbuf_get_height(p); ++y, row += gdk_pixbuf_get_rowstride(p)) {
    out.insert(out.end(), row, row + bytes);
  }
  return out;
}

class WindowIcon : public ::testing::Test {
 protected:
  // GTK keeps the default icon list process-wide; without this reset, icons from one test would
  // still be there in MissingIconLeavesTheDefault.
  void TearDown() override { gtk_window_set_default_icon_list(nullptr); }
};

TEST_F(WindowIcon, CarriesEverySizeSmallestFirst) {
  LoadDefaultIcon("MAINICON");
  const GListPtr icons(gtk_window_get_default_icon_list());
  EXPECT_EQ(Sides(icons.get()), (std::vector<int>{32, 48, 64}));
}

// The 32 x 32 one is the Windows program's MAINICON as gdk-pixbuf's own loader reads it.
TEST_F(WindowIcon, SmallestIsMainIconPixelForPixel) {
  LoadDefaultIcon("MAINICON");
  const GListPtr icons(gtk_window_get_default_icon_list());
  ASSERT_NE(icons, nullptr);
  GError* error = nullptr;
  const auto ico = Adopt(gdk_pixbuf_new_from_file(CALLFORMS_MAIN_ICON, &error));
  // Takes ownership only after the load has had its chance to set the pointer, and keeps the
  // message alive for the assertion below.
  const GErrorPtr owned(error);
  ASSERT_NE(ico, nullptr) << (error != nullptr ? error->message : "");
  const auto* shown = static_cast<const GdkPixbuf*>(icons->data);
  ASSERT_TRUE(gdk_pixbuf_get_has_alpha(shown));
  const std::vector<guchar> expected = Pixels(ico.get());
  // Requires 4096 bytes, so two empty vectors can't pass as equal pictures.
  ASSERT_EQ(expected.size(), 32u * 32u * 4u);
  EXPECT_EQ(Pixels(shown), expected);
}

TEST_F(WindowIcon, MissingIconLeavesTheDefault) {
  LoadDefaultIcon("NOSUCHICON");
  EXPECT_EQ(GListPtr(gtk_window_get_default_icon_list()), nullptr);
}

}  // namespace
}  // namespace classlib::gtk
