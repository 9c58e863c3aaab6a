#pragma once

// The web backend: the program as WebAssembly in a page (emscripten; JSPI, or ASYNCIFY
// where the browser lacks it).
// Implements: resources from a table linked into the program (linked_resources.h), the
// page's icon, 96 pixels per inch (CSS pixels; 144 on a touch screen), text height
// measured by the page's layout, form windows drawn in the page (a <section> with a
// caption bar and the buttons as <button>s), a loop that waits for the page's next
// input, and <dialog> boxes shown with showModal(). The page's side is page.js, which
// converts the seam's arguments and waits, and page_dom.js, which builds the page.
// Beside the Win32 and GTK backends:
// - Blocking: the program is suspended (by the engine on a promise, or by ASYNCIFY)
//   while it waits for input or for a box to be dismissed, and resumed by the page;
//   there are no threads and no nested toolkit loop. Either suspends one stack only, so
//   the page's handlers never call the program: they hand their event to the one
//   waiting loop, which dispatches it.
// - Clicks: taken only while the loop waits; one that comes while a click runs or a box
//   shows (a script's click() reaches a button under a modal dialog) is dropped, as on
//   GTK, where clicks also run from the loop.
// - Window: there is no frame and no screen position: the outer size goes to the drawn
//   window and the page places it; its caption is also the document's title.
// - Density: the page's CSS pixels are 96 per inch on every screen (the browser
//   scales them by the device's factor); a touch screen reports 144, so that its
//   buttons are big enough for a finger. No density change is reported.
// - Font: the family is asked for by name with sans-serif behind it; the browser picks
//   the face, and the text height is measured in it.
// - Icon: nothing is loaded from MAINICON. Its resource only says that the program has
//   one, and the page then shows its own copy of the file, the bundle's favicon, in the
//   caption bars; the page's policy admits no picture made from bytes.
// - Command line: none; the page passes no arguments and the program ignores any it is
//   given, as on Windows.
// - Message box: the page's own dialog, not the browser's alert(), which can neither
//   take a caption nor be read by assistive technology.

#include "classlib/platform.h"
#include "classlib/web/event_table.h"

namespace classlib::web {

class TWebPlatform final : public TPlatform {
 public:
  std::optional<std::string> FindResource(std::string_view name) override;
  void SetApplicationIcon(std::string_view name) override;
  std::string ExecutableName() override;

  int ScreenPixelsPerInch(const TRect& where) override;
  int TextHeight(const TFontParams& font) override;

  std::unique_ptr<TNativeForm> CreateForm(const TNativeFormParams& params, TNativeEvent onClose,
                                          TNativeDensityEvent onDensityChanged) override;

  void RunMessageLoop() override;
  void QuitMessageLoop() override;

  void ShowMessageBox(TMsgKind kind, const std::string& caption, const std::string& text) override;

 private:
  TEventTable FEvents;
  bool FQuit = false;
};

}  // namespace classlib::web
