#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "classlib/core/closure.h"
#include "classlib/core/string.h"

namespace classlib {

class TObject;
class TComponent;
struct TClassInfo;
class TReader;
struct TPropertyValue;

// The type of every click and notification: the object whose event fired.
using TNotifyEvent = Closure<void(TObject*)>;

// A field that the description reader fills with the child of the same name.
struct TPublishedField {
  std::string_view Name;
  const TClassInfo* Class;
  void (*Assign)(TObject& self, TComponent& value);
};

// A method that the description reader binds to an event by name.
struct TPublishedMethod {
  std::string_view Name;
  TNotifyEvent (*Bind)(TObject& self);
};

// What the description reader knows of a class: the stand-in for run-time type data.
struct TClassInfo {
  std::string_view Name;
  const TClassInfo* Parent = nullptr;
  std::unique_ptr<TComponent> (*Create)(TComponent* owner) = nullptr;
  std::span<const TPublishedField> Fields = {};
  std::span<const TPublishedMethod> Methods = {};

  bool InheritsFrom(const TClassInfo& other) const;
  const TPublishedField* FindField(std::string_view name) const;
  const TPublishedMethod* FindMethod(std::string_view name) const;
};

class TObject {
 public:
  static const TClassInfo StaticClass;

  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  virtual const TClassInfo& ClassInfo() const { return StaticClass; }
  std::string_view ClassName() const { return ClassInfo().Name; }
};

// A named object with an owner; owned components are destroyed with their owner,
// the last inserted first.
class TComponent : public TObject {
 public:
  static const TClassInfo StaticClass;

  explicit TComponent(TComponent* owner) : FOwner(owner) {}
  ~TComponent() override;
  const TClassInfo& ClassInfo() const override { return StaticClass; }

  TComponent* Owner() const { return FOwner; }
  const String& Name() const { return FName; }
  void SetName(String name) { FName = std::move(name); }

  TComponent& InsertComponent(std::unique_ptr<TComponent> component);
  std::span<const std::unique_ptr<TComponent>> Components() const { return FComponents; }
  TComponent* FindComponent(std::string_view name) const;
  void DestroyComponents();

  // Description reading: one property, by name, in the order stored. Unknown names and
  // values of the wrong kind throw EReadError; derived classes extend and fall back here.
  virtual void ReadProperty(std::string_view name, const TPropertyValue& value, TReader& reader);
  // Runs once the whole description has been read into the root.
  virtual void Loaded() {}

 private:
  TComponent* FOwner;
  String FName;
  std::vector<std::unique_ptr<TComponent>> FComponents;
};

namespace detail {
template <class M>
struct FieldOf;
template <class C, class F>
struct FieldOf<F * C::*> {
  using Class = C;
  using Type = F;
};
template <class M>
struct HandlerOf;
template <class C>
struct HandlerOf<void (C::*)(TObject*)> {
  using Class = C;
};
}  // namespace detail

template <auto Field>
constexpr TPublishedField PublishedField(std::string_view name) {
  using C = typename detail::FieldOf<decltype(Field)>::Class;
  using F = typename detail::FieldOf<decltype(Field)>::Type;
  return {name, &F::StaticClass, [](TObject& self, TComponent& value) {
            static_cast<C&>(self).*Field = &static_cast<F&>(value);
          }};
}

template <auto Method>
constexpr TPublishedMethod PublishedMethod(std::string_view name) {
  using C = typename detail::HandlerOf<decltype(Method)>::Class;
  return {name, [](TObject& self) { return TNotifyEvent::Bind<Method>(&static_cast<C&>(self)); }};
}

template <class T>
std::unique_ptr<TComponent> CreateComponent(TComponent* owner) {
  return std::make_unique<T>(owner);
}

}  // namespace classlib
