#pragma once

#include "classlib/ui/button.h"
#include "classlib/ui/form.h"

namespace callforms {

// The main window; the description TFORM1 gives its look and binds the buttons.
class TForm1 : public classlib::TForm {
 public:
  static const classlib::TClassInfo StaticClass;
  using TForm::TForm;
  const classlib::TClassInfo& ClassInfo() const override { return StaticClass; }

  // Published fields: the description reader sets them to the buttons it makes.
  classlib::TButton* Button1 = nullptr;
  classlib::TButton* Button2 = nullptr;
  classlib::TButton* Button3 = nullptr;

  // Published click handlers, which show 1 to 9, 10 to 12, and 14 and 15.
  void Button1Click(classlib::TObject* Sender);
  void Button2Click(classlib::TObject* Sender);
  void Button3Click(classlib::TObject* Sender);
};

extern TForm1* Form1;

}  // namespace callforms
