#pragma once

#include <string>

#include "classlib/core/graphics.h"

namespace classlib::gtk {

// A colour of the description as a CSS colour: system colours become the theme's
// named colours (clBtnFace is the theme's window and dialog background), RGB values
// a hex colour.
std::string CssColor(TColor color);

}  // namespace classlib::gtk
