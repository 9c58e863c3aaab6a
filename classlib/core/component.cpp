/*
 * Implements the class descriptors' lookups and the ownership of components. Lookups walk from a
 * class up through its Parent links, and a component holds its children in insertion order until
 * DestroyComponents releases them.
 */
#include "classlib/core/component.h"

#include "classlib/core/exceptions.h"
#include "classlib/core/form_reader.h"
#include "classlib/core/quote.h"

namespace classlib {

const TClassInfo TObject::StaticClass{"TObject"};
const TClassInfo TComponent::StaticClass{"TComponent", &TObject::StaticClass};

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent) {
    // Classes are compared by descriptor address, not by name; a class inherits from itself.
    if (c == &other) return true;
  }
  return false;
}

// The nearest class is searched first, so its field hides a parent's of the same name.
const TPublishedField* TClassInfo::FindField(std::string_view name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent) {
    for (const TPublishedField& f : c->Fields) {
      if (f.Name == name) return &f;
    }
  }
  return nullptr;
}

const TPublishedMethod* TClassInfo::FindMethod(std::string_view name) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent) {
    for (const TPublishedMethod& m : c->Methods) {
      if (m.Name == name) return &m;
    }
  }
  return nullptr;
}

TComponent::~TComponent() { DestroyComponents(); }

// The reference stays valid as the list grows, because only the owning pointers move.
TComponent& TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
  return *FComponents.emplace_back(std::move(component));
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (const auto& c : FComponents) {
    if (c->Name() == name) return c.get();
  }
  return nullptr;
}

// Removes from the back one by one, as a vector's own clearing promises no such order.
void TComponent::DestroyComponents() {
  while (!FComponents.empty()) FComponents.pop_back();
}

void TComponent::ReadProperty(std::string_view name, const TPropertyValue&, TReader&) {
  throw EReadError("Property " + Excerpt(name) + " does not exist");
}

}  // namespace classlib
