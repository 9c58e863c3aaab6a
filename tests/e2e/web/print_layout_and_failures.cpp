// Prints what the browser suite needs beside print_expected's JSON (expected_program.h):
// the design values the buttons' bounds scale from, and the failure variants' boxes with
// the way each is dismissed.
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
  nlohmann::json failures = nlohmann::json::array();
  for (const auto& f : expected::kStartFailures) {
    failures.push_back({{"variant", f.Variant},
                        {"text", f.Text},
                        {"whole_text", f.WholeText},
                        {"dismissal", static_cast<int>(expected::DismissalOf(f))}});
  }
  const nlohmann::json all{{"design_ppi", expected::kDesignPpi},
                           {"design_text_height", expected::kDesignTextHeight},
                           {"design_font_height", expected::kDesignFontHeight},
                           {"font_name", expected::kFontName},
                           {"button_bounds", bounds},
                           {"no_form_text", expected::kNoFormText},
                           {"start_failures", failures}};
  std::puts(all.dump(2).c_str());
  return 0;
}
