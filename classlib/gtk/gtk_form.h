#pragma once

#include <optional>

#include "classlib/gtk/gobject_ptr.h"
#include "classlib/gtk/signal_connection.h"
#include "classlib/gtk/window_list.h"
#include "classlib/platform.h"

namespace classlib::gtk {

// A top-level window whose outer rectangle is the description's, with a GtkFixed
// that holds the controls at their bounds, in focus order as created. A change of the
// desktop's text size comes to it as a new screen resolution and goes on as a density
// change.
class TGtkForm final : public TNativeForm {
 public:
  TGtkForm(const TNativeFormParams& params, TNativeEvent onClose,
           TNativeDensityEvent onDensityChanged, TWindowList& windows);
  ~TGtkForm() override;

  void Show() override;
  void Hide() override;
  std::unique_ptr<TNativeControl> CreateButton(const TNativeButtonParams& params,
                                               TNativeEvent onClick) override;
  void SetFont(const TFontParams& font) override;

 private:
  static gboolean OnDeleteEvent(GtkWidget* window, GdkEvent* event, gpointer self);
  static gboolean OnMapEvent(GtkWidget* window, GdkEvent* event, gpointer self);
  static void OnResolutionChanged(GdkScreen* screen, GParamSpec* property, gpointer self);
  void FitClientDecoration();
  void TakeFrameOff();
  void AppendToFocusChain(GtkWidget* widget);

  TWindowList& FWindows;
  TRect FOuter;
  TFontParams FFont;
  TNativeEvent FOnClose;
  TNativeDensityEvent FOnDensityChanged;
  GObjectPtr<GtkCssProvider> FWindowStyle;
  GObjectPtr<GtkCssProvider> FButtonStyle;
  TOwnedWidget FWindow;
  GtkWidget* FFixed = nullptr;  // owned by FWindow
  bool FClientDecorationFitted = false;
  bool FFrameTakenOff = false;
  // It stands last, so that it is cut before anything it reaches goes.
  std::optional<TSignalConnection> FResolutionChanged;
};

}  // namespace classlib::gtk
