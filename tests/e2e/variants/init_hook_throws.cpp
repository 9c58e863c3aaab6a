// For a variant whose initialisation hook throws something that is not an Exception.

#include "classlib/ui/application.h"

namespace {

[[maybe_unused]] const bool installed = (
    classlib::InitProc = [] { throw 42; }, true);

}  // namespace
