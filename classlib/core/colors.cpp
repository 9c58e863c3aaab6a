/*
 * Turns a TColor into CSS text. CssColor first asks SystemColorOf whether the value names a system
 * colour: if not, HexColor writes its channels; if so, the toolkit's own name is preferred and the
 * table of Windows defaults is the fallback. The table is constant and its row order is checked at
 * compile time, which lets RowOf compute a position instead of searching.
 */
#include "classlib/core/colors.h"

#include <array>

namespace classlib {

namespace {

constexpr TColor Rgb(unsigned red, unsigned green, unsigned blue) {
  // Red goes in the lowest byte: Rgb(0, 120, 215) is 0xD77800.
  return red | green << 8 | blue << 16;
}

struct TSystemColorRow {
  TSystemColor Color;
  TColor Default;
};

// Every system colour, in the order of its index, with Windows 10's default for it.
constexpr std::array<TSystemColorRow, 30> kSystemColors{{
    {TSystemColor::ScrollBar, Rgb(200, 200, 200)},
    {TSystemColor::Background, Rgb(0, 0, 0)},
    {TSystemColor::ActiveCaption, Rgb(153, 180, 209)},
    {TSystemColor::InactiveCaption, Rgb(191, 205, 219)},
    {TSystemColor::Menu, Rgb(240, 240, 240)},
    {TSystemColor::Window, Rgb(255, 255, 255)},
    {TSystemColor::WindowFrame, Rgb(100, 100, 100)},
    {TSystemColor::MenuText, Rgb(0, 0, 0)},
    {TSystemColor::WindowText, Rgb(0, 0, 0)},
    {TSystemColor::CaptionText, Rgb(0, 0, 0)},
    {TSystemColor::ActiveBorder, Rgb(180, 180, 180)},
    {TSystemColor::InactiveBorder, Rgb(244, 247, 252)},
    {TSystemColor::AppWorkspace, Rgb(171, 171, 171)},
    {TSystemColor::Highlight, Rgb(0, 120, 215)},
    {TSystemColor::HighlightText, Rgb(255, 255, 255)},
    {TSystemColor::BtnFace, Rgb(240, 240, 240)},
    {TSystemColor::BtnShadow, Rgb(160, 160, 160)},
    {TSystemColor::GrayText, Rgb(109, 109, 109)},
    {TSystemColor::BtnText, Rgb(0, 0, 0)},
    {TSystemColor::InactiveCaptionText, Rgb(0, 0, 0)},
    {TSystemColor::BtnHighlight, Rgb(255, 255, 255)},
    {TSystemColor::DarkShadow3D, Rgb(105, 105, 105)},
    {TSystemColor::Light3D, Rgb(227, 227, 227)},
    {TSystemColor::InfoText, Rgb(0, 0, 0)},
    {TSystemColor::InfoBk, Rgb(255, 255, 225)},
    {TSystemColor::HotLight, Rgb(0, 102, 204)},
    {TSystemColor::GradientActiveCaption, Rgb(185, 209, 234)},
    {TSystemColor::GradientInactiveCaption, Rgb(215, 228, 242)},
    {TSystemColor::MenuHighlight, Rgb(0, 120, 215)},
    {TSystemColor::MenuBar, Rgb(240, 240, 240)},
}};

// The row of an index, found without a search: indices below the missing one stand at
// their own position, those above it one earlier.
constexpr std::size_t RowOf(TColor index) {
  // Index 24 stays at row 24, 26 moves to row 25 and 30 to row 29, the last. Index 25 would land
  // on row 24, another colour's, so callers must rule it out first.
  return index < kNoSystemColorIndex ? index : index - 1;
}

// Makes a row added, dropped or moved out of step with the enum a compile error rather than a
// wrong colour.
constexpr bool RowsStandAtTheirIndex() {
  for (TColor index = 0; index <= kLastSystemColorIndex; ++index) {
    if (index != kNoSystemColorIndex &&
        static_cast<TColor>(kSystemColors[RowOf(index)].Color) != index)
      return false;
  }
  return true;
}
static_assert(RowsStandAtTheirIndex());
// SystemColorOf must give nothing for the missing index, since CssColor passes its result on to
// RowOf.
static_assert(!SystemColorOf(clSystemColor | kNoSystemColorIndex));

}  // namespace

TColor WindowsDefault(TSystemColor color) {
  return kSystemColors[RowOf(static_cast<TColor>(color))].Default;
}

std::string HexColor(TColor rgb) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "#";
  // Lowest byte first gives CSS its red, green, blue order: 0xD77800 becomes "#0078d7".
  for (const int shift : {0, 8, 16}) {
    const unsigned channel = (rgb >> shift) & 0xFF;
    hex += kDigits[channel >> 4];
    hex += kDigits[channel & 0xF];
  }
  return hex;
}

std::string CssColor(TColor color, std::span<const TSystemColorName> toolkitNames) {
  const std::optional<TSystemColor> system = SystemColorOf(color);
  if (!system) return HexColor(color);
  // The first entry for the colour wins; an empty list goes straight to the default, so clBtnFace
  // gives "#f0f0f0".
  for (const TSystemColorName& named : toolkitNames) {
    if (named.Color == *system) return named.Name;
  }
  return HexColor(WindowsDefault(*system));
}

}  // namespace classlib
