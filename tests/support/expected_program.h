#pragma once

// What the program must show, written once for every suite: the unit tests on the fake
// platform, the soak, both end-to-end drivers (the Win32 one built with mingw-w64) and,
// through print_expected, the accessibility check. Plain data only, so that it needs
// neither the class library nor a toolkit.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace callforms::expected {

// Left, top, width, height in pixels.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// The title of every box: the executable is named callforms.
inline constexpr std::string_view kTitle = "callforms";

// The form as its description lays it out: at 120 pixels per inch, where a line of its
// font is 16 pixels high. Elsewhere the buttons scale by the measured text height.
inline constexpr std::string_view kFormName = "Form1";
inline constexpr std::string_view kFormCaption = "Form1";
inline constexpr TBounds kFormBounds{192, 125, 870, 640};
inline constexpr int kDesignPpi = 120;
inline constexpr int kDesignTextHeight = 16;
inline constexpr int kDesignFontHeight = -13;
inline constexpr std::string_view kFontName = "MS Sans Serif";

// A button, its handler and the numbers one click shows, First to Last in order.
struct TButton {
  std::string_view Name;
  std::string_view Caption;
  TBounds Bounds;
  std::string_view Handler;
  int First;
  int Last;
};

// In tab order, which is also the order they are made in.
inline constexpr std::array<TButton, 3> kButtons{{
    {"Button1", "Bez szablonow", {24, 16, 113, 25}, "Button1Click", 1, 9},
    {"Button2", "Z szablonami", {24, 56, 113, 25}, "Button2Click", 10, 12},
    {"Button3", "__closure", {24, 96, 113, 25}, "Button3Click", 14, 15},
}};

// The box texts one click of the button shows.
inline std::vector<std::string> Shown(const TButton& button) {
  std::vector<std::string> texts;
  for (int v = button.First; v <= button.Last; ++v) texts.push_back(std::to_string(v));
  return texts;
}

// The ways a user dismisses a box; each must let a sequence go on.
enum class TDismissal { OkButton, Enter, Escape, CloseBox };
inline constexpr std::array kDismissals{TDismissal::OkButton, TDismissal::Enter, TDismissal::Escape,
                                        TDismissal::CloseBox};

constexpr const char* Name(TDismissal how) {
  switch (how) {
    case TDismissal::OkButton:
      return "the OK button";
    case TDismissal::Enter:
      return "Enter";
    case TDismissal::Escape:
      return "Esc";
    case TDismissal::CloseBox:
      return "the close box";
  }
  return "?";
}

// The ways in turn, from the given one on, so that a run uses every one.
class TDismissalTurns {
 public:
  explicit TDismissalTurns(TDismissal first = kDismissals.front())
      : FNext(static_cast<std::size_t>(first)) {}
  TDismissal Next() { return kDismissals[FNext++ % kDismissals.size()]; }

 private:
  std::size_t FNext;
};

// The error box of a clicked Button1 in the variant whose Button1 throws this.
inline constexpr std::string_view kClickFailure = "Click failed";
inline constexpr std::string_view kClickFailureText = "Click failed.";  // with the report's stop

inline constexpr std::string_view kNoFormText = "Resource TForm1 not found.";
// How the reader's message on text that is no JSON starts: our part of it, before the
// JSON parser's own wording.
inline constexpr std::string_view kNotADescription =
    "Error reading TForm1: not a valid description";

// The variants that fail before any window shows (tests/e2e/variants/): one error box,
// and exit code 0 once it is dismissed.
struct TStartFailure {
  std::string_view Variant;
  std::string_view Text;  // the box's text, or with WholeText false how it starts
  bool WholeText;
};
inline constexpr std::array<TStartFailure, 8> kStartFailures{{
    {"no-form", kNoFormText, true},
    {"init-hook-throws", "", true},  // it throws an int: a box without text
    {"unknown-handler",
     "Error reading Form1.Button2.OnClick: method Button9Click not found in TForm1.", true},
    {"truncated", kNotADescription, false},
    // Hostile descriptions: refused with a short message, before they strain anything. A
    // closing parenthesis or quote comes before the full stop, so the report adds none.
    {"too-deep", "Error reading TForm1: nested too deeply (more than 8 levels)", true},
    {"long-caption", "Error reading Form1.Caption: longer than 1024 characters.", true},
    {"huge-font", "Error reading Form1.Font.Height: -2147483648 is out of range (-1024 to 1024)",
     true},
    // The byte shows as U+FFFD.
    {"latin1-caption",
     "Error reading TForm1: not a valid description: parse error at line 9, column 21: syntax "
     "error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
     "'\"caf\xEF\xBF\xBD\"'",
     true},
}};

inline bool Matches(const TStartFailure& failure, std::string_view text) {
  return failure.WholeText ? text == failure.Text : text.starts_with(failure.Text);
}

// The failure of that variant, or null. Each is dismissed its own way, so that between
// them they use every way.
constexpr const TStartFailure* FindStartFailure(std::string_view variant) {
  for (const TStartFailure& f : kStartFailures) {
    if (f.Variant == variant) return &f;
  }
  return nullptr;
}
constexpr TDismissal DismissalOf(const TStartFailure& failure) {
  return kDismissals[static_cast<std::size_t>(&failure - kStartFailures.data()) %
                     kDismissals.size()];
}

}  // namespace callforms::expected
