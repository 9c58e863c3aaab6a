#pragma once

#include <cstdint>

namespace callforms {

// A free function, or a class-level one, of one 32-bit value.
using TIntFunction = std::int32_t (*)(std::int32_t);

// Every call target: returns the value it is given, by one road or another.
class TCallee {
 public:
  TCallee() = default;
  explicit TCallee(TIntFunction stored) : FStored(stored) {}

  std::int32_t Echo(std::int32_t value) const;
  static std::int32_t StaticEcho(std::int32_t value);
  std::int32_t EchoViaIdentity(std::int32_t value) const;
  // Calls FStored, which only the constructor from a function sets.
  std::int32_t CallStored(std::int32_t value) const;

 private:
  TIntFunction FStored = nullptr;
};

// A method of TCallee of one 32-bit value, called on an object.
using TCalleeMethod = std::int32_t (TCallee::*)(std::int32_t) const;

std::int32_t Identity(std::int32_t value);
// Echo on a TCallee of its own.
std::int32_t EchoOnLocal(std::int32_t value);

}  // namespace callforms
