/*
 * Draws a form as an element of the page, under the id its close handler gets from the event
 * table; its buttons take their ids from the same table, so one loop serves both.
 */
#include "classlib/web/web_form.h"

#include <algorithm>

#include "classlib/web/css.h"
#include "classlib/web/font.h"
#include "classlib/web/page.h"
#include "classlib/web/web_button.h"

namespace classlib::web {

TWebForm::TWebForm(const TNativeFormParams& params, TNativeEvent onClose, TEventTable& events)
    : FEvents(events), FId(events.Add(onClose)) {
  // A width or height below 1 is raised to 1: 0 by -5 becomes 1 by 1.
  classlib_page_create_form(FId, params.Name.c_str(), params.Caption.c_str(),
                            std::max(1, params.Bounds.Width), std::max(1, params.Bounds.Height),
                            CssColor(params.Color).c_str());
  // The font is set by id, so the element has to exist first.
  SetFont(params.Font);
}

TWebForm::~TWebForm() {
  FEvents.Remove(FId);
  classlib_page_remove(FId);
}

void TWebForm::Show() { classlib_page_show(FId); }

void TWebForm::Hide() { classlib_page_hide(FId); }

std::unique_ptr<TNativeControl> TWebForm::CreateButton(const TNativeButtonParams& params,
                                                       TNativeEvent onClick) {
  return std::make_unique<TWebButton>(FId, params, onClick, FEvents);
}

void TWebForm::SetFont(const TFontParams& font) {
  classlib_page_set_font(FId, CssFont(font, EmPixels(font)).c_str(), CssDecoration(font).c_str(),
                         CssColor(font.Color).c_str());
}

}  // namespace classlib::web
