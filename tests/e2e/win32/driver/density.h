#pragma once

#include <string>

namespace e2e {

// The density this driver's Wine session gives new processes and the primary monitor,
// "96" when they agree, else both ("96, monitor 120"). Each density is a session of
// its own (cmake/wine-run.sh --ppi): Wine fixes the monitor's density while its server
// runs, and a per-monitor-aware program such as the one under test lays out for that.
std::string SessionDensity();

}  // namespace e2e
