#include "classlib/gtk/accessible_keeping.h"

#include <memory>
#include <vector>

#include "classlib/gtk/gobject_ptr.h"

namespace classlib::gtk {

namespace {

// Orca 48 keys what it has learnt of an object by the address of its own proxy for it:
// that the object is gone (until it next reads a window's children, or for a minute), and
// for two seconds its description. Once a box ends, its proxies are freed and the next
// box's, made a moment later, take over their addresses: the next box's OK then passed for
// a dead object, or was read with an earlier box's number or with none. A closed box's
// accessibles kept past Orca's two seconds hold most of those proxies back until Orca has
// forgotten them, which makes that rare; it does not rule it out.
constexpr guint kKeptSeconds = 3;

using TKept = std::vector<GObjectPtr<AtkObject>>;

void Collect(GtkWidget* widget, gpointer kept) {
  static_cast<TKept*>(kept)->emplace_back(
      ATK_OBJECT(g_object_ref(gtk_widget_get_accessible(widget))));
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), &Collect, kept);
}

}  // namespace

void KeepAccessiblesAWhile(GtkWidget* window) {
  auto kept = std::make_unique<TKept>();
  Collect(window, kept.get());
  g_timeout_add_seconds_full(
      G_PRIORITY_LOW, kKeptSeconds, [](gpointer) { return G_SOURCE_REMOVE; }, kept.release(),
      [](gpointer data) { std::unique_ptr<TKept>(static_cast<TKept*>(data)).reset(); });
}

}  // namespace classlib::gtk
