#pragma once

#include <glib-object.h>

namespace classlib::gtk {

// A signal handler on an object that outlives its connection (the screen), cut when
// the connection goes, so that it never runs for an object that is gone.
class TSignalConnection {
 public:
  TSignalConnection(gpointer instance, const char* signal, GCallback handler, gpointer data)
      : FInstance(instance), FId(g_signal_connect(instance, signal, handler, data)) {}
  TSignalConnection(const TSignalConnection&) = delete;
  TSignalConnection& operator=(const TSignalConnection&) = delete;
  ~TSignalConnection() { g_signal_handler_disconnect(FInstance, FId); }

 private:
  gpointer FInstance;
  gulong FId;
};

}  // namespace classlib::gtk
