#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <span>

#include "classlib/core/command_line.h"
#include "classlib/core/component.h"
#include "classlib/core/exceptions.h"
#include "classlib/ui/form.h"

namespace classlib {

// The platform's initialisation hook: Initialize runs it when one is installed.
inline void (*InitProc)() = nullptr;

class TApplication : public TComponent {
 public:
  static const TClassInfo StaticClass;
  TApplication();
  ~TApplication() override;
  const TClassInfo& ClassInfo() const override { return StaticClass; }

  // Answers the command line that main got, through the backend, before anything else
  // of the program runs: nothing when the program is to run; otherwise the answer is
  // printed and this is the status to exit with.
  static std::optional<int> AnswerCommandLine(std::span<char* const> arguments,
                                              const TProgramInfo& program);

  void Initialize();

  // Makes a T owned by the application and stores it in ref, which is null again if
  // the form cannot be built; the first form made becomes the main form.
  template <std::derived_from<TCustomForm> T>
  void CreateForm(T*& ref) {
    ref = nullptr;
    auto form = std::make_unique<T>(this);
    ref = form.get();
    try {
      form->ReadDescription();
    } catch (...) {
      ref = nullptr;
      throw;
    }
    if (FMainForm == nullptr) FMainForm = form.get();
    InsertComponent(std::move(form));
  }

  // Shows the main form and handles messages until Terminate; returns at once without
  // a main form.
  void Run();
  void Terminate();
  TCustomForm* MainForm() const { return FMainForm; }

  // The error box: the message, with a full stop added unless it is empty or already
  // ends in punctuation that sorts before ".".
  void ShowException(const Exception& e);
  // Reports an exception that a message handler raised: EAbort silently, others
  // through ShowException.
  void HandleException(std::exception_ptr e);

  String Title() const;
  void SetTitle(String title) { FTitle = std::move(title); }

 private:
  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  String FTitle;
};

// The one application object, alive while a TProgram is.
inline TApplication* Application = nullptr;

// The platform's start-up and shut-down around the main routine: creates Application
// and destroys it, with every form it owns, at the end of the scope. Meanwhile what a
// native callback lets escape is reported through Application->HandleException.
class TProgram {
 public:
  TProgram();
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

 private:
  std::unique_ptr<TApplication> FApplication;
};

}  // namespace classlib
