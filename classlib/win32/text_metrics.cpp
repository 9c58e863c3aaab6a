/*
 * Builds a GDI font from a description and measures the height of a text line by selecting that
 * font into the screen's device context.
 */
#include "classlib/win32/text_metrics.h"

#include "classlib/win32/last_error.h"
#include "classlib/win32/wide_text.h"

namespace classlib::win32 {

TFontHandle CreateFontFor(const TFontParams& font) {
  const auto on = [&](TFontStyle style) -> DWORD { return (font.Style & style) != 0; };
  TFontHandle handle(CreateFontW(
      font.Height, 0, 0, 0, on(fsBold) ? FW_BOLD : FW_NORMAL, on(fsItalic), on(fsUnderline),
      on(fsStrikeOut), static_cast<DWORD>(font.Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
      DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Widen(font.Name).c_str()));
  if (!handle) RaiseLastError("CreateFontW");
  return handle;
}

int MeasureTextHeight(const TFontParams& font) {
  const TFontHandle handle = CreateFontFor(font);
  const TScreenDC screen;
  // Declared last and so destroyed first: the selection ends before the screen context and the
  // font go.
  const TSelection selected(screen.Get(), handle.get());
  SIZE extent{};
  // The height belongs to the font, not the glyph, so one digit is enough.
  if (!GetTextExtentPoint32W(screen.Get(), L"0", 1, &extent)) {
    RaiseLastError("GetTextExtentPoint32W");
  }
  return extent.cy;
}

}  // namespace classlib::win32
