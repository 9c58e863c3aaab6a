#pragma once

#include <string>

#include "x11.h"

namespace e2e {

// The first image of an .ico file, as Wine puts it into _NET_WM_ICON: the colours of the
// image, opaque where the mask is clear.
TIconImage ReadIconFile(const std::string& unixPath);

}  // namespace e2e
