#pragma once

namespace callforms {

// The program's main routine: brings up the application and its main form, runs the
// message loop and reports what escapes it. Always returns 0. Needs a live
// classlib::Application (see classlib::TProgram).
int MainRoutine();

}  // namespace callforms
