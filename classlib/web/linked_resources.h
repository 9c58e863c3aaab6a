#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace classlib::web {

// A resource built into the program (cmake/web_resources.cmake writes the table).
struct TLinkedResource {
  std::string_view Name;
  const unsigned char* Data;
  std::size_t Size;
};

// Defined by the generated source linked into each program.
std::span<const TLinkedResource> LinkedResources();

// The file the page loads the program by (its loader), as the program's build names it.
std::string_view LinkedProgramFile();

}  // namespace classlib::web
