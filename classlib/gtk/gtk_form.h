#pragma once

#include "classlib/gtk/gobject_ptr.h"
#include "classlib/gtk/window_list.h"
#include "classlib/platform.h"

namespace classlib::gtk {

// A top-level window whose outer rectangle is the description's, with a GtkFixed
// that holds the buttons at their bounds, in focus order as created.
class TGtkForm final : public TNativeForm {
 public:
  TGtkForm(const TNativeFormParams& params, TNativeEvent onClose, TWindowList& windows);
  ~TGtkForm() override;

  void Show() override;
  void Hide() override;
  std::unique_ptr<TNativeControl> CreateButton(const TNativeButtonParams& params,
                                               TNativeEvent onClick) override;
  void SetFont(const TFontParams& font) override;

 private:
  static gboolean OnDeleteEvent(GtkWidget* window, GdkEvent* event, gpointer self);
  static gboolean OnMapEvent(GtkWidget* window, GdkEvent* event, gpointer self);
  void FitClientDecoration();
  void TakeFrameOff();
  void AppendToFocusChain(GtkWidget* widget);

  TWindowList& FWindows;
  TRect FOuter;
  TFontParams FFont;
  TNativeEvent FOnClose;
  GObjectPtr<GtkCssProvider> FWindowStyle;
  GObjectPtr<GtkCssProvider> FButtonStyle;
  TOwnedWidget FWindow;
  GtkWidget* FFixed = nullptr;  // owned by FWindow
  bool FClientDecorationFitted = false;
  bool FFrameTakenOff = false;
};

}  // namespace classlib::gtk
