#include "classlib/web/web_platform.h"

#include "classlib/web/font.h"
#include "classlib/web/linked_resources.h"
#include "classlib/web/page.h"
#include "classlib/web/web_form.h"

namespace classlib {

TPlatform& Platform() {
  static web::TWebPlatform platform;
  return platform;
}

// A page has no command line: the program runs whatever main was given.
TCommandLineAnswer AnswerCommandLine(std::span<char* const>, const TProgramInfo&) { return {}; }

namespace web {

namespace {

const TLinkedResource* FindLinked(std::string_view name) {
  for (const TLinkedResource& resource : LinkedResources()) {
    if (resource.Name == name) return &resource;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> TWebPlatform::FindResource(std::string_view name) {
  const TLinkedResource* resource = FindLinked(name);
  if (resource == nullptr) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(resource->Data), resource->Size);
}

// Nothing is loaded: the page shows the icon from its own copy of the file, and the
// resource is only looked for, so that a program without the icon shows none.
void TWebPlatform::SetApplicationIcon(std::string_view name) {
  if (FindLinked(name) != nullptr) classlib_page_use_icon();
}

// The loader's name stands for the program file's.
std::string TWebPlatform::ExecutableName() { return std::string(LinkedProgramFile()); }

int TWebPlatform::ScreenPixelsPerInch(const TRect&) { return classlib_page_pixels_per_inch(); }

int TWebPlatform::TextHeight(const TFontParams& font) { return LineHeight(font); }

std::unique_ptr<TNativeForm> TWebPlatform::CreateForm(const TNativeFormParams& params,
                                                      TNativeEvent onClose, TNativeDensityEvent) {
  return std::make_unique<TWebForm>(params, onClose, FEvents);
}

// Each event's handler guards itself (the class library's side of the seam); an id
// whose element has gone is passed over.
void TWebPlatform::RunMessageLoop() {
  FQuit = false;
  while (!FQuit) {
    if (const TNativeEvent event = FEvents.Find(classlib_page_next_event())) event();
  }
}

void TWebPlatform::QuitMessageLoop() { FQuit = true; }

void TWebPlatform::ShowMessageBox(TMsgKind kind, const std::string& caption,
                                  const std::string& text) {
  classlib_page_show_box(kind == TMsgKind::Error ? 1 : 0, caption.c_str(), text.c_str());
}

}  // namespace web
}  // namespace classlib
