/*
 * Turns a 32-bit result into text and hands it to the message box.
 */
#include "callees/result_display.h"

#include "classlib/core/string.h"
#include "classlib/ui/dialogs.h"

namespace callforms {

void ShowResult(std::int32_t result) {
  const classlib::String text = classlib::IntToStr(result);
  classlib::ShowMessage(text);
}

}  // namespace callforms
