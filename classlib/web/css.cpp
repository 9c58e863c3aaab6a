#include "classlib/web/css.h"

namespace classlib::web {

namespace {

using S = TSystemColor;

// CSS's system colours of a system colour's meaning. The browser resolves them to its
// own colours, and to the user's under forced colours. Windows' default stands in for
// the rest.
constexpr TSystemColorName kCssSystemColors[] = {
    {S::Window, "Canvas"},           {S::WindowText, "CanvasText"},
    {S::MenuText, "CanvasText"},     {S::Highlight, "Highlight"},
    {S::MenuHighlight, "Highlight"}, {S::HighlightText, "HighlightText"},
    {S::BtnFace, "ButtonFace"},      {S::BtnText, "ButtonText"},
    {S::GrayText, "GrayText"},       {S::HotLight, "LinkText"},
};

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

std::string CssColor(TColor color) { return classlib::CssColor(color, kCssSystemColors); }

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
