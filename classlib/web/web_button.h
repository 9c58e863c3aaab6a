#pragma once

#include "classlib/platform.h"
#include "classlib/web/event_table.h"

namespace classlib::web {

// A <button> of the form's client area, placed at its bounds; its click is an event
// of the loop.
class TWebButton final : public TNativeControl {
 public:
  TWebButton(int form, const TNativeButtonParams& params, TNativeEvent onClick,
             TEventTable& events);
  ~TWebButton() override;
  TWebButton(const TWebButton&) = delete;
  TWebButton& operator=(const TWebButton&) = delete;

  void SetBounds(const TRect& bounds) override;

 private:
  TEventTable& FEvents;
  int FId;
};

}  // namespace classlib::web
