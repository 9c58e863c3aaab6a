#pragma once

// The one seam between the class library and a windowing toolkit. Exactly one backend
// (win32/, gtk/, web/, or the tests' fake) is linked into a program and defines
// Platform(), and AnswerCommandLine() where the program reads its command line.
// Backend headers stay out of this file and of everything that includes it.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "classlib/core/closure.h"
#include "classlib/core/command_line.h"
#include "classlib/core/graphics.h"

namespace classlib {

enum class TMsgKind { Plain, Error };

struct TNativeFormParams {
  std::string Name;
  std::string Caption;
  TRect Bounds;  // outer rectangle on the screen
  TColor Color = clBtnFace;
  TFontParams Font;
};

struct TNativeButtonParams {
  std::string Name;
  std::string Caption;
  TRect Bounds;  // inside the form's client area
};

// Called by the backend from its native callbacks. Each is noexcept: the class library
// catches everything on its side of the seam and reports it through the application.
using TNativeEvent = Closure<void()>;
// The window's text is now meant for this many pixels per inch: it moved to a screen of
// another density, or the desktop's text size changed. The backend has already given the
// window any new outer rectangle that the system chose.
using TNativeDensityEvent = Closure<void(int pixelsPerInch)>;

class TNativeControl {
 public:
  virtual ~TNativeControl() = default;
  virtual void SetBounds(const TRect& bounds) = 0;  // inside the form's client area
};

class TNativeForm {
 public:
  virtual ~TNativeForm() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The form creates its buttons in their TabOrder, so creation order is focus order.
  virtual std::unique_ptr<TNativeControl> CreateButton(const TNativeButtonParams& params,
                                                       TNativeEvent onClick) = 0;
  // The font of the window and of every control on it; its height in screen pixels.
  virtual void SetFont(const TFontParams& font) = 0;
};

class TPlatform {
 public:
  virtual ~TPlatform() = default;

  // The bytes of a named resource of the program, or nothing when it has none.
  virtual std::optional<std::string> FindResource(std::string_view name) = 0;
  // Makes the named icon the application's icon; windows created later show it.
  virtual void SetApplicationIcon(std::string_view name) = 0;
  // The program file's name, possibly with its folder.
  virtual std::string ExecutableName() = 0;

  // The density of the screen on which a window of this outer rectangle opens: on a
  // desktop of several monitors, the one nearest to it.
  virtual int ScreenPixelsPerInch(const TRect& where) = 0;
  // Pixel height of one line of text in the font, as the form's controls draw it.
  virtual int TextHeight(const TFontParams& font) = 0;

  // Creates a hidden top-level window. onClose fires when the user asks to close it;
  // the window stays until the returned object is destroyed. onDensityChanged fires when
  // the window has moved to a screen of another density or the desktop's text size changed.
  virtual std::unique_ptr<TNativeForm> CreateForm(const TNativeFormParams& params,
                                                  TNativeEvent onClose,
                                                  TNativeDensityEvent onDensityChanged) = 0;

  // Handles messages until QuitMessageLoop is called (from inside the loop).
  virtual void RunMessageLoop() = 0;
  virtual void QuitMessageLoop() = 0;

  // A modal box with one OK button, owned by the program's windows so that none of them
  // takes input while it shows; returns once it is dismissed in any way. May throw.
  virtual void ShowMessageBox(TMsgKind kind, const std::string& caption,
                              const std::string& text) = 0;
};

// Defined by the backend linked in.
TPlatform& Platform();

// The program's command line as main got it (arguments[0] is the program itself),
// answered before Platform() is first used and before anything opens a display: the
// backend takes its toolkit's options out and answers the rest by its own usage text, or
// answers Run to anything where its program takes no arguments (the web). Where the
// program is to run, the backend has made ready what Platform() needs, or refuses when it
// cannot (GTK without a display). The Windows program ignores its command line: its
// backend has no such call.
TCommandLineAnswer AnswerCommandLine(std::span<char* const> arguments, const TProgramInfo& program);

}  // namespace classlib
