/*
 * Reads the program's GTK windows from inside the process: their widgets, texts, places, fonts and
 * pixels. VisibleToplevels underlies the searches for forms and boxes, and ForEachDescendant the
 * searches within a window. Drawn alone leaves marks, which it keeps on the window itself. The
 * image savers share SavePixels, which writes nothing when no output folder is set.
 */
#include "tests/e2e/gtk/driver/probe.h"

#include <cstdlib>
#include <functional>

#include "classlib/gtk/gobject_ptr.h"

namespace e2e {

namespace {

bool OnServer(GtkWidget* w) {
  GdkWindow* window = gtk_widget_get_window(w);
  return gtk_widget_get_visible(w) && gtk_widget_get_mapped(w) && window != nullptr &&
         (gdk_window_get_state(window) & GDK_WINDOW_STATE_WITHDRAWN) == 0;
}

// Visits the tree depth first, parents before children, leaving out root itself. A false from
// visit keeps the walk out of that child's own subtree, but its siblings are still visited.
void ForEachDescendant(GtkWidget* root, const std::function<bool(GtkWidget*)>& visit) {
  if (!GTK_IS_CONTAINER(root)) return;
  struct TWalk {
    const std::function<bool(GtkWidget*)>* Visit;
  } walk{&visit};
  gtk_container_forall(
      GTK_CONTAINER(root),
      [](GtkWidget* child, gpointer data) {
        const auto* w = static_cast<TWalk*>(data);
        if ((*w->Visit)(child)) ForEachDescendant(child, *w->Visit);
      },
      &walk);
}

GtkWidget* FindLabel(GtkWidget* root) {
  if (GTK_IS_LABEL(root)) return root;
  GtkWidget* found = nullptr;
  ForEachDescendant(root, [&](GtkWidget* w) {
    // Returning false does not end the walk, so the null test also keeps a later sibling's label
    // from replacing the first one.
    if (found == nullptr && GTK_IS_LABEL(w)) found = w;
    return found == nullptr;
  });
  return found;
}

std::string OutputPath(const std::string& file) {
  const char* dir = std::getenv("E2E_SHOTS");
  return dir == nullptr || *dir == '\0' ? std::string() : std::string(dir) + "/" + file;
}

void SavePixels(GdkWindow* window, const GdkRectangle& area, const std::string& file) {
  const std::string path = OutputPath(file);
  if (path.empty() || window == nullptr) return;
  const classlib::gtk::GObjectPtr<GdkPixbuf> pixels(
      gdk_pixbuf_get_from_window(window, area.x, area.y, area.width, area.height));
  if (!pixels) return;
  GError* error = nullptr;
  if (!gdk_pixbuf_save(pixels.get(), path.c_str(), "png", &error, nullptr)) {
    g_printerr("cannot save %s: %s\n", path.c_str(), error->message);
    g_error_free(error);
  }
}

}  // namespace

std::vector<GtkWidget*> VisibleToplevels() {
  std::vector<GtkWidget*> found;
  // GTK hands over the list but not the windows in it, so the list is freed here and the widgets
  // are not.
  const classlib::gtk::GListPtr all(gtk_window_list_toplevels());
  for (GList* item = all.get(); item != nullptr; item = item->next) {
    auto* w = GTK_WIDGET(item->data);
    if (gtk_window_get_window_type(GTK_WINDOW(w)) == GTK_WINDOW_TOPLEVEL && OnServer(w)) {
      found.push_back(w);
    }
  }
  return found;
}

GtkWidget* FindForm(const std::string& title) {
  for (GtkWidget* w : VisibleToplevels()) {
    const char* t = gtk_window_get_title(GTK_WINDOW(w));
    if (!GTK_IS_DIALOG(w) && t != nullptr && title == t) return w;
  }
  return nullptr;
}

std::vector<GtkWidget*> Boxes() {
  std::vector<GtkWidget*> boxes;
  for (GtkWidget* w : VisibleToplevels()) {
    if (GTK_IS_MESSAGE_DIALOG(w)) boxes.push_back(w);
  }
  return boxes;
}

GtkWidget* OnlyBox() {
  const auto boxes = Boxes();
  return boxes.size() == 1 ? boxes.front() : nullptr;
}

std::vector<GtkWidget*> Buttons(GtkWidget* root) {
  std::vector<GtkWidget*> buttons;
  ForEachDescendant(root, [&](GtkWidget* w) {
    // A hidden widget hides its whole subtree, so the walk does not look for buttons under it.
    if (!gtk_widget_get_visible(w)) return false;
    if (GTK_IS_BUTTON(w)) {
      buttons.push_back(w);
      return false;
    }
    return true;
  });
  return buttons;
}

GtkWidget* ButtonCaptioned(GtkWidget* root, const std::string& caption) {
  for (GtkWidget* b : Buttons(root)) {
    if (Caption(b) == caption) return b;
  }
  return nullptr;
}

std::string Caption(GtkWidget* button) {
  GtkWidget* label = FindLabel(button);
  return label != nullptr ? gtk_label_get_text(GTK_LABEL(label)) : "";
}

std::string BoxText(GtkWidget* box) {
  std::string text;
  // Starting from the message area keeps the button captions out. Two visible labels reading A and
  // B give A, a line break, then B.
  GtkWidget* area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box));
  ForEachDescendant(area, [&](GtkWidget* w) {
    if (!gtk_widget_get_visible(w)) return false;
    if (GTK_IS_LABEL(w)) {
      if (!text.empty()) text += '\n';
      text += gtk_label_get_text(GTK_LABEL(w));
    }
    return true;
  });
  return text;
}

