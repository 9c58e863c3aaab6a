/*
 * Pairs unique_ptr with the matching GLib or Pango release function, so that what a pointer owns
 * is released when it goes out of scope.
 */
#pragma once

#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

namespace e2e {

struct GObjectUnref {
  void operator()(gpointer object) const noexcept { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, GObjectUnref>;

struct GFreeDeleter {
  void operator()(gpointer p) const noexcept { g_free(p); }
};
using OwnedString = std::unique_ptr<char, GFreeDeleter>;

struct GListDeleter {
  // Frees the list's links but not the data they point to.
  void operator()(GList* list) const noexcept { g_list_free(list); }
};
using OwnedList = std::unique_ptr<GList, GListDeleter>;

struct FontDescriptionDeleter {
  void operator()(PangoFontDescription* d) const noexcept { pango_font_description_free(d); }
};
using OwnedFontDescription = std::unique_ptr<PangoFontDescription, FontDescriptionDeleter>;

}  // namespace e2e
