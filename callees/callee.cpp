#include "callees/callee.h"

namespace callforms {

// Out of line on purpose: each call form is shown as a real call.
std::int32_t TCallee::Echo(std::int32_t value) const { return value; }

std::int32_t TCallee::StaticEcho(std::int32_t value) { return value; }

std::int32_t TCallee::EchoViaIdentity(std::int32_t value) const { return Identity(value); }

std::int32_t TCallee::CallStored(std::int32_t value) const { return FStored(value); }

}  // namespace callforms
