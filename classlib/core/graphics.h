#pragma once

#include <string>

#include "classlib/core/colors.h"

namespace classlib {

// Win32 charset numbers, which the description speaks in.
inline constexpr int ANSI_CHARSET = 0;
inline constexpr int DEFAULT_CHARSET = 1;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Height follows the Win32 rule: negative is the character height without internal
// leading, positive the cell height, both in pixels of the screen.
struct TFontParams {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  int Charset = DEFAULT_CHARSET;
  TColor Color = clWindowText;
  TFontStyles Style = 0;
  friend bool operator==(const TFontParams&, const TFontParams&) = default;
};

}  // namespace classlib