std::string BoxIconName(GtkWidget* box) {
  std::string name;
  ForEachDescendant(gtk_dialog_get_content_area(GTK_DIALOG(box)), [&](GtkWidget* w) {
    if (!gtk_widget_get_visible(w) || GTK_IS_BUTTON(w)) return false;
    if (GTK_IS_IMAGE(w) && name.empty()) {
      const char* icon = nullptr;
      gtk_image_get_icon_name(GTK_IMAGE(w), &icon, nullptr);
      // An image set from pixels has no icon name, so this text tells it from a box without an
      // image.
      name = icon != nullptr ? icon : "(an image)";
    }
    return true;
  });
  return name;
}

TRect RectInWindow(GtkWidget* widget) {
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  int x = 0;
  int y = 0;
  // The allocation's own x and y need not be relative to the top-level window, so only its size is
  // used below.
  gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
  GtkAllocation a;
  gtk_widget_get_allocation(widget, &a);
  return {x, y, a.width, a.height};
}

TPoint ScreenCentre(GtkWidget* widget) {
  int ox = 0;
  int oy = 0;
  gdk_window_get_origin(gtk_widget_get_window(gtk_widget_get_toplevel(widget)), &ox, &oy);
  const TRect r = RectInWindow(widget);
  // In the X server's pixels, which GDK_SCALE makes larger than GTK's.
  const int scale = gtk_widget_get_scale_factor(widget);
  // With scale 2, an origin at 100, Left 10 and Width 80, x is 2 * (100 + 10 + 40) = 300.
  return {scale * (ox + r.Left + r.Width / 2), scale * (oy + r.Top + r.Height / 2)};
}

std::string FocusName(GtkWidget* window) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
  return focus != nullptr ? gtk_widget_get_name(focus) : "(none)";
}

TFace LabelFace(GtkWidget* button) {
  TFace face;
  GtkWidget* label = FindLabel(button);
  if (label == nullptr) return face;
  PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(label));
  pango_layout_get_pixel_size(layout, nullptr, &face.LineHeight);
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  // An empty label has no runs, and so no font to read; the line height set above is still
  // returned.
  if (line == nullptr || line->runs == nullptr) return face;
  const auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
  const classlib::gtk::PangoFontDescriptionPtr d(
      pango_font_describe_with_absolute_size(run->item->analysis.font));
  face.Family = pango_font_description_get_family(d.get());
  // Pango counts PANGO_SCALE units, 1024, to the pixel, so a size of 14336 gives 14.
  face.Pixels = pango_font_description_get_size(d.get()) / PANGO_SCALE;
  return face;
}

// The first call attaches the handler and asks for a redraw, which comes later from the main loop,
// so the caller must let that loop run and ask again. The e2e-watched mark keeps later calls from
// attaching a second handler.
bool Drawn(GtkWidget* toplevel) {
  if (g_object_get_data(G_OBJECT(toplevel), "e2e-watched") == nullptr) {
    g_object_set_data(G_OBJECT(toplevel), "e2e-watched", toplevel);
    g_signal_connect_after(toplevel, "draw", G_CALLBACK(+[](GtkWidget* w, cairo_t*, gpointer) {
                             g_object_set_data(G_OBJECT(w), "e2e-drawn", w);
                             return FALSE;
                           }),
                           nullptr);
    gtk_widget_queue_draw(toplevel);
  }
  return g_object_get_data(G_OBJECT(toplevel), "e2e-drawn") != nullptr;
}

GdkRGBA PixelAt(GtkWidget* toplevel, int x, int y) {
  GdkRGBA c{0, 0, 0, 0};
  const classlib::gtk::GObjectPtr<GdkPixbuf> p(
      gdk_pixbuf_get_from_window(gtk_widget_get_window(toplevel), x, y, 1, 1));
  // No pixel could be read: the alpha of 0 tells this from a real black pixel, which gets an alpha
  // of 1.
  if (!p) return c;
  const guchar* px = gdk_pixbuf_read_pixels(p.get());
  c = {px[0] / 255.0, px[1] / 255.0, px[2] / 255.0, 1.0};
  return c;
}

GdkRGBA ThemeColor(GtkWidget* widget, const char* name) {
  GdkRGBA c{0, 0, 0, 0};
  gtk_style_context_lookup_color(gtk_widget_get_style_context(widget), name, &c);
  return c;
}

void SaveWindow(GtkWidget* toplevel, const std::string& file) {
  GdkWindow* window = gtk_widget_get_window(toplevel);
  SavePixels(window, {0, 0, gdk_window_get_width(window), gdk_window_get_height(window)}, file);
}

void SaveScreen(const std::string& file) {
  GdkWindow* root = gdk_get_default_root_window();
  SavePixels(root, {0, 0, gdk_window_get_width(root), gdk_window_get_height(root)}, file);
}

void SaveScreenUnder(GtkWidget* toplevel, const std::string& file) {
  GdkRectangle frame{};
  // The extents include the window manager's frame and are in root coordinates, so the pixels are
  // taken from the root window.
  gdk_window_get_frame_extents(gtk_widget_get_window(toplevel), &frame);
  SavePixels(gdk_get_default_root_window(), frame, file);
}

}  // namespace e2e
