#pragma once

#include <cassert>
#include <type_traits>
#include <utility>

namespace classlib {

namespace detail {
template <class M>
struct MethodClass;
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...)> {
  using Type = C;
};
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...) const> {
  using Type = const C;
};
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...) noexcept> {
  using Type = C;
};
template <class C, class R, class... A>
struct MethodClass<R (C::*)(A...) const noexcept> {
  using Type = const C;
};
}  // namespace detail

template <class Sig>
class Closure;

// A bound method: an object pointer and a thunk that calls one method on it.
// - Two words, trivially copyable, never allocates; copies call the same object.
// - Does not own or keep alive the object; the binder guarantees it outlives the calls.
// - A const method binds to a pointer to const.
// - Default-constructed it is empty (false); calling an empty closure asserts in debug
//   builds and is undefined otherwise.
template <class R, class... A>
class Closure<R(A...)> {
 public:
  constexpr Closure() = default;

  template <auto Method>
  static Closure Bind(typename detail::MethodClass<decltype(Method)>::Type* object) {
    using T = typename detail::MethodClass<decltype(Method)>::Type;
    static_assert(std::is_invocable_r_v<R, decltype(Method), T*, A...>);
    // Stored without const; the thunk gives it back before calling.
    return Closure(const_cast<void*>(static_cast<const void*>(object)),
                   [](void* self, A... args) -> R {
                     return (static_cast<T*>(self)->*Method)(std::forward<A>(args)...);
                   });
  }

  R operator()(A... args) const {
    assert(FThunk != nullptr && "called an empty Closure");
    return FThunk(FObject, std::forward<A>(args)...);
  }

  explicit operator bool() const { return FThunk != nullptr; }
  void* Object() const { return FObject; }

  friend bool operator==(const Closure&, const Closure&) = default;

 private:
  using Thunk = R (*)(void*, A...);
  constexpr Closure(void* object, Thunk thunk) : FObject(object), FThunk(thunk) {}

  void* FObject = nullptr;
  Thunk FThunk = nullptr;
};

}  // namespace classlib
