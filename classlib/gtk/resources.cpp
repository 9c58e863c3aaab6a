#include "classlib/gtk/resources.h"

#include <gtk/gtk.h>

#include "classlib/gtk/gobject_ptr.h"
#include "classlib/gtk/ico_image.h"

namespace classlib::gtk {

namespace {

GBytesPtr LookUp(std::string_view name) {
  const std::string path = std::string(kResourceFolder) + std::string(name);
  GError* error = nullptr;
  GBytesPtr bytes(g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, &error));
  GErrorPtr owned(error);
  return bytes;
}

}  // namespace

std::optional<std::string> FindResource(std::string_view name) {
  const GBytesPtr bytes = LookUp(name);
  if (!bytes) return std::nullopt;
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
  return std::string(data, size);
}

void LoadDefaultIcon(std::string_view name) {
  const GBytesPtr bytes = LookUp(name);
  if (!bytes) return;
  gsize size = 0;
  const auto* data = static_cast<const guchar*>(g_bytes_get_data(bytes.get(), &size));
  // A plain bitmap icon needs no loader module (found, read and loaded at start-up).
  if (const auto icon = DecodeSimpleIco(data, size)) {
    gtk_window_set_default_icon(icon.get());
    return;
  }
  GError* error = nullptr;
  const auto loader = Adopt(gdk_pixbuf_loader_new_with_type("ico", &error));
  GErrorPtr owned(error);
  if (!loader) return;
  // A failed write closes the loader itself.
  if (!gdk_pixbuf_loader_write(loader.get(), data, size, &error)) {
    owned.reset(error);
    return;
  }
  const bool closed = gdk_pixbuf_loader_close(loader.get(), &error) != FALSE;
  owned.reset(error);
  if (!closed) return;
  if (GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader.get())) {
    gtk_window_set_default_icon(icon);
  }
}

}  // namespace classlib::gtk
