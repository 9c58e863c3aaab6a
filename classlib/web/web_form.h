#pragma once

#include "classlib/platform.h"
#include "classlib/web/event_table.h"

namespace classlib::web {

// A window drawn in the page: a <section> of the description's outer size with a caption
// bar (caption, close box) over the client area that holds the buttons, in the order
// made, which is their tab order. The page chooses where it goes.
class TWebForm final : public TNativeForm {
 public:
  TWebForm(const TNativeFormParams& params, TNativeEvent onClose, TEventTable& events);
  ~TWebForm() override;
  TWebForm(const TWebForm&) = delete;
  TWebForm& operator=(const TWebForm&) = delete;

  void Show() override;
  void Hide() override;
  std::unique_ptr<TNativeControl> CreateButton(const TNativeButtonParams& params,
                                               TNativeEvent onClick) override;
  void SetFont(const TFontParams& font) override;

 private:
  TEventTable& FEvents;
  int FId;
};

}  // namespace classlib::web
