#include "classlib/web/css.h"

namespace classlib::web {

namespace {

// CSS's system colour of the same meaning, or null where CSS has none and Windows'
// default stands in. The browser resolves these to its own colours, and to the user's
// under forced colours.
const char* CssSystemColor(TSystemColor color) {
  using S = TSystemColor;
  switch (color) {
    case S::Window:
      return "Canvas";
    case S::WindowText:
    case S::MenuText:
      return "CanvasText";
    case S::Highlight:
    case S::MenuHighlight:
      return "Highlight";
    case S::HighlightText:
      return "HighlightText";
    case S::BtnFace:
      return "ButtonFace";
    case S::BtnText:
      return "ButtonText";
    case S::GrayText:
      return "GrayText";
    case S::HotLight:
      return "LinkText";
    case S::ScrollBar:
    case S::Background:
    case S::ActiveCaption:
    case S::InactiveCaption:
    case S::Menu:
    case S::WindowFrame:
    case S::CaptionText:
    case S::ActiveBorder:
    case S::InactiveBorder:
    case S::AppWorkspace:
    case S::BtnShadow:
    case S::InactiveCaptionText:
    case S::BtnHighlight:
    case S::DarkShadow3D:
    case S::Light3D:
    case S::InfoText:
    case S::InfoBk:
    case S::GradientActiveCaption:
    case S::GradientInactiveCaption:
    case S::MenuBar:
      break;
  }
  return nullptr;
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

std::string CssColor(TColor color) { return classlib::CssColor(color, &CssSystemColor); }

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
