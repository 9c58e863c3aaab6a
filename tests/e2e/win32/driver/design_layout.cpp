/*
 * Works out where the buttons belong at a given density. MeasuredTextHeight creates the form's
 * font for that density and measures a digit with it on the screen; Scaled then multiplies the
 * design bounds by that height over the design height. At the design height the bounds pass
 * through unchanged.
 */
#include "design_layout.h"

#include <array>

#include "e2e.h"

namespace e2e {

using expected::kDesignFontHeight;
using expected::kDesignPpi;
using expected::kDesignTextHeight;

RECT Rect(const expected::TBounds& b) {
  return {b.Left, b.Top, b.Left + b.Width, b.Top + b.Height};
}

int MeasuredTextHeight(int ppi) {
  const int height =
      ppi == kDesignPpi ? kDesignFontHeight : MulDiv(kDesignFontHeight, ppi, kDesignPpi);
  const HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, Widen(expected::kFontName).c_str());
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  std::array<wchar_t, LF_FACESIZE> face{};
  GetTextFaceW(screen, static_cast<int>(face.size()), face.data());
  SIZE extent{};
  GetTextExtentPoint32W(screen, L"0", 1, &extent);
  // The font must be out of the device context before it can be deleted. The face is checked only
  // after this clean-up, so a failure there leaks nothing.
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  ExpectEq(std::wstring(face.data()), Widen(expected::kFontName), "the face that the prefix gives");
  Log("font height " + std::to_string(height) + " at " + std::to_string(ppi) +
      " ppi: text height " + std::to_string(extent.cy));
  return extent.cy;
}

RECT Scaled(const RECT& r, int textHeight) {
  if (textHeight == kDesignTextHeight) return r;
  const auto s = [&](LONG v) {
    return static_cast<LONG>(MulDiv(v, textHeight, kDesignTextHeight));
  };
  // Position and size are rounded separately, and right and bottom are sums. With heights in the
  // ratio 3 to 2, left 1 and right 2 give left 2 and right 4, while scaling the right edge itself
  // would give 3.
  const LONG left = s(r.left), top = s(r.top);
  return {left, top, left + s(r.right - r.left), top + s(r.bottom - r.top)};
}

}  // namespace e2e
