/*
 * Reads the program's linked GResource bundle, as raw bytes for FindResource or as decoded
 * pictures for LoadDefaultIcon. Both turn a name into a full path through PathOf. A GLib error is
 * never passed on: it is taken into a GErrorPtr, and the caller sees a null or shorter result.
 */
#include "classlib/gtk/resources.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

#include "classlib/gtk/gobject_ptr.h"

namespace classlib::gtk {

namespace {

std::string PathOf(std::string_view name) {
  return std::string(kResourceFolder) + std::string(name);
}

GBytesPtr LookUp(std::string_view name) {
  GError* error = nullptr;
  GBytesPtr bytes(
      g_resources_lookup_data(PathOf(name).c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, &error));
  GErrorPtr owned(error);
  return bytes;
}

using TPixbufs = std::vector<GObjectPtr<GdkPixbuf>>;

void AddPicture(TPixbufs& pictures, const std::string& path) {
  GError* error = nullptr;
  GdkPixbuf* picture = gdk_pixbuf_new_from_resource(path.c_str(), &error);
  GErrorPtr owned(error);
  // A picture that fails to decode is left out, so one bad size does not cost the others.
  if (picture != nullptr) pictures.push_back(Adopt(picture));
}

TPixbufs LoadPictures(std::string_view name) {
  TPixbufs pictures;
  const std::string path = PathOf(name);
  const std::string folder = path + "/";
  GError* error = nullptr;
  char** children =
      g_resources_enumerate_children(folder.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, &error);
  GErrorPtr owned(error);
  // No such folder: the name is then tried as a single picture.
  if (children == nullptr) {
    AddPicture(pictures, path);
    return pictures;
  }
  for (char** child = children; *child != nullptr; ++child) AddPicture(pictures, folder + *child);
  g_strfreev(children);
  // The bundle lists them in no fixed order.
  std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
    return gdk_pixbuf_get_width(a.get()) < gdk_pixbuf_get_width(b.get());
  });
  return pictures;
}

}  // namespace

std::optional<std::string> FindResource(std::string_view name) {
  const GBytesPtr bytes = LookUp(name);
  if (!bytes) return std::nullopt;
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
  // Copied with its explicit size, so zero bytes survive and the result outlives the GBytes
  // reference.
  return std::string(data, size);
}

void LoadDefaultIcon(std::string_view name) {
  const TPixbufs pictures = LoadPictures(name);
  if (pictures.empty()) return;
  GList* list = nullptr;
  // Prepending from the back keeps the ascending order: widths 16, 32, 48 go in as 48, 32, 16.
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
    list = g_list_prepend(list, it->get());
  }
  const GListPtr owned(list);
  gtk_window_set_default_icon_list(list);  // takes references of its own
}

}  // namespace classlib::gtk
