#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace callforms::bench {

// One call form, as a sequence uses it. Run makes the step's locals once, then runs the
// step n times; every step calls its target in that form and shows the result.
struct TCallForm {
  const char* Id;     // short: benchmark names, callgrind dumps
  const char* Shows;  // the number the program shows with this form; "-": a comparison
  const char* Label;
  std::size_t CallableSize;  // bytes of the value that carries the call; 0: none is passed
  std::int32_t Expected;     // what every step must show
  void (*Run)(std::int64_t n);
};

std::span<const TCallForm> CallForms();

// Runs the form's step that many times and checks that it showed what it should; says
// on stderr which form did not.
bool ShowsWhatItShould(const TCallForm& form, std::int64_t steps);

}  // namespace callforms::bench
