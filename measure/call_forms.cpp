#include "measure/call_forms.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <type_traits>

#include "callees/callee.h"
#include "callees/invokers.h"
#include "callees/result_display.h"
#include "forms/closure_invoker.h"
#include "forms/generic_invokers.h"
#include "measure/sink.h"
#include "measure/virtual_echo.h"

namespace callforms::bench {

namespace {

// Two words: the object and the thunk (16 bytes on x86-64, 8 on wasm32).
static_assert(sizeof(TIntClosure) == 2 * sizeof(void*) &&
              std::is_trivially_copyable_v<TIntClosure>);

// The optimiser forgets what it knew of a value in memory: every step loads its callable
// and its object afresh, as a call through a stored value does, so no call is folded
// into a direct one and no loop-invariant work leaves the loop. Costs no instruction.
template <class T>
void Forget(T& value) {
  asm volatile("" : "+m"(value));
}

using TIntInvoker = void (*)(TCallee, TCalleeMethod, std::int32_t);

// The steps, in the order the handlers make them, each with the locals it needs.

struct TSinkAlone {
  std::int32_t value = 0;
  void Step() {
    Forget(value);
    ShowResult(value);
  }
};

struct TDirect {
  void Step() { ShowResult(Identity(1)); }
};

struct TDirectMethod {
  TCallee local;
  void Step() {
    Forget(local);
    ShowResult(local.Echo(2));
  }
};

template <TIntFunction Function, std::int32_t Value>
struct TViaFunction {
  TIntFunction function = Function;
  void Step() {
    Forget(function);
    ShowViaFunction(function, Value);
  }
};

struct TViaPointer {
  TCallee local;
  const TCallee* object = &local;
  TCalleeMethod method = &TCallee::Echo;
  void Step() {
    Forget(object);
    Forget(method);
    ShowViaPointer(object, method, 5);
  }
};

template <TCalleeMethod Method, std::int32_t Value, TIntFunction Stored = nullptr>
struct TViaCopy {
  TCallee local{Stored};
  TCalleeMethod method = Method;
  void Step() {
    Forget(local);
    Forget(method);
    ShowViaCopy(local, method, Value);
  }
};

struct TFreeStore {
  TCalleeMethod method = &TCallee::Echo;
  void Step() {
    Forget(method);
    const auto made = std::make_unique<TCallee>();
    ShowViaPointer(made.get(), method, 7);
  }
};

// Called through a pointer to its instance: called by name it inlines into the step and
// the method reference folds into a direct call, which is then the same as row 2.
struct TViaCopyT {
  TCallee plain;
  TCalleeMethod method = &TCallee::Echo;
  TIntInvoker invoker = &ShowViaCopyT<TCallee>;
  void Step() {
    Forget(plain);
    Forget(method);
    Forget(invoker);
    invoker(plain, method, 10);
  }
};

// Built where it is called, a closure's thunk is known and inlines into a direct call;
// forgetting it keeps the call through the thunk, as through a closure that is stored.
struct TClosureDirect {
  TCallee local;
  TIntClosure closure = TIntClosure::Bind<&TCallee::Echo>(&local);
  void Step() {
    Forget(closure);
    ShowResult(closure(14));
  }
};

struct TViaClosure {
  TCallee local;
  TIntClosure closure = TIntClosure::Bind<&TCallee::Echo>(&local);
  void Step() {
    Forget(closure);
    ShowViaClosure(closure, 15);
  }
};

// Beside them, the same call as 14 by other roads.

struct TClosureMade {
  TCallee local;
  TCallee* object = &local;
  void Step() {
    Forget(object);
    TIntClosure closure = TIntClosure::Bind<&TCallee::Echo>(object);
    Forget(closure);
    ShowResult(closure(14));
  }
};

struct TMethodDirect {
  TCallee local;
  const TCallee* object = &local;
  TCalleeMethod method = &TCallee::Echo;
  void Step() {
    Forget(object);
    Forget(method);
    ShowResult((object->*method)(14));
  }
};

using TStdFunction = std::function<std::int32_t(std::int32_t)>;

struct TStdFunctionCalled {
  TCallee local;
  TStdFunction function = [object = &local](std::int32_t value) { return object->Echo(value); };
  void Step() {
    Forget(function);
    ShowResult(function(14));
  }
};

struct TStdFunctionMade {
  TCallee local;
  const TCallee* object = &local;
  TCalleeMethod method = &TCallee::Echo;
  void Step() {
    Forget(object);
    Forget(method);
    TStdFunction function = std::bind_front(method, object);
    Forget(function);
    ShowResult(function(14));
  }
};

struct TVirtualCall {
  TVirtualEcho derived;
  const TEchoBase* object = &derived;
  void Step() {
    Forget(object);
    ShowResult(object->Echo(14));
  }
};

auto MakeLambda(const TCallee* object) {
  return [object](std::int32_t value) { return object->Echo(value); };
}

struct TLambda {
  TCallee local;
  const TCallee* object = &local;
  void Step() {
    Forget(object);
    const auto lambda = MakeLambda(object);
    ShowResult(lambda(14));
  }
};

template <class Form>
void Run(std::int64_t n) {
  Form form;
  for (std::int64_t i = 0; i < n; ++i) form.Step();
}

template <class Form>
constexpr TCallForm Row(const char* id, const char* shows, const char* label,
                        std::size_t callableSize, std::int32_t expected) {
  return {id, shows, label, callableSize, expected, &Run<Form>};
}

constexpr std::size_t kFunction = sizeof(TIntFunction);
constexpr std::size_t kMethod = sizeof(TCalleeMethod);
constexpr std::size_t kClosure = sizeof(TIntClosure);

constexpr TCallForm kForms[] = {
    Row<TSinkAlone>("sink", "-", "the sink alone (every row includes it)", 0, 0),
    Row<TDirect>("direct", "1", "direct call of a free function", 0, 1),
    Row<TDirectMethod>("direct_method", "2", "direct call of a method", 0, 2),
    Row<TViaFunction<Identity, 3>>("function", "3", "TIntFunction", kFunction, 3),
    Row<TViaFunction<TCallee::StaticEcho, 4>>("class_function", "4", "class-level function",
                                              kFunction, 4),
    Row<TViaPointer>("method_pointer", "5", "TCalleeMethod through a pointer", kMethod, 5),
    Row<TViaCopy<&TCallee::Echo, 6>>("method_copy", "6", "TCalleeMethod on a copy", kMethod, 6),
    Row<TFreeStore>("free_store", "7", "the free-store step", kMethod, 7),
    Row<TViaFunction<EchoOnLocal, 8>>("echo_on_local", "8", "EchoOnLocal", kFunction, 8),
    Row<TViaCopy<&TCallee::EchoViaIdentity, 9>>("echo_via_identity", "9", "EchoViaIdentity",
                                                kMethod, 9),
    Row<TViaCopyT>("show_via_copy_t", "10", "ShowViaCopyT (out of line)", kMethod, 10),
    Row<TViaFunction<EchoOnLocalT<TCallee>, 11>>("echo_on_local_t", "11", "EchoOnLocalT", kFunction,
                                                 11),
    Row<TViaCopy<&TCallee::CallStored, 12, Identity>>("call_stored", "12", "CallStored", kMethod,
                                                      12),
    Row<TClosureDirect>("closure", "14", "TIntClosure called directly", kClosure, 14),
    Row<TViaClosure>("show_via_closure", "15", "TIntClosure through ShowViaClosure", kClosure, 15),
    Row<TMethodDirect>("raw_method", "-", "raw TCalleeMethod call", kMethod, 14),
    Row<TClosureMade>("closure_made", "-", "TIntClosure made per call", kClosure, 14),
    Row<TStdFunctionCalled>("std_function", "-", "std::function", sizeof(TStdFunction), 14),
    Row<TStdFunctionMade>("std_function_made", "-", "std::function made per call (bind_front)",
                          sizeof(TStdFunction), 14),
    Row<TVirtualCall>("virtual", "-", "virtual call", sizeof(const TEchoBase*), 14),
    Row<TLambda>("lambda", "-", "lambda", sizeof(MakeLambda(nullptr)), 14),
};

}  // namespace

std::span<const TCallForm> CallForms() { return kForms; }

bool ShowsWhatItShould(const TCallForm& form, std::int64_t steps) {
  form.Run(steps);
  if (LastShown() == form.Expected) return true;
  std::fprintf(stderr, "%s shows %d, not %d\n", form.Id, LastShown(), form.Expected);
  return false;
}

}  // namespace callforms::bench
