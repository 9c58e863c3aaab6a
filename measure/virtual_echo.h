#pragma once

#include <cstdint>

namespace callforms::bench {

// For comparison only: the same target reached through a virtual call.
class TEchoBase {
 public:
  virtual ~TEchoBase() = default;
  virtual std::int32_t Echo(std::int32_t value) const = 0;
};

class TVirtualEcho final : public TEchoBase {
 public:
  std::int32_t Echo(std::int32_t value) const override;
};

}  // namespace callforms::bench
