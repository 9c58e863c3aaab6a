/*
 * Keeps one program-wide list of class descriptors by address, so a registered TClassInfo must
 * outlive every later lookup. Where two descriptors share a name, the one registered first is
 * found.
 */
#include "classlib/core/class_registry.h"

#include <algorithm>
#include <vector>

namespace classlib {

namespace {
// Built on first use, so a static initializer in another source file can register a class.
std::vector<const TClassInfo*>& Registry() {
  static std::vector<const TClassInfo*> classes;
  return classes;
}
}  // namespace

void RegisterClass(const TClassInfo& info) {
  auto& classes = Registry();
  if (std::find(classes.begin(), classes.end(), &info) == classes.end()) {
    classes.push_back(&info);
  }
}

const TClassInfo* FindClass(std::string_view name) {
  for (const TClassInfo* info : Registry()) {
    if (info->Name == name) return info;
  }
  return nullptr;
}

}  // namespace classlib
