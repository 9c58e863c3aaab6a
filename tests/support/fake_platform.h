#pragma once

// A platform without windows: serves resources given by the test, records every box and
// every window, and runs a script of user actions as its message loop.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "classlib/platform.h"

namespace classlib::testing {

struct TBox {
  TMsgKind Kind;
  std::string Caption;
  std::string Text;
  friend bool operator==(const TBox&, const TBox&) = default;
};

// What a box throws when told to.
struct TBoxFailure : std::runtime_error {
  TBoxFailure() : std::runtime_error("box failed") {}
};

// A monitor of the desktop, in screen pixels, with its own density.
struct TFakeMonitor {
  TRect Bounds;
  int PixelsPerInch;
};

struct TFakeButton {
  TNativeButtonParams Params;  // Bounds follow SetBounds
  TNativeEvent OnClick;
  bool Alive = true;
};

struct TFakeForm {
  TNativeFormParams Params;  // Font follows SetFont
  TNativeEvent OnClose;
  TNativeDensityEvent OnDensityChanged;
  bool Visible = false;
  bool Alive = true;
  std::vector<std::shared_ptr<TFakeButton>> Buttons;  // in creation order
};

class TFakePlatform final : public TPlatform {
 public:
  // Back to a blank platform: 120 pixels per inch, a text height of 16, no resources.
  void Reset();

  // Set up by the test.
  std::map<std::string, std::string, std::less<>> Resources;
  std::string Executable = "/usr/bin/callforms";
  int PixelsPerInch = 120;             // the system's, fixed at sign-in
  std::vector<TFakeMonitor> Monitors;  // none: every window opens at PixelsPerInch
  std::function<int(const TFontParams&)> TextHeightOf;
  int ThrowFromBox = 0;  // the k-th box (from 1) and every later one throw; 0: none
  std::deque<std::function<void()>> Script;  // user actions the message loop performs
  std::function<void()> WhileBoxShows;       // runs inside each box, once it is recorded

  // Observed.
  std::vector<TBox> Boxes;
  std::vector<std::shared_ptr<TFakeForm>> Forms;  // in creation order
  std::string IconName;
  bool LoopRanDry = false;  // the script ended without the loop being told to quit
  int LoopRuns = 0;

  // User actions, for tests and scripts.
  void Click(std::string_view buttonName);
  void CloseWindow();                     // the newest live form's close box
  void MoveToDensity(int pixelsPerInch);  // the newest live form, to another screen

  std::vector<std::string> BoxTexts() const;

  // TPlatform
  std::optional<std::string> FindResource(std::string_view name) override;
  void SetApplicationIcon(std::string_view name) override;
  std::string ExecutableName() override { return Executable; }
  int ScreenPixelsPerInch(const TRect& where) override;
  int TextHeight(const TFontParams& font) override;
  std::unique_ptr<TNativeForm> CreateForm(const TNativeFormParams& params, TNativeEvent onClose,
                                          TNativeDensityEvent onDensityChanged) override;
  void RunMessageLoop() override;
  void QuitMessageLoop() override { FQuit = true; }
  void ShowMessageBox(TMsgKind kind, const std::string& caption, const std::string& text) override;

 private:
  bool FQuit = false;
  int FBoxCalls = 0;
};

TFakePlatform& Fake();

// The real form description, as the program carries it.
std::string FormDescription();

}  // namespace classlib::testing
