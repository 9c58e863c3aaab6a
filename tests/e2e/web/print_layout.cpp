// Prints what the browser suite needs beside print_expected's JSON (expected_program.h):
// the design values the buttons' bounds scale from.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "tests/support/expected_program.h"

int main() {
  namespace expected = callforms::expected;
  nlohmann::json bounds = nlohmann::json::object();
  for (const auto& b : expected::kButtons) {
    bounds[std::string(b.Name)] = {b.Bounds.Left, b.Bounds.Top, b.Bounds.Width, b.Bounds.Height};
  }
  const nlohmann::json all{{"design_ppi", expected::kDesignPpi},
                           {"design_text_height", expected::kDesignTextHeight},
                           {"design_font_height", expected::kDesignFontHeight},
                           {"font_name", expected::kFontName},
                           {"button_bounds", bounds}};
  std::puts(all.dump(2).c_str());
  return 0;
}
