#include <array>
#include <vector>

#include "cases.h"
#include "e2e.h"
#include "input.h"
#include "main_window.h"
#include "remote_memory.h"

namespace e2e {

using namespace std::chrono_literals;

namespace {

// The description's font and the density and text height it was laid out for.
constexpr int kDesignPpi = 120;
constexpr int kDesignTextHeight = 16;
constexpr int kDesignFontHeight = -13;

// The text height of the description's font rescaled to that density, measured here as
// the program measures it.
int TextHeightAt(int ppi) {
  const int height =
      ppi == kDesignPpi ? kDesignFontHeight : MulDiv(kDesignFontHeight, ppi, kDesignPpi);
  const HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  SIZE extent{};
  GetTextExtentPoint32W(screen, L"0", 1, &extent);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return extent.cy;
}

RECT Scaled(const RECT& r, int textHeight) {
  if (textHeight == kDesignTextHeight) return r;
  const auto s = [&](LONG v) {
    return static_cast<LONG>(MulDiv(v, textHeight, kDesignTextHeight));
  };
  const LONG left = s(r.left), top = s(r.top);
  return {left, top, left + s(r.right - r.left), top + s(r.bottom - r.top)};
}

// What the system would suggest for the new density: the same place, the size rescaled.
RECT Suggested(const RECT& outer, int ppi) {
  return {outer.left, outer.top, outer.left + MulDiv(outer.right - outer.left, ppi, kDesignPpi),
          outer.top + MulDiv(outer.bottom - outer.top, ppi, kDesignPpi)};
}

std::vector<RECT> ButtonBounds(HWND main) {
  std::vector<RECT> bounds;
  for (const HWND child : Children(main)) bounds.push_back(ClientBounds(child));
  return bounds;
}

}  // namespace

void DensityChangeCase(const TOptions& o) {
  Expect(o.Ppi == kDesignPpi, "this case starts at the description's density");
  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  ExpectEq(TextHeightAt(kDesignPpi), kDesignTextHeight, "text height at 120 ppi");
  RECT original;
  GetWindowRect(main, &original);
  const std::vector<RECT> design = ButtonBounds(main);  // at 120 ppi, the description's
  ExpectEq(design.size(), std::size_t{3}, "number of buttons");

  // Wine does not carry the RECT across processes: it goes into the program's memory.
  TRemoteBlock suggestion(run.Process(), sizeof(RECT));
  for (const int ppi : {144, 96, 120}) {
    const RECT suggested = Suggested(original, ppi);
    suggestion.Put(suggested);
    SendTo(main, WM_DPICHANGED, MAKEWPARAM(ppi, ppi), suggestion.Address(), "WM_DPICHANGED");

    const std::string at = "after WM_DPICHANGED to " + std::to_string(ppi) + " ppi";
    RECT outer;
    GetWindowRect(main, &outer);
    ExpectEq(outer, suggested, at + ": the window's rectangle");
    const int textHeight = TextHeightAt(ppi);
    const std::vector<RECT> shown = ButtonBounds(main);
    ExpectEq(shown.size(), design.size(), at + ": number of buttons");
    for (std::size_t i = 0; i < design.size(); ++i) {
      ExpectEq(shown[i], Scaled(design[i], textHeight),
               at + ": button " + std::to_string(i + 1) + " (text height " +
                   std::to_string(textHeight) + ")");
    }
    Log(at + ": window " + Describe(outer) + ", text height " + std::to_string(textHeight) +
        ", button 1 at " + Describe(shown[0]));
  }
  const std::vector<RECT> back = ButtonBounds(main);
  for (std::size_t i = 0; i < design.size(); ++i) {
    ExpectEq(back[i], design[i], "back at 120 ppi, button " + std::to_string(i + 1));
  }
  ExpectEq(TextHeightAt(kDesignPpi), kDesignTextHeight, "text height back at 120 ppi");

  std::vector<TDismissal> ways{TDismissal::OkButton, TDismissal::Enter};
  RunSequence(run, main, L"Bez szablonow", {1, 2, 3, 4, 5, 6, 7, 8, 9}, ways);
  CloseMainWindow(run, main);
}

}  // namespace e2e
