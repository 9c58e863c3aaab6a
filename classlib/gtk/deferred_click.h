#pragma once

#include "classlib/platform.h"

namespace classlib::gtk {

// Every click on a form's button, whether from the mouse, the keyboard or an
// accessibility action, runs from the main loop right after the signal that reported it
// has returned, never inside it: an accessibility client that asked for the click gets
// its answer at once and can then read and dismiss the boxes that the click shows.
//
// At most one click is pending or running. A click that comes while one is pending or
// while one runs (its boxes are modal, but an accessibility action reaches a button past
// the grab) is dropped, as the form takes no input then. So no click starts inside
// another's box, and no queue of clicks builds up.
void PostClick(const void* button, TNativeEvent click);

// Drops this button's pending click, if it has one: the button is going away.
void CancelClick(const void* button);

}  // namespace classlib::gtk
