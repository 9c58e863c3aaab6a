#include "app/main_routine.h"
#include "classlib/ui/application.h"

// The program reads no arguments; the backend finds its own name (see classlib/gtk).
int main() {
  classlib::TProgram program;
  return callforms::MainRoutine();
}
