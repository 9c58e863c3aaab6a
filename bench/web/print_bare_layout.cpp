// Prints how the program lays out its form, for the bare page (bare/bare.js), as JSON: the
// form's CSS font at each density the page may report, and each button's bounds at each
// line height the page may measure, by the class library's own rules (the DPI rule, the
// em size, the CSS), so that the bare page keeps no copy of them.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "classlib/core/em_size.h"
#include "classlib/ui/scaling.h"
#include "classlib/web/css.h"
#include "tests/support/expected_program.h"

namespace {

constexpr int kDensities[] = {96, 120, 144, 168, 192};
constexpr int kMaxLineHeight = 64;

// The description's font height is negative, the em size itself: nothing is measured.
int NoLine(const classlib::TFontParams&, int) { return 0; }

}  // namespace

int main() {
  namespace expected = callforms::expected;
  using classlib::TFontParams;
  using classlib::TRect;

  TFontParams design;
  design.Name = std::string(expected::kFontName);
  design.Height = expected::kDesignFontHeight;
  nlohmann::json fonts = nlohmann::json::object();
  for (const int ppi : kDensities) {
    const TFontParams font = classlib::ScaleFont(design, ppi, expected::kDesignPpi);
    fonts[std::to_string(ppi)] = classlib::web::CssFont(font, classlib::EmPixels(font, &NoLine));
  }

  nlohmann::json bounds = nlohmann::json::object();
  for (int line = 1; line <= kMaxLineHeight; ++line) {
    nlohmann::json row = nlohmann::json::object();
    for (const auto& b : expected::kButtons) {
      const TRect r =
          classlib::ScaleBounds({b.Bounds.Left, b.Bounds.Top, b.Bounds.Width, b.Bounds.Height},
                                line, expected::kDesignTextHeight);
      row[std::string(b.Name)] = {r.Left, r.Top, r.Width, r.Height};
    }
    bounds[std::to_string(line)] = row;
  }

  // The form's colours, as its description gives them.
  const nlohmann::json all{{"form_name", expected::kFormName},
                           {"form_color", classlib::web::CssColor(classlib::clBtnFace)},
                           {"font_color", classlib::web::CssColor(design.Color)},
                           {"font_decoration", classlib::web::CssDecoration(design)},
                           {"fonts", fonts},
                           {"bounds", bounds}};
  std::puts(all.dump().c_str());
  return 0;
}
