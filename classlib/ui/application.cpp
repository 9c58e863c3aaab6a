/*
 * Runs the program from its main form's first showing to Terminate, and turns escaped exceptions
 * into error boxes. TProgram publishes the Application pointer and installs the reporter, which
 * passes exceptions to HandleException and on to ShowException.
 */
#include "classlib/ui/application.h"

#include "classlib/core/native_guard.h"
#include "classlib/platform.h"
#include "classlib/ui/default_title.h"

namespace classlib {

const TClassInfo TApplication::StaticClass{"TApplication", &TComponent::StaticClass};

TApplication::TApplication() : TComponent(nullptr) { Platform().SetApplicationIcon("MAINICON"); }

TApplication::~TApplication() {
  // Cleared first, so that MainForm() never returns a form that is being destroyed.
  FMainForm = nullptr;
  DestroyComponents();
}

void TApplication::Initialize() {
  if (InitProc != nullptr) InitProc();
}

void TApplication::Run() {
  if (FMainForm == nullptr) return;
  // Reset before Show, so that a Terminate during Show is seen below and the loop is not entered.
  FTerminated = false;
  FMainForm->Show();
  if (!FTerminated) Platform().RunMessageLoop();
}

void TApplication::Terminate() {
  if (FTerminated) return;
  FTerminated = true;
  Platform().QuitMessageLoop();
}

void TApplication::ShowException(const Exception& e) {
  // "Done" becomes "Done.", while "Stop!" stays, since '!' (33) sorts before '.' (46).
  String text = e.Message();
  // Compared as code units: any letter, including a non-ASCII one, sorts after ".".
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  Platform().ShowMessageBox(TMsgKind::Error, Title(), text);
}

void TApplication::HandleException(std::exception_ptr e) {
  try {
    std::rethrow_exception(std::move(e));
  } catch (const EAbort&) {
  } catch (const Exception& x) {
    ShowException(x);
  } catch (const std::exception& x) {
    ShowException(Exception(x.what()));
  } catch (...) {
    ShowException(Exception(""));
  }
}

String TApplication::Title() const {
  return FTitle.empty() ? DefaultTitle(Platform().ExecutableName()) : FTitle;
}

namespace {
void ReportToApplication(std::exception_ptr e) {
  if (Application != nullptr) Application->HandleException(std::move(e));
}
}  // namespace

TProgram::TProgram() : FApplication(std::make_unique<TApplication>()) {
  Application = FApplication.get();
  NativeExceptionReporter = &ReportToApplication;
}

TProgram::~TProgram() {
  // Application and the reporter stay set until the forms are gone, as their teardown may still
  // use them.
  FApplication.reset();
  Application = nullptr;
  NativeExceptionReporter = nullptr;
}

}  // namespace classlib
