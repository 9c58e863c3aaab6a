#include "measure/virtual_echo.h"

namespace callforms::bench {

// Out of line, as TCallee::Echo is.
std::int32_t TVirtualEcho::Echo(std::int32_t value) const { return value; }

}  // namespace callforms::bench
