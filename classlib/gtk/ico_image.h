#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstddef>

#include "classlib/gtk/gobject_ptr.h"

namespace classlib::gtk {

// The picture of an .ico file that holds one uncompressed bitmap of 4, 8 or 24 bits
// per pixel, as RGBA with its mask for alpha: the pixels gdk-pixbuf's ico loader gives,
// without loading that module. Null for anything else (several pictures, PNG, 1 or 32
// bits, damaged data); the caller then asks gdk-pixbuf.
GObjectPtr<GdkPixbuf> DecodeSimpleIco(const guchar* data, std::size_t size);

}  // namespace classlib::gtk
