#include "app/main_routine.h"

#include "classlib/core/exceptions.h"
#include "classlib/ui/application.h"
#include "forms/unit1.h"

namespace callforms {

using classlib::Application;
using classlib::Exception;

int MainRoutine() {
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (...) {
    // Whatever it was is not shown: an empty report takes its place.
    try {
      throw Exception("");
    } catch (const Exception& e) {
      Application->ShowException(e);
    }
  }
  return 0;
}

}  // namespace callforms
