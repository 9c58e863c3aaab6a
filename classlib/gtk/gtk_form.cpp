#include "classlib/gtk/gtk_form.h"

#include <algorithm>

#include "classlib/core/native_guard.h"
#include "classlib/gtk/client_decoration.h"
#include "classlib/gtk/colors.h"
#include "classlib/gtk/font.h"
#include "classlib/gtk/gtk_button.h"

namespace classlib::gtk {

namespace {

// The theme makes buttons at least 34 px high and wider than asked; the description's
// sizes are meant exactly.
constexpr char kButtonCss[] = "button { min-height: 0; min-width: 0; padding: 0 4px; }";

GObjectPtr<GtkCssProvider> CssProvider(const std::string& css) {
  auto provider = Adopt(gtk_css_provider_new());
  gtk_css_provider_load_from_data(provider.get(), css.c_str(), -1, nullptr);
  return provider;
}

}  // namespace

TGtkForm::TGtkForm(const TNativeFormParams& params, TNativeEvent onClose,
                   TNativeDensityEvent onDensityChanged, TWindowList& windows)
    : FWindows(windows),
      FOuter(params.Bounds),
      FFont(params.Font),
      FOnClose(onClose),
      FOnDensityChanged(onDensityChanged),
      FWindowStyle(CssProvider("window { background-color: " + CssColor(params.Color) + "; }")),
      FButtonStyle(CssProvider(kButtonCss)),
      FWindow(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
  GtkWindow* window = GTK_WINDOW(FWindow.get());
  gtk_widget_set_name(FWindow.get(), params.Name.c_str());
  gtk_window_set_title(window, params.Caption.c_str());
  gtk_style_context_add_provider(gtk_widget_get_style_context(FWindow.get()),
                                 GTK_STYLE_PROVIDER(FWindowStyle.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // Without a window manager these give the outer rectangle exactly; with one, the
  // frame goes to the given place and its size is taken off once it is known. A title
  // bar that GTK draws itself is taken off before the first show. On Wayland the
  // compositor places the window and the move does nothing.
  gtk_window_move(window, FOuter.Left, FOuter.Top);
  gtk_window_set_default_size(window, std::max(1, FOuter.Width), std::max(1, FOuter.Height));

  FFixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(window), FFixed);
  gtk_widget_show(FFixed);

  g_signal_connect(window, "delete-event", G_CALLBACK(&TGtkForm::OnDeleteEvent), this);
  g_signal_connect(window, "map-event", G_CALLBACK(&TGtkForm::OnMapEvent), this);
  FResolutionChanged.emplace(gtk_widget_get_screen(FWindow.get()), "notify::resolution",
                             G_CALLBACK(&TGtkForm::OnResolutionChanged), this);
  FWindows.Add(window);
}

TGtkForm::~TGtkForm() { FWindows.Remove(GTK_WINDOW(FWindow.get())); }

void TGtkForm::Show() {
  FitClientDecoration();
  gtk_window_present(GTK_WINDOW(FWindow.get()));
}

// GTK adds its own title bar to the default size; the description's height holds it.
void TGtkForm::FitClientDecoration() {
  if (FClientDecorationFitted) return;
  FClientDecorationFitted = true;
  gtk_widget_realize(FWindow.get());
  const int titleBar = ClientTitleBarHeight(GTK_WINDOW(FWindow.get()));
  if (titleBar <= 0) return;
  gtk_window_set_default_size(GTK_WINDOW(FWindow.get()), std::max(1, FOuter.Width),
                              std::max(1, FOuter.Height - titleBar));
}

void TGtkForm::Hide() { gtk_widget_hide(FWindow.get()); }

std::unique_ptr<TNativeControl> TGtkForm::CreateButton(const TNativeButtonParams& params,
                                                       TNativeEvent onClick) {
  auto button = std::make_unique<TGtkButton>(GTK_FIXED(FFixed), params, FFont,
                                             GTK_STYLE_PROVIDER(FButtonStyle.get()), onClick);
  AppendToFocusChain(button->Widget());
  return button;
}

void TGtkForm::SetFont(const TFontParams& font) {
  FFont = font;
  gtk_container_foreach(
      GTK_CONTAINER(FFixed),
      [](GtkWidget* child, gpointer self) {
        if (TGtkControl* control = TGtkControl::Of(child)) {
          control->SetFont(static_cast<TGtkForm*>(self)->FFont);
        }
      },
      this);
}

// GTK orders Tab by position on its own; the chain keeps the order of creation, which
// is the description's tab order. GTK 3 has no other call for that.
void TGtkForm::AppendToFocusChain(GtkWidget* widget) {
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  GList* current = nullptr;
  gtk_container_get_focus_chain(GTK_CONTAINER(FFixed), &current);
  const GListPtr chain(g_list_append(current, widget));
  gtk_container_set_focus_chain(GTK_CONTAINER(FFixed), chain.get());
  G_GNUC_END_IGNORE_DEPRECATIONS
}

// The user's close: the class library decides; the window stays until it is destroyed.
gboolean TGtkForm::OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer self) {
  CallGuarded([self] { static_cast<TGtkForm*>(self)->FOnClose(); });
  return TRUE;
}

gboolean TGtkForm::OnMapEvent(GtkWidget*, GdkEvent*, gpointer self) {
  CallGuarded([self] { static_cast<TGtkForm*>(self)->TakeFrameOff(); });
  return FALSE;
}

// Xft/DPI on X11 or the text scaling on Wayland changed. GTK's own text (a box's, a
// title bar's) follows by itself; the form's fonts are absolute sizes, so the form lays
// itself out again from its design by the same rule as at start.
void TGtkForm::OnResolutionChanged(GdkScreen* screen, GParamSpec*, gpointer self) {
  CallGuarded(
      [screen, self] { static_cast<TGtkForm*>(self)->FOnDensityChanged(PixelsPerInch(screen)); });
}

// A window manager's frame (_NET_FRAME_EXTENTS) is part of the outer rectangle. By the
// time the window is mapped the window manager may have made it smaller to fit the
// screen; the frame comes off the size it has, so that fitting stands.
void TGtkForm::TakeFrameOff() {
  if (FFrameTakenOff) return;
  FFrameTakenOff = true;
  GdkWindow* window = gtk_widget_get_window(FWindow.get());
  GdkRectangle frame{};
  gdk_window_get_frame_extents(window, &frame);
  const int width = gdk_window_get_width(window);
  const int height = gdk_window_get_height(window);
  const int extraWidth = frame.width - width;
  const int extraHeight = frame.height - height;
  if (extraWidth <= 0 && extraHeight <= 0) return;
  const int fittedWidth = std::min(width, FOuter.Width - extraWidth);
  const int fittedHeight = std::min(height, FOuter.Height - extraHeight);
  if (fittedWidth == width && fittedHeight == height) return;
  gtk_window_resize(GTK_WINDOW(FWindow.get()), std::max(1, fittedWidth), std::max(1, fittedHeight));
}

}  // namespace classlib::gtk
