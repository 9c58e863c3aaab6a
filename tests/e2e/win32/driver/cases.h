#pragma once

#include <string>

namespace e2e {

struct TOptions {
  std::wstring Program;  // the exe under test
  int Ppi = 120;
  std::string Icon;         // the .ico that the window must show (Unix path), if any
  std::string Shots;        // folder for screenshots (Unix path), if any
  std::string Variant;      // the failure variant under test (a start failure's name)
  std::string Description;  // the form description the program carries (Unix path)
  std::string Version;      // the version the build gives the program
};

// Each case runs the program once and fails with TFailure.
void ResourcesCase(const TOptions& o);      // TFORM1 and MAINICON in the exe, by language
void LayoutCase(const TOptions& o);         // window, buttons, font scaling, Tab, icon
void SequencesCase(const TOptions& o);      // every button twice, every way of dismissing
void ModalityCase(const TOptions& o);       // nothing starts or closes under an open box
void StartErrorCase(const TOptions& o);     // one error box before any window, exit 0
void ClickErrorCase(const TOptions& o);     // an error box from a click; the window goes on
void ManifestCase(const TOptions& o);       // the loader's reading; common-controls 6 buttons
void VersionCase(const TOptions& o);        // the version resource through the version API
void DensityChangeCase(const TOptions& o);  // WM_DPICHANGED to 144, 96 and back to 120

}  // namespace e2e
