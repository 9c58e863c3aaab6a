// Prints what the program must show (expected_program.h) as JSON, for the checks that
// are not written in C++.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "start_failures.h"
#include "tests/support/expected_program.h"

int main() {
  namespace expected = callforms::expected;
  nlohmann::json buttons = nlohmann::json::array();
  for (const auto& b : expected::kButtons) {
    buttons.push_back({{"name", b.Name}, {"caption", b.Caption}, {"shows", expected::Shown(b)}});
  }
  // Each with the way its box is dismissed, as its place in TDismissal.
  nlohmann::json failures = nlohmann::json::array();
  for (const auto& f : expected::kStartFailures) {
    failures.push_back({{"variant", f.Variant},
                        {"text", f.Text},
                        {"whole_text", f.WholeText},
                        {"dismissal", static_cast<int>(expected::DismissalOf(f))}});
  }
  const auto& r = expected::kFormBounds;
  const nlohmann::json all{{"title", expected::kTitle},
                           {"form", expected::kFormCaption},
                           {"bounds", {r.Left, r.Top, r.Width, r.Height}},
                           {"buttons", buttons},
                           {"click_failure", expected::kClickFailureText},
                           {"start_failures", failures}};
  std::puts(all.dump(2).c_str());
  return 0;
}
