/*
 * Turns a user's dealings with forms and boxes into script steps. The step functions only queue
 * work while the script is being built; their lambdas find windows and send input later, when the
 * main loop reaches each step. So a lambda copies its texts and looks its window up afresh, while
 * the script is held by reference and must outlive its steps. Input goes out through the X server,
 * so a step that depends on its effect waits for it first.
 */
#include "tests/e2e/gtk/driver/steps.h"

#include <gtk/gtk.h>

#include <cstdlib>

#include "tests/e2e/gtk/driver/probe.h"
#include "tests/e2e/gtk/driver/x_input.h"

namespace e2e {

namespace {

GtkWidget* BoxShowing(const TBoxText& text) {
  for (GtkWidget* box : Boxes()) {
    if (text.Matches(BoxText(box))) return box;
  }
  return nullptr;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void CheckBox(TScript& s, TBoxKind kind, const TBoxText& text, const std::string& owner) {
  const std::string what = "box " + text.Quoted();
  // The program's own windows, read in the program: nothing of them lags.
  const int shown = static_cast<int>(Boxes().size());
  // Counts all boxes, not just the matching one, so a second box fails the step at once even if it
  // closes before the deadline.
  s.CheckThroughout(shown == 1, what + ": " + std::to_string(shown) + " boxes on the screen");
  GtkWidget* box = BoxShowing(text);
  if (box == nullptr) return;
  s.CheckThroughout(gtk_window_get_modal(GTK_WINDOW(box)) != FALSE, what + ": modal");
  s.CheckEqual(x::WindowName(box), kTitle, what + ": caption");
  s.CheckEqual(BoxIconName(box), std::string(kind == TBoxKind::Error ? "dialog-error" : ""),
               what + ": icon");
  const auto buttons = Buttons(box);
  s.CheckEqual(static_cast<int>(buttons.size()), 1, what + ": buttons");
  // The count check above does not leave the function, and front() on an empty vector is
  // undefined.
  if (!buttons.empty())
    s.CheckEqual(Caption(buttons.front()), std::string("OK"), what + ": button");
  if (!owner.empty()) {
    GtkWidget* form = FindForm(owner);
    s.Check(form != nullptr && x::IsTransientFor(box, form), what + ": owned by " + owner);
  }
  const TRect r = x::OuterRect(box);
  const TPoint screen = x::ScreenSize();
  s.Check(r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= screen.X && r.Top + r.Height <= screen.Y,
          what + ": fits on the screen");
  // A window manager places boxes as it sees fit; without one the box's own is seen.
  if (!x::Managed(box)) {
    // Doubled to stay in whole pixels, with 1 allowed for an odd remainder: a box 301 wide on a
    // screen of 1000 may start at 349 (698 + 301 - 1000 = -1) or at 350 (+1).
    s.Check(std::abs(2 * r.Left + r.Width - screen.X) <= 1 &&
                std::abs(2 * r.Top + r.Height - screen.Y) <= 1,
            what + ": centred on the screen");
  }
}

// Enter and Esc go to the window with the keyboard focus: the box gets it first, as a
// window manager gives it to a new window.
void PrepareDismissal(TScript& s, const TBoxText& text, TDismissal how) {
  // A click goes to a point and a close request to the box itself, so neither needs the focus.
  if (how != TDismissal::Enter && how != TDismissal::Escape) return;
  s.Do("focus the box " + text.Quoted(), [text] {
    if (GtkWidget* box = BoxShowing(text)) x::Focus(box);
  });
  // The focus arrives some time after it is asked for; a key pressed earlier could land in another
  // window.
  s.WaitUntil("the focus in the box " + text.Quoted(), [text] {
    GtkWidget* box = BoxShowing(text);
    return box != nullptr && gtk_window_has_toplevel_focus(GTK_WINDOW(box));
  });
}

void DismissNow(const TBoxText& text, TDismissal how) {
  GtkWidget* box = BoxShowing(text);
  // With the box already gone nothing is sent, so no stray key or click reaches the form.
  if (box == nullptr) return;
  switch (how) {
    case TDismissal::OkButton: {
      const auto buttons = Buttons(box);
      if (!buttons.empty()) x::ClickAt(ScreenCentre(buttons.front()));
      break;
    }
    case TDismissal::Enter:
      x::PressKey(GDK_KEY_Return);
      break;
    case TDismissal::Escape:
      x::PressKey(GDK_KEY_Escape);
      break;
    case TDismissal::CloseBox:
      x::RequestClose(box);
      break;
  }
}

}  // namespace

bool TBoxText::Matches(const std::string& shown) const {
  return Whole ? shown == Text : shown.starts_with(Text);
}

std::string TBoxText::Quoted() const { return "\"" + Text + (Whole ? "\"" : "...\""); }

// Unset and empty both give the fallback; text that does not start with a number gives 0, as atoi
// does.
int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

void WaitForForm(TScript& s, const std::string& title) {
  s.WaitUntil("the window " + Quoted(title), [title] {
    GtkWidget* form = FindForm(title);
    return form != nullptr && Drawn(form);
  });
}

void ClickButton(TScript& s, const std::string& form, const std::string& caption) {
  s.Do("click " + Quoted(caption), [&s, form, caption] {
    GtkWidget* w = FindForm(form);
    GtkWidget* button = w != nullptr ? ButtonCaptioned(w, caption) : nullptr;
    // A missing button is recorded as a failed check and the click is skipped.
    s.Check(button != nullptr, "button " + Quoted(caption) + " on " + form);
    if (button != nullptr) x::ClickAt(ScreenCentre(button));
  });
}

void PressKeyIn(TScript& s, const std::string& form, unsigned keysym) {
  s.Do("focus " + form, [form] {
    if (GtkWidget* w = FindForm(form)) x::Focus(w);
  });
  s.WaitUntil("the focus in " + form, [form] {
    GtkWidget* w = FindForm(form);
    return w != nullptr && gtk_window_has_toplevel_focus(GTK_WINDOW(w));
  });
  // The name is looked up while the script is built, so keysym must be one that GDK has a name
  // for.
  s.Do(std::string("press ") + gdk_keyval_name(keysym), [keysym] { x::PressKey(keysym); });
}

void WaitForBox(TScript& s, const TBoxText& text) {
  s.WaitUntil("the box " + text.Quoted(), [text] {
    GtkWidget* box = BoxShowing(text);
    return box != nullptr && Drawn(box);
  });
}

// Leaves the box open, so that further steps can look at it before Dismiss.
void ExpectBox(TScript& s, TBoxKind kind, const TBoxText& text, const std::string& owner) {
  WaitForBox(s, text);
  s.Expect("the box " + text.Quoted() + " to be a proper box",
           [&s, kind, text, owner] { CheckBox(s, kind, text, owner); });
}

void Dismiss(TScript& s, const TBoxText& text, TDismissal how) {
  const std::string what = "dismiss " + text.Quoted() + " with " + Name(how);
  PrepareDismissal(s, text, how);
  s.Do(what, [text, how] { DismissNow(text, how); });
  // Ends when no box matches the text; a following box with the same text can keep it waiting.
  s.WaitUntil(what, [text] { return BoxShowing(text) == nullptr; });
}

// Queues no wait for the box to go: the dismissal is the script's end action, run only when all
// checks passed.
void EndByDismissing(TScript& s, const TBoxText& text, TDismissal how) {
  PrepareDismissal(s, text, how);
  s.Finish("dismiss " + text.Quoted() + " with " + Name(how),
           [text, how] { DismissNow(text, how); });
}

void CloseFormAndEnd(TScript& s, const std::string& form) {
  // Looks once, without retrying, so earlier boxes must be gone by now; a box found here keeps
  // Finish from closing the form.
  s.Do("no box before closing",
       [&s] { s.CheckEqual(static_cast<int>(Boxes().size()), 0, "boxes"); });
  s.Finish("close " + form, [form] {
    if (GtkWidget* w = FindForm(form)) x::RequestClose(w);
  });
}

}  // namespace e2e
