#pragma once

#include <string>

#include "classlib/core/graphics.h"

namespace classlib::web {

// A colour of the description as CSS: a system colour as CSS's system colour of that
// meaning where there is one (clBtnFace is ButtonFace), else Windows' default for it; an
// RGB colour as a hex colour.
std::string CssColor(TColor color);

// The CSS font shorthand for a font of this em size in pixels: its family quoted, then
// the browser's sans-serif where the family is missing (the same in every browser).
std::string CssFont(const TFontParams& font, int emPixels);

// The text-decoration for the font's underline and strike-out.
std::string CssDecoration(const TFontParams& font);

}  // namespace classlib::web
