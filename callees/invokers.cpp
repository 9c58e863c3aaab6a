/*
 * Calls a target through a plain function pointer or a pointer to a TCallee method, then passes
 * what it returned to ShowResult.
 */
#include "callees/invokers.h"

#include "callees/result_display.h"

namespace callforms {

void ShowViaFunction(TIntFunction function, std::int32_t value) { ShowResult(function(value)); }

void ShowViaPointer(const TCallee* object, TCalleeMethod method, std::int32_t value) {
  ShowResult((object->*method)(value));
}

void ShowViaCopy(TCallee object, TCalleeMethod method, std::int32_t value) {
  ShowResult((object.*method)(value));
}

}  // namespace callforms
