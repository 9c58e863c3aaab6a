#pragma once

// Text edits for tests that damage or stretch a description.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace classlib::testing {

// The text with its first `from` replaced by `to`; throws when it has none, so that a
// case whose fixture changed under it fails instead of testing the good text.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("fixture lacks " + from);
  return text.replace(at, from.size(), to);
}

// s, n times over.
inline std::string Repeat(const std::string& s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace classlib::testing
