#pragma once

#include <string>

namespace e2e {

// Runs this driver again with the prefix set to the given pixels per inch, which Wine
// reads when a process starts, and puts the old setting back afterwards. Gives the
// exit code of that run.
int RunAtDensity(int ppi, const std::wstring& commandLine);

// The density this process runs at.
int CurrentDensity();

}  // namespace e2e
