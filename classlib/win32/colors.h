#pragma once

#include "classlib/core/graphics.h"
#include "classlib/win32/handles.h"

namespace classlib::win32 {

// What a form fills its background with: the system's own brush for a system colour,
// which is never deleted, or one made for an RGB colour and held here.
class TBackgroundBrush {
 public:
  explicit TBackgroundBrush(TColor color);
  HBRUSH Get() const { return FBrush; }

 private:
  TBrushHandle FOwn;
  HBRUSH FBrush = nullptr;
};

}  // namespace classlib::win32
