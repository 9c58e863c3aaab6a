#pragma once

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

namespace classlib::gtk {

// The program's forms, in the order made, so that a box can be owned by one of them.
class TWindowList {
 public:
  void Add(GtkWindow* window) { FWindows.push_back(window); }
  void Remove(GtkWindow* window) { std::erase(FWindows, window); }

  // The first form on the screen, or none before any is shown.
  GtkWindow* BoxOwner() const {
    const auto it = std::find_if(FWindows.begin(), FWindows.end(), [](GtkWindow* w) {
      return gtk_widget_get_visible(GTK_WIDGET(w)) != FALSE;
    });
    return it != FWindows.end() ? *it : nullptr;
  }

 private:
  std::vector<GtkWindow*> FWindows;
};

}  // namespace classlib::gtk
