#pragma once

#include <string>

#include "classlib/core/graphics.h"

namespace classlib::gtk {

// A colour of the description as a CSS colour: a system colour becomes the theme's
// named colour of that meaning where there is one (clBtnFace is the theme's window and
// dialog background), else Windows' default for it; an RGB colour a hex colour.
std::string CssColor(TColor color);

}  // namespace classlib::gtk
