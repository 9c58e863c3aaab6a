#include "classlib/gtk/deferred_click.h"

#include <glib.h>

#include "classlib/core/native_guard.h"

namespace classlib::gtk {

namespace {

struct TClickState {
  guint Source = 0;  // the pending click's one-shot source, 0 when none is pending
  const void* Owner = nullptr;
  TNativeEvent Click;
  bool Running = false;
};

TClickState& State() {
  static TClickState state;
  return state;
}

class TRunning {
 public:
  TRunning() { State().Running = true; }
  TRunning(const TRunning&) = delete;
  TRunning& operator=(const TRunning&) = delete;
  ~TRunning() { State().Running = false; }
};

void ForgetPending(TClickState& state) {
  state.Source = 0;
  state.Owner = nullptr;
  state.Click = {};
}

gboolean RunPending(gpointer) {
  TClickState& state = State();
  const TNativeEvent click = state.Click;
  ForgetPending(state);  // the source ends with this call
  // Running until the click returns: its boxes, an error report's too, are dismissed.
  const TRunning running;
  CallGuarded([click] { click(); });
  return G_SOURCE_REMOVE;
}

}  // namespace

// Ahead of input and redraws, so the click runs before anything that followed it, as if
// it had run inside its signal.
void PostClick(const void* source, TNativeEvent click) {
  TClickState& state = State();
  if (state.Running || state.Source != 0 || !click) return;
  state.Owner = source;
  state.Click = click;
  state.Source = g_idle_add_full(G_PRIORITY_HIGH, &RunPending, nullptr, nullptr);
}

void CancelClick(const void* source) {
  TClickState& state = State();
  if (state.Source == 0 || state.Owner != source) return;
  g_source_remove(state.Source);
  ForgetPending(state);
}

}  // namespace classlib::gtk
