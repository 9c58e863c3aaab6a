/*
 * Calls the closure once and passes its result to ShowResult.
 */
#include "forms/closure_invoker.h"

#include "callees/result_display.h"

namespace callforms {

void ShowViaClosure(TIntClosure closure, std::int32_t value) { ShowResult(closure(value)); }

}  // namespace callforms
