#include "classlib/gtk/gtk_platform.h"

#include <gtk/gtk.h>

#include "classlib/gtk/box_preparation.h"
#include "classlib/gtk/executable_name.h"
#include "classlib/gtk/font.h"
#include "classlib/gtk/gtk_form.h"
#include "classlib/gtk/message_box.h"
#include "classlib/gtk/resources.h"

namespace classlib {

TPlatform& Platform() {
  static gtk::TGtkPlatform platform;
  return platform;
}

namespace gtk {

TGtkPlatform::TGtkPlatform() {
  // Making the font map starts fontconfig's set-up on a thread of Pango's own; begun
  // here it runs while the theme is read instead of after, when the first text is
  // measured and waits for it.
  pango_cairo_font_map_get_default();
}

std::optional<std::string> TGtkPlatform::FindResource(std::string_view name) {
  return gtk::FindResource(name);
}

void TGtkPlatform::SetApplicationIcon(std::string_view name) { LoadDefaultIcon(name); }

std::string TGtkPlatform::ExecutableName() { return gtk::ExecutableName(); }

// GTK has one font density for all monitors and scales each monitor's pixels itself.
int TGtkPlatform::ScreenPixelsPerInch(const TRect&) {
  return PixelsPerInch(gdk_screen_get_default());
}

int TGtkPlatform::TextHeight(const TFontParams& font) { return LineHeight(font); }

std::unique_ptr<TNativeForm> TGtkPlatform::CreateForm(const TNativeFormParams& params,
                                                      TNativeEvent onClose,
                                                      TNativeDensityEvent onDensityChanged) {
  return std::make_unique<TGtkForm>(params, onClose, onDensityChanged, FWindows);
}

void TGtkPlatform::RunMessageLoop() {
  if (!FBoxPrepared) {
    FBoxPrepared = true;
    if (GtkWindow* window = FWindows.BoxOwner()) PrepareBoxAfterFirstFrame(window);
  }
  gtk_main();
}

void TGtkPlatform::QuitMessageLoop() {
  if (gtk_main_level() > 0) gtk_main_quit();
}

void TGtkPlatform::ShowMessageBox(TMsgKind kind, const std::string& caption,
                                  const std::string& text) {
  RunMessageBox(FWindows.BoxOwner(), kind, caption, text);
}

}  // namespace gtk
}  // namespace classlib
