/*
 * Shows a plain box titled by Application, which must exist by then.
 */
#include "classlib/ui/dialogs.h"

#include "classlib/platform.h"
#include "classlib/ui/application.h"

namespace classlib {

void ShowMessage(const String& text) {
  Platform().ShowMessageBox(TMsgKind::Plain, Application->Title(), text);
}

}  // namespace classlib
