// Starts the driver with the program. A GLib timeout needs no GTK yet; its first tick
// comes from the first loop that the program runs.

#include "tests/e2e/gtk/driver/script.h"

namespace {

e2e::TScript& TheScript() {
  static e2e::TScript script;
  return script;
}

[[maybe_unused]] const bool started = (TheScript().Start(), true);

}  // namespace
