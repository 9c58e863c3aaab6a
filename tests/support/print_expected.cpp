// Prints what the program must show (expected_program.h) as JSON, for the checks that
// are not written in C++.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "tests/support/expected_program.h"

int main() {
  namespace expected = callforms::expected;
  nlohmann::json buttons = nlohmann::json::array();
  for (const auto& b : expected::kButtons) {
    buttons.push_back({{"name", b.Name}, {"caption", b.Caption}, {"shows", expected::Shown(b)}});
  }
  const auto& r = expected::kFormBounds;
  const nlohmann::json all{{"title", expected::kTitle},
                           {"form", expected::kFormCaption},
                           {"bounds", {r.Left, r.Top, r.Width, r.Height}},
                           {"buttons", buttons},
                           {"click_failure", expected::kClickFailureText}};
  std::puts(all.dump(2).c_str());
  return 0;
}
