#pragma once

// What the driver reads of the program's windows, from GTK itself: the widgets as
// the program made them, their places, texts, focus and pixels. Pointers are valid
// within one step only; every step looks its widgets up afresh.

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "tests/e2e/gtk/driver/rect.h"

namespace e2e {

// Top-level windows on the screen (mapped by the X server): the form with that title,
// and the message boxes.
GtkWidget* FindForm(const std::string& title);
std::vector<GtkWidget*> Boxes();
// The one box on the screen, or null when there are none or several.
GtkWidget* OnlyBox();
std::vector<GtkWidget*> VisibleToplevels();

std::vector<GtkWidget*> Buttons(GtkWidget* root);
GtkWidget* ButtonCaptioned(GtkWidget* root, const std::string& caption);
std::string Caption(GtkWidget* button);

// The box's text as shown, its image's icon name ("" without one) and its buttons.
std::string BoxText(GtkWidget* box);
std::string BoxIconName(GtkWidget* box);

TRect RectInWindow(GtkWidget* widget);
TPoint ScreenCentre(GtkWidget* widget);
std::string FocusName(GtkWidget* window);

// The font a button's label is drawn in, as Pango loaded it, and its line height.
struct TFace {
  std::string Family;
  int Pixels = 0;
  int LineHeight = 0;
};
TFace LabelFace(GtkWidget* button);

// True once the window has drawn itself at least once since asked.
bool Drawn(GtkWidget* toplevel);
GdkRGBA PixelAt(GtkWidget* toplevel, int x, int y);
GdkRGBA ThemeColor(GtkWidget* widget, const char* name);

// PNGs go to $E2E_SHOTS (the build tree), or nowhere when it is unset.
void SaveWindow(GtkWidget* toplevel, const std::string& file);
void SaveScreen(const std::string& file);
// The part of the screen under a window: with a box open over it, both.
void SaveScreenUnder(GtkWidget* toplevel, const std::string& file);

}  // namespace e2e
