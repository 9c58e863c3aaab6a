#pragma once

#include <cstdint>

namespace callforms {

// The one way a result is shown: its decimal text in the simple message box. Returns
// once the box is dismissed.
void ShowResult(std::int32_t result);

}  // namespace callforms
