#include "classlib/web/css.h"

#include <array>
#include <cstdio>

namespace classlib::web {

namespace {

// COLOR_WINDOWTEXT and COLOR_BTNFACE; any other index draws as the button face.
constexpr TColor kWindowText = 0x000000;
constexpr TColor kButtonFace = 0xF0F0F0;

std::string Hex(TColor bgr) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", static_cast<unsigned>(bgr & 0xFF),
                static_cast<unsigned>((bgr >> 8) & 0xFF),
                static_cast<unsigned>((bgr >> 16) & 0xFF));
  return text.data();
}

// A CSS string: quotes and backslashes escaped, line breaks as escapes.
std::string Quoted(const std::string& s) {
  std::string quoted = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n' || c == '\r') {
      quoted += "\\a ";
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

}  // namespace

std::string CssColor(TColor color) {
  if (IsSystemColor(color)) {
    return Hex(SystemColorIndex(color) == SystemColorIndex(clWindowText) ? kWindowText
                                                                         : kButtonFace);
  }
  return Hex(color);
}

std::string CssFont(const TFontParams& font, int emPixels) {
  std::string css;
  if ((font.Style & fsItalic) != 0) css += "italic ";
  if ((font.Style & fsBold) != 0) css += "bold ";
  return css + std::to_string(emPixels) + "px " + Quoted(font.Name) + ", sans-serif";
}

std::string CssDecoration(const TFontParams& font) {
  const bool under = (font.Style & fsUnderline) != 0;
  const bool through = (font.Style & fsStrikeOut) != 0;
  if (under && through) return "underline line-through";
  return under ? "underline" : through ? "line-through" : "none";
}

}  // namespace classlib::web
