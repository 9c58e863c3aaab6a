/*
 * Drives the program through GDK's own X connection: sends input and window-manager style
 * messages, and reads back geometry and properties. Sending functions flush and return without
 * waiting for the effect, so callers poll for it. Two pairs give such a poll something to wait
 * for: SendMarker with MarkerSeen for the program's events, AskWindowManager with
 * WindowManagerAnswered for the window manager. Toplevels passed in must be realized, because
 * their X window is looked up on each call.
 */
#include "tests/e2e/gtk/driver/x_input.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

#include <array>
#include <cstring>
#include <memory>

namespace e2e::x {

namespace {

// Needs GDK to run on its X11 backend; the cast does not hold for another one.
Display* Dpy() { return gdk_x11_display_get_xdisplay(gdk_display_get_default()); }

::Window Xid(GtkWidget* toplevel) { return GDK_WINDOW_XID(gtk_widget_get_window(toplevel)); }

// Xlib allocates property data itself, so it has to go back through XFree rather than delete.
struct XFreeDeleter {
  void operator()(void* p) const noexcept { XFree(p); }
};
template <class T>
using XOwned = std::unique_ptr<T, XFreeDeleter>;

// A window property as the server holds it; Xlib hands 32-bit items as long.
struct TProperty {
  XOwned<unsigned char> Value;
  int Format = 0;
  unsigned long Count = 0;
};

// `length` counts 32-bit units, so 1024 allows 4096 bytes of title. A missing property leaves
// Value null, and one of another type gives Count 0, so callers test the fields before reading the
// data.
TProperty ReadProperty(::Window window, const char* name, Atom type, long length) {
  Display* d = Dpy();
  Atom actualType = 0;
  unsigned long rest = 0;
  unsigned char* raw = nullptr;
  TProperty property;
  XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, length, False, type, &actualType,
                     &property.Format, &property.Count, &rest, &raw);
  property.Value.reset(raw);
  return property;
}

TProperty ReadProperty(GtkWidget* toplevel, const char* name, Atom type, long length) {
  return ReadProperty(Xid(toplevel), name, type, length);
}

// A window of the driver's own that is never mapped, so never managed: a window manager
// answers a request for its frame extents by setting them on it.
::Window Unmanaged() {
  // Created on first use and kept for the life of the process, so a request and the later look for
  // its answer use the same window.
  static const ::Window window =
      XCreateSimpleWindow(Dpy(), DefaultRootWindow(Dpy()), 0, 0, 1, 1, 0, 0, 0);
  return window;
}

}  // namespace

// Takes root window pixels. The pointer moves first because the server delivers a button to the
// window under it. The -1 means the screen the pointer is on. The handler runs later, from the
// main loop, so a modal box it opens does not block this call.
void ClickAt(TPoint p) {
  Display* d = Dpy();
  XTestFakeMotionEvent(d, -1, p.X, p.Y, CurrentTime);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XFlush(d);
}

void PressKey(unsigned keysym) {
  Display* d = Dpy();
  // Just the key itself is pressed, with no modifiers, so a keysym that needs Shift would come out
  // as the unshifted one.
  const KeyCode code = XKeysymToKeycode(d, keysym);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  XFlush(d);
}

void Focus(GtkWidget* toplevel) {
  // The window must be viewable by now: the server answers a focus request for an unmapped window
  // with an error.
  XSetInputFocus(Dpy(), Xid(toplevel), RevertToParent, CurrentTime);
  XFlush(Dpy());
}

void RequestClose(GtkWidget* toplevel) {
  Display* d = Dpy();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = Xid(toplevel);
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // here the program itself, so this works without a window manager too.
  XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
  XFlush(d);
}

