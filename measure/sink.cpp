#include "measure/sink.h"

#include "callees/result_display.h"

namespace callforms {

namespace {
volatile std::int32_t gShown = 0;
}  // namespace

// In place of the message box: one store that the optimiser must keep, in a translation
// unit of its own so that no caller can drop the call.
void ShowResult(std::int32_t result) { gShown = result; }

std::int32_t bench::LastShown() { return gShown; }

}  // namespace callforms
