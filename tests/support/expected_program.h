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

// A variant that fails before any window shows: its box's text, or with WholeText false
// how it starts. The list of them, kStartFailures, is made with the variants themselves
// (tests/e2e/variants/variants.cmake, start_failures.h in the build).
struct TStartFailure {
  std::string_view Variant;
  std::string_view Text;
  bool WholeText;
};

inline bool Matches(const TStartFailure& failure, std::string_view text) {
  return failure.WholeText ? text == failure.Text : text.starts_with(failure.Text);
}

}  // namespace callforms::expected
