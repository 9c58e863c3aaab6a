// The program as a user meets it: the window and its buttons at the screen's density,
// the focus order, every sequence with every way of dismissing a box, repeats, clicks
// that a box must hold off, and the close.

#include <gtk/gtk.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"
#include "tests/e2e/gtk/driver/x_input.h"

using namespace e2e;

namespace {

const std::string kForm = "Form1";

struct TButtonLayout {
  const char* Name;
  const char* Caption;
  TRect Laid;  // as the description lays it out, for a text height of 16
};
constexpr std::array<TButtonLayout, 3> kButtons{{
    {"Button1", "Bez szablonow", {24, 16, 113, 25}},
    {"Button2", "Z szablonami", {24, 56, 113, 25}},
    {"Button3", "__closure", {24, 96, 113, 25}},
}};

// v * num / den for positive values, rounded half up: the form's scaling rule.
int Scale(int v, int num, int den) { return (2 * v * num + den) / (2 * den); }

TRect Scaled(const TRect& r, int textHeight) {
  if (textHeight == 16) return r;
  return {Scale(r.Left, textHeight, 16), Scale(r.Top, textHeight, 16),
          Scale(r.Width, textHeight, 16), Scale(r.Height, textHeight, 16)};
}

int Channel(double v) { return static_cast<int>(v * 255 + 0.5); }

void CheckWindow(TScript& s, int ppi) {
  GtkWidget* form = FindForm(kForm);
  s.CheckEqual(x::OuterRect(form), TRect{192, 125, 870, 640}, "the window's outer rectangle");
  s.CheckEqual(x::WindowName(form), kForm, "the window's title");
  const TPoint icon = x::IconSize(form);
  s.Check(icon.X == 32 && icon.Y == 32, "the window shows the 32 x 32 MAINICON");

  // The button-face colour of the theme, where no button is.
  const GdkRGBA face = ThemeColor(form, "theme_bg_color");
  const GdkRGBA seen = PixelAt(form, 600, 400);
  s.Check(Channel(face.red) == Channel(seen.red) && Channel(face.green) == Channel(seen.green) &&
              Channel(face.blue) == Channel(seen.blue),
          "the window's colour is the theme's button face");

  const auto buttons = Buttons(form);
  s.CheckEqual(static_cast<int>(buttons.size()), 3, "buttons on the window");
  if (buttons.size() != 3) return;

  // The rule: the description's font height, -13 at 120 ppi, rescaled to the screen;
  // the bounds scaled by the text height measured in that font over 16.
  const TFace font = LabelFace(buttons.front());
  const int pixels = Scale(13, ppi, 120);
  std::printf("font: %s %d px, text height %d at %d ppi\n", font.Family.c_str(), font.Pixels,
              font.LineHeight, ppi);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const TButtonLayout& expected = kButtons[i];
    const std::string what = std::string("button ") + expected.Name;
    s.CheckEqual(std::string(gtk_widget_get_name(buttons[i])), std::string(expected.Name),
                 what + ": name");
    s.CheckEqual(Caption(buttons[i]), std::string(expected.Caption), what + ": caption");
    s.CheckEqual(LabelFace(buttons[i]).Pixels, pixels, what + ": font size in pixels");
    const TRect rect = Scaled(expected.Laid, font.LineHeight);
    s.CheckEqual(RectInWindow(buttons[i]), rect, what + ": rectangle");
    std::printf("%s \"%s\": (%d,%d) %dx%d\n", expected.Name, expected.Caption, rect.Left, rect.Top,
                rect.Width, rect.Height);
  }
  SaveWindow(form, "gtk-main.png");
}

void ExpectFocus(TScript& s, const char* name) {
  s.WaitUntil(std::string("the focus on ") + name, [name] {
    GtkWidget* form = FindForm(kForm);
    return form != nullptr && FocusName(form) == name;
  });
}

// Dismissals take turns, so that every way is used and each lets the sequence go on.
TDismiss NextDismissal() {
  static int turn = 0;
  constexpr std::array kWays{TDismiss::Click, TDismiss::Enter, TDismiss::Escape,
                             TDismiss::CloseBox};
  return kWays[turn++ % kWays.size()];
}

void Sequence(TScript& s, int first, int last) {
  for (int v = first; v <= last; ++v) {
    if (v == 13) continue;
    ExpectBox(s, TBoxKind::Plain, std::to_string(v), kForm);
    Dismiss(s, std::to_string(v), NextDismissal());
  }
}

// With a box open the form takes no input: clicks on the other buttons, the close box
// and the keyboard start nothing, and the same box stays.
void HoldOff(TScript& s, const std::string& text) {
  ClickButton(s, kForm, "Z szablonami");
  ClickButton(s, kForm, "__closure");
  s.Do("close the window", [] { x::RequestClose(FindForm(kForm)); });
  s.Pause(300);
  s.Do("nothing started", [&s, text] {
    const auto boxes = Boxes();
    s.CheckEqual(static_cast<int>(boxes.size()), 1, "boxes while one is open");
    if (!boxes.empty()) s.CheckEqual(BoxText(boxes.front()), text, "the box that stays");
    s.Check(FindForm(kForm) != nullptr, "the window stays while a box is open");
  });
}

}  // namespace

void BuildScript(TScript& s) {
  const int ppi = EnvInt("E2E_PPI", 120);

  WaitForForm(s, kForm);
  s.Do("the window and its buttons", [&s, ppi] { CheckWindow(s, ppi); });

  s.Do("focus the window", [] { x::Focus(FindForm(kForm)); });
  ExpectFocus(s, "Button1");
  for (const char* next : {"Button2", "Button3", "Button1"}) {
    s.Do("press Tab", [] { x::PressKey(GDK_KEY_Tab); });
    ExpectFocus(s, next);
  }

  ClickButton(s, kForm, "Bez szablonow");
  ExpectBox(s, TBoxKind::Plain, "1", kForm);
  HoldOff(s, "1");
  s.Do("screenshots of a box", [] {
    if (GtkWidget* box = OnlyBox()) SaveWindow(box, "gtk-box-alone.png");
    SaveScreenUnder(FindForm(kForm), "gtk-box.png");
  });
  Dismiss(s, "1", NextDismissal());
  Sequence(s, 2, 9);

  ClickButton(s, kForm, "Z szablonami");
  Sequence(s, 10, 12);
  ClickButton(s, kForm, "__closure");
  Sequence(s, 14, 15);

  // A second click runs the sequence again; so does the keyboard.
  ClickButton(s, kForm, "__closure");
  Sequence(s, 14, 15);
  PressKeyIn(s, kForm, GDK_KEY_Tab);
  ExpectFocus(s, "Button1");
  s.Do("press Tab", [] { x::PressKey(GDK_KEY_Tab); });
  ExpectFocus(s, "Button2");
  s.Do("press space", [] { x::PressKey(GDK_KEY_space); });
  Sequence(s, 10, 12);

  CloseFormAndEnd(s, kForm);
}
