#pragma once

// The driver's hands: real input through the X server (XTest), as a user's mouse and
// keyboard give it, so the server's routing and focus and GTK's modal grab all take
// part; and what a window manager would do or see (focus, close, geometry, hints).

#include <gtk/gtk.h>

#include <string>

#include "tests/e2e/gtk/driver/rect.h"

namespace e2e::x {

void ClickAt(TPoint p);
void PressKey(unsigned keysym);

// Gives the window the keyboard focus, as a window manager does for a new window.
void Focus(GtkWidget* toplevel);
// What a window manager's close box sends: WM_DELETE_WINDOW.
void RequestClose(GtkWidget* toplevel);

// The window with its window manager's frame (_NET_FRAME_EXTENTS), if it has one.
TRect OuterRect(GtkWidget* toplevel);
bool Managed(GtkWidget* toplevel);
TPoint ScreenSize();
std::string WindowName(GtkWidget* toplevel);
// The first image of _NET_WM_ICON; 0 x 0 when there is none.
TPoint IconSize(GtkWidget* toplevel);
bool IsTransientFor(GtkWidget* window, GtkWidget* owner);

// A round trip through the program's own events: the server sends events in order and
// GTK handles them in order, so once the window has seen the marker, GTK has handled
// every input and request sent before it.
void SendMarker(GtkWidget* toplevel);
bool MarkerSeen(GtkWidget* toplevel);

// A round trip through the window manager: it handles requests in the order they come,
// so once it has answered, it has done all it will about every request sent before.
void AskWindowManager();
bool WindowManagerAnswered();

}  // namespace e2e::x
