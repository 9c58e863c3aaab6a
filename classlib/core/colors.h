#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace classlib {

// 0x00BBGGRR, or a system colour: the high bit set and a Win32 COLOR_* index below it.
using TColor = std::uint32_t;
inline constexpr TColor clSystemColor = 0x80000000u;

// Win32's system colours by their COLOR_* index, from COLOR_SCROLLBAR (0) to
// COLOR_MENUBAR (30). Win32 gives no colour the index 25.
enum class TSystemColor : std::uint8_t {
  ScrollBar = 0,
  Background = 1,  // the desktop
  ActiveCaption = 2,
  InactiveCaption = 3,
  Menu = 4,
  Window = 5,
  WindowFrame = 6,
  MenuText = 7,
  WindowText = 8,
  CaptionText = 9,
  ActiveBorder = 10,
  InactiveBorder = 11,
  AppWorkspace = 12,
  Highlight = 13,
  HighlightText = 14,
  BtnFace = 15,
  BtnShadow = 16,
  GrayText = 17,
  BtnText = 18,
  InactiveCaptionText = 19,
  BtnHighlight = 20,
  DarkShadow3D = 21,
  Light3D = 22,
  InfoText = 23,
  InfoBk = 24,
  HotLight = 26,
  GradientActiveCaption = 27,
  GradientInactiveCaption = 28,
  MenuHighlight = 29,
  MenuBar = 30,
};

// The table's last index, and the one index below it that names no colour.
inline constexpr TColor kLastSystemColorIndex = static_cast<TColor>(TSystemColor::MenuBar);
inline constexpr TColor kNoSystemColorIndex = 25;

inline constexpr TColor SystemColor(TSystemColor color) {
  return clSystemColor | static_cast<TColor>(color);
}
inline constexpr TColor clWindowText = SystemColor(TSystemColor::WindowText);
inline constexpr TColor clBtnFace = SystemColor(TSystemColor::BtnFace);

inline constexpr bool IsSystemColor(TColor c) { return (c & clSystemColor) != 0; }

// The system colour that c names; nothing for an RGB colour, and nothing for a system
// colour past the table, which is no colour at all.
inline constexpr std::optional<TSystemColor> SystemColorOf(TColor c) {
  const TColor index = c & ~clSystemColor;
  if (!IsSystemColor(c) || index > kLastSystemColorIndex || index == kNoSystemColorIndex) {
    return std::nullopt;
  }
  return static_cast<TSystemColor>(index);
}

// The rest is for backends whose toolkit has colours of its own (colors.cpp).

// The colour Windows 10 gives a system colour by default, as 0x00BBGGRR: what a backend
// shows where its toolkit has no colour of that meaning.
TColor WindowsDefault(TSystemColor color);

// An RGB colour (0x00BBGGRR) as CSS writes it, red first: "#rrggbb".
std::string HexColor(TColor rgb);

// A toolkit's CSS name for a system colour of the same meaning.
struct TSystemColorName {
  TSystemColor Color;
  const char* Name;
};

// A colour as a toolkit's CSS writes it: a system colour by the toolkit's name for it, or
// as Windows' default where its names have none; an RGB colour as "#rrggbb".
std::string CssColor(TColor color, std::span<const TSystemColorName> toolkitNames);

}  // namespace classlib
