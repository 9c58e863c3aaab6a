// The end-to-end driver: a Windows program that runs the real program under test and
// acts on it as a user would, through the Win32 API and real input.
//
//   callforms_e2e CASE --program=EXE [--ppi=N] [--icon=ICO] [--shots=DIR] [--variant=NAME]
//                 [--description=JSON] [--version=X.Y.Z]
//
// CASE is resources, layout, sequences, modality, start-error, click-error, manifest,
// version or density-change; a start-error's variant names what it expects
// (tests/support/expected_program.h). Paths are Unix paths. The arguments come in as
// UTF-16 (wmain): the narrow command line holds only the ANSI code page, which loses
// letters that a checkout's path may have.
// --ppi names the density of the Wine session the driver runs in (see density.h).

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cases.h"
#include "density.h"
#include "e2e.h"

namespace {

const std::map<std::string, std::function<void(const e2e::TOptions&)>> kCases{
    {"resources", e2e::ResourcesCase},         {"layout", e2e::LayoutCase},
    {"sequences", e2e::SequencesCase},         {"modality", e2e::ModalityCase},
    {"start-error", e2e::StartErrorCase},      {"click-error", e2e::ClickErrorCase},
    {"manifest", e2e::ManifestCase},           {"version", e2e::VersionCase},
    {"density-change", e2e::DensityChangeCase}};

}  // namespace

int wmain(int argc, wchar_t** wideArgv) {
  using e2e::Log;
  SetProcessDPIAware();
  std::vector<std::string> argv;
  for (int i = 0; i < argc; ++i) argv.push_back(e2e::Narrow(wideArgv[i]));
  if (argc < 2 || !kCases.contains(argv[1])) {
    Log("usage: callforms_e2e resources|layout|sequences|modality|start-error|click-error|"
        "manifest|version|density-change --program=EXE [--ppi=N] [--icon=ICO] [--shots=DIR] "
        "[--variant=NAME] [--description=JSON] [--version=X.Y.Z]");
    return 2;
  }
  const std::string name = argv[1];
  e2e::TOptions options;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&](const char* key) -> const char* {
      const std::string prefix = std::string("--") + key + "=";
      return arg.starts_with(prefix) ? arg.c_str() + prefix.size() : nullptr;
    };
    if (const char* v = value("program")) {
      options.Program = e2e::DosPath(v);
    } else if (const char* v = value("ppi")) {
      options.Ppi = std::atoi(v);
    } else if (const char* v = value("icon")) {
      options.Icon = v;
    } else if (const char* v = value("shots")) {
      options.Shots = v;
    } else if (const char* v = value("variant")) {
      options.Variant = v;
    } else if (const char* v = value("description")) {
      options.Description = v;
    } else if (const char* v = value("version")) {
      options.Version = v;
    } else {
      Log("unknown argument " + arg);
      return 2;
    }
  }

  if (const std::string density = e2e::SessionDensity(); density != std::to_string(options.Ppi)) {
    Log("FAIL: " + name + ": the Wine session runs at " + density + " ppi, not " +
        std::to_string(options.Ppi));
    return 1;
  }

  try {
    Log(name + " at " + std::to_string(options.Ppi) + " ppi: " + e2e::Narrow(options.Program));
    kCases.at(name)(options);
  } catch (const std::exception& e) {
    Log("FAIL: " + name + ": " + e.what());
    return 1;
  }
  Log("PASS: " + name);
  return 0;
}
