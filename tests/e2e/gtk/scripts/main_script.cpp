// The program as a user meets it: the window and its buttons at the screen's density,
// the focus order, every sequence with every way of dismissing a box, repeats, clicks
// that a box must hold off, and the close.

#include <gtk/gtk.h>

#include <cstdio>
#include <string>

#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/steps.h"
#include "tests/e2e/gtk/driver/x_input.h"

using namespace e2e;

namespace {

namespace expected = callforms::expected;

// v * num / den for positive values, rounded half up: the form's scaling rule.
int Scale(int v, int num, int den) { return (2 * v * num + den) / (2 * den); }

TRect Scaled(const TRect& r, int textHeight) {
  constexpr int design = expected::kDesignTextHeight;
  if (textHeight == design) return r;
  return {Scale(r.Left, textHeight, design), Scale(r.Top, textHeight, design),
          Scale(r.Width, textHeight, design), Scale(r.Height, textHeight, design)};
}

int Channel(double v) { return static_cast<int>(v * 255 + 0.5); }

// The rule: the description's font height, -13 at 120 ppi, rescaled to the screen;
// the bounds scaled by the text height measured in that font over 16.
int FontPixels(int ppi) { return Scale(-expected::kDesignFontHeight, ppi, expected::kDesignPpi); }

TRect ButtonRect(std::size_t i, const TFace& font) {
  return Scaled(Rect(expected::kButtons[i].Bounds), font.LineHeight);
}

void CheckWindow(TScript& s, int ppi) {
  GtkWidget* form = FindForm(kForm);
  s.CheckEqual(x::OuterRect(form), Rect(expected::kFormBounds), "the window's outer rectangle");
  s.CheckEqual(x::WindowName(form), std::string(expected::kFormCaption), "the window's title");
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
  const TFace font = LabelFace(buttons.front());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const std::string name(expected::kButtons[i].Name);
    const std::string what = "button " + name;
    s.CheckEqual(std::string(gtk_widget_get_name(buttons[i])), name, what + ": name");
    s.CheckEqual(Caption(buttons[i]), std::string(expected::kButtons[i].Caption),
                 what + ": caption");
    s.CheckEqual(LabelFace(buttons[i]).Pixels, FontPixels(ppi), what + ": font size in pixels");
    s.CheckEqual(RectInWindow(buttons[i]), ButtonRect(i, font), what + ": rectangle");
  }
}

// Once, after the checks: what the log and the README's screenshot show.
void ReportWindow(int ppi) {
  GtkWidget* form = FindForm(kForm);
  const auto buttons = Buttons(form);
  if (buttons.size() != 3) return;
  const TFace font = LabelFace(buttons.front());
  std::printf("font: %s %d px, text height %d at %d ppi\n", font.Family.c_str(), font.Pixels,
              font.LineHeight, ppi);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const std::string name(expected::kButtons[i].Name);
    const std::string caption(expected::kButtons[i].Caption);
    const TRect rect = ButtonRect(i, font);
    std::printf("%s \"%s\": (%d,%d) %dx%d\n", name.c_str(), caption.c_str(), rect.Left, rect.Top,
                rect.Width, rect.Height);
  }
  SaveWindow(form, "gtk-main.png");
}

void ExpectFocus(TScript& s, std::string_view buttonName) {
  const std::string name(buttonName);
  s.WaitUntil("the focus on " + name, [name] {
    GtkWidget* form = FindForm(kForm);
    return form != nullptr && FocusName(form) == name;
  });
}

// Dismissals take turns, so that every way is used and each lets the sequence go on.
expected::TDismissalTurns turns;

// The boxes of a sequence, from the `from`-th on (1 for all of them).
void Sequence(TScript& s, const expected::TButton& button, std::size_t from = 1) {
  const auto shown = expected::Shown(button);
  for (std::size_t i = from - 1; i < shown.size(); ++i) {
    ExpectBox(s, TBoxKind::Plain, shown[i], kForm);
    Dismiss(s, shown[i], turns.Next());
  }
}

std::string CaptionOf(const expected::TButton& button) { return std::string(button.Caption); }

// With a box open the form takes no input: clicks on the other buttons, the close box
// and the keyboard start nothing, and the same box stays.
void HoldOff(TScript& s, const std::string& text) {
  ClickButton(s, kForm, CaptionOf(expected::kButtons[1]));
  ClickButton(s, kForm, CaptionOf(expected::kButtons[2]));
  s.Do("close the window", [] { x::RequestClose(FindForm(kForm)); });
  s.Do("mark the end of the input", [] { x::SendMarker(FindForm(kForm)); });
  s.WaitUntil("the input handled", [] { return x::MarkerSeen(FindForm(kForm)); });
  s.Do("nothing started", [&s, text] {
    const auto boxes = Boxes();
    s.CheckEqual(static_cast<int>(boxes.size()), 1, "boxes while one is open");
    if (!boxes.empty()) s.CheckEqual(BoxText(boxes.front()), text, "the box that stays");
    s.Check(FindForm(kForm) != nullptr, "the window stays while a box is open");
  });
}

}  // namespace

void BuildScript(TScript& s) {
  const int ppi = EnvInt("E2E_PPI", expected::kDesignPpi);
  const auto& [plain, generic, closure] = expected::kButtons;

  WaitForForm(s, kForm);
  s.Expect("the window and its buttons", [&s, ppi] { CheckWindow(s, ppi); });
  s.Do("report the window", [ppi] { ReportWindow(ppi); });

  // The focus starts on the first button; Tab goes round in the tab order.
  s.Do("focus the window", [] { x::Focus(FindForm(kForm)); });
  ExpectFocus(s, plain.Name);
  for (const auto& next : {generic, closure, plain}) {
    s.Do("press Tab", [] { x::PressKey(GDK_KEY_Tab); });
    ExpectFocus(s, next.Name);
  }

  ClickButton(s, kForm, CaptionOf(plain));
  const std::string first = std::to_string(plain.First);
  ExpectBox(s, TBoxKind::Plain, first, kForm);
  HoldOff(s, first);
  s.Do("screenshots of a box", [] {
    if (GtkWidget* box = OnlyBox()) SaveWindow(box, "gtk-box-alone.png");
    SaveScreenUnder(FindForm(kForm), "gtk-box.png");
  });
  Dismiss(s, first, turns.Next());
  Sequence(s, plain, 2);

  ClickButton(s, kForm, CaptionOf(generic));
  Sequence(s, generic);
  ClickButton(s, kForm, CaptionOf(closure));
  Sequence(s, closure);

  // A second click runs the sequence again; so does the keyboard.
  ClickButton(s, kForm, CaptionOf(closure));
  Sequence(s, closure);
  PressKeyIn(s, kForm, GDK_KEY_Tab);
  ExpectFocus(s, plain.Name);
  s.Do("press Tab", [] { x::PressKey(GDK_KEY_Tab); });
  ExpectFocus(s, generic.Name);
  s.Do("press space", [] { x::PressKey(GDK_KEY_space); });
  Sequence(s, generic);

  CloseFormAndEnd(s, kForm);
}