// left, right, top, bottom: what a window manager's frame adds; none without one.
std::array<long, 4> FrameExtents(GtkWidget* toplevel) {
  const TProperty p = ReadProperty(toplevel, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
  std::array<long, 4> extents{};
  // Anything but four 32-bit items leaves the zeros, which callers read as no frame. The copy fits
  // because Xlib's items are longs, like the array's.
  if (p.Value && p.Format == 32 && p.Count == 4) {
    std::memcpy(extents.data(), p.Value.get(), sizeof extents);
  }
  return extents;
}

TRect OuterRect(GtkWidget* toplevel) {
  Display* d = Dpy();
  ::Window root = 0;
  ::Window child = 0;
  int x = 0;
  int y = 0;
  unsigned w = 0;
  unsigned h = 0;
  unsigned border = 0;
  unsigned depth = 0;
  XGetGeometry(d, Xid(toplevel), &root, &x, &y, &w, &h, &border, &depth);
  // XGetGeometry gives a position relative to the parent, which may be a frame, so x and y are
  // replaced by root coordinates. A client area of 400x300 at (101,124) with extents 1, 1, 24, 1
  // gives (100,100) 402x325.
  XTranslateCoordinates(d, Xid(toplevel), root, 0, 0, &x, &y, &child);
  const auto [left, right, top, bottom] = FrameExtents(toplevel);
  return {x - static_cast<int>(left), y - static_cast<int>(top), static_cast<int>(w + left + right),
          static_cast<int>(h + top + bottom)};
}

bool Managed(GtkWidget* toplevel) {
  const auto extents = FrameExtents(toplevel);
  // Four zero extents look the same as none, so a window managed without a frame counts as
  // unmanaged.
  return extents != std::array<long, 4>{};
}

TPoint ScreenSize() {
  Display* d = Dpy();
  return {DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d))};
}

std::string WindowName(GtkWidget* toplevel) {
  const TProperty p =
      ReadProperty(toplevel, "_NET_WM_NAME", XInternAtom(Dpy(), "UTF8_STRING", False), 1024);
  // For 8-bit items Count is the length in bytes; a missing title gives an empty string.
  return p.Value && p.Format == 8 ? std::string(reinterpret_cast<char*>(p.Value.get()), p.Count)
                                  : "";
}

TPoint IconSize(GtkWidget* toplevel) {
  // Two items suffice: an icon starts with its width and height, and the pixels after them are not
  // fetched.
  const TProperty p = ReadProperty(toplevel, "_NET_WM_ICON", XA_CARDINAL, 2);
  if (!p.Value || p.Format != 32 || p.Count < 2) return {0, 0};
  const auto* size = reinterpret_cast<const long*>(p.Value.get());
  return {static_cast<int>(size[0]), static_cast<int>(size[1])};
}

bool IsTransientFor(GtkWidget* window, GtkWidget* owner) {
  ::Window target = 0;
  return XGetTransientForHint(Dpy(), Xid(window), &target) != 0 && target == Xid(owner);
}

void SendMarker(GtkWidget* toplevel) {
  // The handler is connected once per window, however many markers are sent.
  if (g_object_get_data(G_OBJECT(toplevel), "e2e-marker-watched") == nullptr) {
    g_object_set_data(G_OBJECT(toplevel), "e2e-marker-watched", toplevel);
    // Without this mask the server would not report property changes on the window to GTK.
    gtk_widget_add_events(toplevel, GDK_PROPERTY_CHANGE_MASK);
    g_signal_connect(toplevel, "property-notify-event",
                     G_CALLBACK(+[](GtkWidget* w, GdkEventProperty* e, gpointer) {
                       if (e->atom == gdk_atom_intern_static_string("_E2E_MARKER")) {
                         g_object_set_data(G_OBJECT(w), "e2e-marker-seen", w);
                       }
                       return FALSE;
                     }),
                     nullptr);
  }
  // Cleared before sending, so that an earlier marker cannot pass for this one. Writing the same
  // value again still raises a property event.
  g_object_set_data(G_OBJECT(toplevel), "e2e-marker-seen", nullptr);
  Display* d = Dpy();
  const long value = 1;
  XChangeProperty(d, Xid(toplevel), XInternAtom(d, "_E2E_MARKER", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
  XFlush(d);
}

bool MarkerSeen(GtkWidget* toplevel) {
  return g_object_get_data(G_OBJECT(toplevel), "e2e-marker-seen") != nullptr;
}

void AskWindowManager() {
  Display* d = Dpy();
  const ::Window window = Unmanaged();
  // Removes the previous answer first; otherwise WindowManagerAnswered could be true before the
  // new request is handled.
  XDeleteProperty(d, window, XInternAtom(d, "_NET_FRAME_EXTENTS", False));
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
  e.xclient.format = 32;
  // Goes to the root window with the substructure masks, which is where a window manager listens
  // for requests.
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
}

bool WindowManagerAnswered() {
  // Stays false when no window manager runs, so a wait on it belongs in scripts that have one.
  const TProperty p = ReadProperty(Unmanaged(), "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
  return p.Value && p.Count == 4;
}

}  // namespace e2e::x
