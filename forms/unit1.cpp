/*
 * Publishes the form's buttons and click handlers by name in its class record, and has the
 * handlers pass fixed numbers through several ways of calling: directly, by function pointer, by
 * method pointer and by closure.
 */
#include "forms/unit1.h"

#include <array>
#include <memory>

#include "callees/invokers.h"
#include "callees/result_display.h"
#include "forms/closure_invoker.h"
#include "forms/generic_invokers.h"

namespace callforms {

using classlib::PublishedField;
using classlib::PublishedMethod;

namespace {
constexpr std::array kFields{PublishedField<&TForm1::Button1>("Button1"),
                             PublishedField<&TForm1::Button2>("Button2"),
                             PublishedField<&TForm1::Button3>("Button3")};
constexpr std::array kMethods{PublishedMethod<&TForm1::Button1Click>("Button1Click"),
                              PublishedMethod<&TForm1::Button2Click>("Button2Click"),
                              PublishedMethod<&TForm1::Button3Click>("Button3Click")};
}  // namespace

const classlib::TClassInfo TForm1::StaticClass{
    "TForm1", &TForm::StaticClass, &classlib::CreateComponent<TForm1>, kFields, kMethods};

TForm1* Form1 = nullptr;

void TForm1::Button1Click(classlib::TObject*) {
  const TCallee local;
  ShowResult(Identity(1));
  ShowResult(local.Echo(2));
  ShowViaFunction(Identity, 3);
  ShowViaFunction(TCallee::StaticEcho, 4);
  ShowViaPointer(&local, &TCallee::Echo, 5);
  ShowViaCopy(local, &TCallee::Echo, 6);
  {
    const auto made = std::make_unique<TCallee>();
    // The pointer is only lent for the call; made still owns the object and deletes it at the end
    // of this block.
    ShowViaPointer(made.get(), &TCallee::Echo, 7);
  }
  ShowViaFunction(EchoOnLocal, 8);
  ShowViaCopy(local, &TCallee::EchoViaIdentity, 9);
}

void TForm1::Button2Click(classlib::TObject*) {
  const TCallee plain;
  ShowViaCopyT(plain, &TCallee::Echo, 10);
  ShowViaFunction(EchoOnLocalT<TCallee>, 11);
  // This object is given Identity when it is built, for CallStored to use; plain above is built
  // without a function.
  const TCallee holding(Identity);
  ShowViaCopy(holding, &TCallee::CallStored, 12);
}

void TForm1::Button3Click(classlib::TObject*) {
  const TCallee local;
  // The closure is bound to the address of local, so it must not be called after this handler
  // returns.
  const TIntClosure closure = TIntClosure::Bind<&TCallee::Echo>(&local);
  ShowResult(closure(14));
  ShowViaClosure(closure, 15);
}

}  // namespace callforms
