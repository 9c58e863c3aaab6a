#pragma once

// Owners for the GLib, GObject and GTK handles the backend holds.

#include <gtk/gtk.h>

#include <memory>

namespace classlib::gtk {

struct GObjectUnref {
  void operator()(gpointer object) const noexcept { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Takes over a reference that the caller was given.
template <class T>
GObjectPtr<T> Adopt(T* object) {
  return GObjectPtr<T>(object);
}

struct GBytesUnref {
  void operator()(GBytes* bytes) const noexcept { g_bytes_unref(bytes); }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

struct GErrorFree {
  void operator()(GError* error) const noexcept { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GListFree {
  void operator()(GList* list) const noexcept { g_list_free(list); }
};
using GListPtr = std::unique_ptr<GList, GListFree>;

struct PangoAttrListUnref {
  void operator()(PangoAttrList* list) const noexcept { pango_attr_list_unref(list); }
};
using PangoAttrListPtr = std::unique_ptr<PangoAttrList, PangoAttrListUnref>;

struct PangoFontDescriptionFree {
  void operator()(PangoFontDescription* d) const noexcept { pango_font_description_free(d); }
};
using PangoFontDescriptionPtr = std::unique_ptr<PangoFontDescription, PangoFontDescriptionFree>;

// A widget that this side destroys: GTK keeps top-level windows alive on its own and a
// container its children, so owning one means destroying it. The extra reference keeps
// the object valid even if GTK destroyed it first (a parent going away).
class TOwnedWidget {
 public:
  TOwnedWidget() = default;
  explicit TOwnedWidget(GtkWidget* widget)
      : FWidget(widget != nullptr ? GTK_WIDGET(g_object_ref_sink(widget)) : nullptr) {}
  TOwnedWidget(const TOwnedWidget&) = delete;
  TOwnedWidget& operator=(const TOwnedWidget&) = delete;
  ~TOwnedWidget() {
    if (FWidget == nullptr) return;
    gtk_widget_destroy(FWidget);
    g_object_unref(FWidget);
  }

  GtkWidget* get() const { return FWidget; }

 private:
  GtkWidget* FWidget = nullptr;
};

}  // namespace classlib::gtk
