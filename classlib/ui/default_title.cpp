#include "classlib/ui/default_title.h"

#include <algorithm>

namespace classlib {

String DefaultTitle(std::string_view path) {
  if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
  }
  String title(path.substr(0, path.find('.')));
  // ASCII only: lower-casing other letters would need a locale the program does not have.
  std::transform(
      title.begin() + (title.empty() ? 0 : 1), title.end(), title.begin() + (title.empty() ? 0 : 1),
      [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return title;
}

}  // namespace classlib
