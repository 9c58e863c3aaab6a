/*
 * Takes an id for the click handler from the event table and makes the page's button under it, so
 * a reported id leads back to the handler.
 */
#include "classlib/web/web_button.h"

#include "classlib/web/page.h"

namespace classlib::web {

TWebButton::TWebButton(int form, const TNativeButtonParams& params, TNativeEvent onClick,
                       TEventTable& events)
    : FEvents(events), FId(events.Add(onClick)) {
  const TRect& r = params.Bounds;
  classlib_page_add_button(form, FId, params.Name.c_str(), params.Caption.c_str(), r.Left, r.Top,
                           r.Width, r.Height);
}

TWebButton::~TWebButton() {
  // The table is held by reference, so it must outlive the button.
  FEvents.Remove(FId);
  classlib_page_remove(FId);
}

void TWebButton::SetBounds(const TRect& r) {
  classlib_page_place(FId, r.Left, r.Top, r.Width, r.Height);
}

}  // namespace classlib::web
