// The Windows GUI entry. Only the handle type is needed, so <windows.h> stays out:
// its declaration of WinMain is this one with the header's typedefs spelled out.

#include "app/main_routine.h"
#include "classlib/ui/application.h"

struct HINSTANCE__;

extern "C" int __stdcall WinMain(HINSTANCE__*, HINSTANCE__*, char*, int) {
  classlib::TProgram program;
  return callforms::MainRoutine();
}
