#pragma once

// What only the X server knows: Wine does not hand a window's icon to another process,
// and a screenshot is best taken of the Xvfb root window. Wine starts Unix programs too,
// so the driver asks xprop and ImageMagick's import.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// An icon image as _NET_WM_ICON holds it: ARGB, rows from the top.
struct TIconImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  friend bool operator==(const TIconImage&, const TIconImage&) = default;
};

// Every image of the window's _NET_WM_ICON.
std::vector<TIconImage> X11Icons(HWND window);

// Saves the screen's rectangle as a PNG file (a Unix path).
void SaveScreenshot(const RECT& area, const std::string& unixPath);

}  // namespace e2e
