#include "classlib/gtk/deferred_click.h"

#include <glib.h>

#include "classlib/core/native_guard.h"

namespace classlib::gtk {

namespace {

struct TClickState {
  guint IdleId = 0;  // the GLib source that runs the pending click, 0 when none is pending
  const void* Button = nullptr;  // whose click is pending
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
  state.IdleId = 0;
  state.Button = nullptr;
  state.Click = {};
}

gboolean RunPending(gpointer) {
  TClickState& state = State();
  const TNativeEvent click = state.Click;
  ForgetPending(state);  // the idle source ends with this call
  // The click counts as running until it returns, by which time its boxes, an error
  // report's too, have been dismissed.
  const TRunning running;
  CallGuarded([click] { click(); });
  return G_SOURCE_REMOVE;
}

}  // namespace

// The click is queued ahead of input and redraws, so that it runs before anything that
// followed it, as if it had run inside its signal.
void PostClick(const void* button, TNativeEvent click) {
  TClickState& state = State();
  if (state.Running || state.IdleId != 0 || !click) return;
  state.Button = button;
  state.Click = click;
  state.IdleId = g_idle_add_full(G_PRIORITY_HIGH, &RunPending, nullptr, nullptr);
}

void CancelClick(const void* button) {
  TClickState& state = State();
  if (state.IdleId == 0 || state.Button != button) return;
  g_source_remove(state.IdleId);
  ForgetPending(state);
}

}  // namespace classlib::gtk
