/*
 * Builds a form from its JSON description: the text is parsed into a tree, checked level by level
 * and applied to the root and its children. TReader::Read sets the root's name, then its
 * properties, then makes the children in stored order, and calls Loaded last. Helpers that see
 * only a value raise EReadError without a place; StringMember and ReadProperties catch it and add
 * one. The TReader passed along with each property can turn a method name into an event bound to
 * the root.
 */
#include "classlib/core/form_reader.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "classlib/core/class_registry.h"
#include "classlib/core/description_limits.h"
#include "classlib/core/description_parser.h"
#include "classlib/core/exceptions.h"
#include "classlib/core/place_name.h"
#include "classlib/core/property_value.h"
#include "classlib/core/quote.h"

namespace classlib {

namespace {

using Json = nlohmann::ordered_json;
// The tree's own containers, read directly: an object is a list of its members in the
// order stored.
using Object = Json::object_t;
using Array = Json::array_t;

[[noreturn]] void Fail(std::string_view where, std::initializer_list<std::string_view> what) {
  throw EReadError::At(where, what);
}

// A string value as the reader may keep it; raises EReadError without the place.
const String& CheckString(const String& text) {
  // The limit counts characters, not bytes, so a two-byte letter uses up one.
  if (CharacterCount(text) > kMaxStringLength) {
    throw EReadError("longer than " + IntToStr(static_cast<std::int32_t>(kMaxStringLength)) +
                     " characters");
  }
  if (text.find('\0') != String::npos) throw EReadError("contains a NUL character");
  return text;
}

// Searches by exact name; null means the key is absent, which the caller reports or accepts as
// optional.
const Json* Find(const Object& object, std::string_view key) {
  for (const auto& [name, value] : object) {
    if (name == key) return &value;
  }
  return nullptr;
}

// The result refers into the parsed tree, so it is valid only while that tree lives.
const String& StringMember(const Object& object, const char* key, std::string_view where) {
  const Json* value = Find(object, key);
  if (value == nullptr) Fail(where, {"missing \"", key, "\""});
  const String* text = value->get_ptr<const String*>();
  if (text == nullptr) Fail(where, {"\"", key, "\": expected a string"});
  try {
    return CheckString(*text);
  } catch (const EReadError& e) {
    Fail(where, {"\"", key, "\" ", e.Message()});
  }
}

void ExpectOnlyKeys(const Object& object, std::initializer_list<std::string_view> keys,
                    std::string_view where) {
  for (const auto& [key, value] : object) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      Fail(where, {"unexpected ", Quote(key)});
    }
  }
}

std::int32_t ToInteger(const Json& v) {
  if (const auto* n = v.get_ptr<const Json::number_integer_t*>()) {
    if (*n >= std::numeric_limits<std::int32_t>::min() &&
        *n <= std::numeric_limits<std::int32_t>::max()) {
      return static_cast<std::int32_t>(*n);
    }
  } else if (const auto* u = v.get_ptr<const Json::number_unsigned_t*>()) {
    if (*u <= std::numeric_limits<std::int32_t>::max()) return static_cast<std::int32_t>(*u);
  }
  throw EReadError("integer out of range");
}

TPropertyValue ToValue(const Json& v) {
  switch (v.type()) {
    case Json::value_t::boolean:
      return {*v.get_ptr<const Json::boolean_t*>()};
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return {ToInteger(v)};
    case Json::value_t::string:
      return {CheckString(*v.get_ptr<const String*>())};
    case Json::value_t::array: {
      std::vector<String> names;
      for (const Json& item : *v.get_ptr<const Array*>()) {
        const String* name = item.get_ptr<const String*>();
        // One entry that is not a string fails the whole list; an empty array gives an empty list.
        if (name == nullptr) throw EReadError("expected a list of names");
        names.push_back(CheckString(*name));
      }
      return {std::move(names)};
    }
    default:
      // Null, fractions and objects have no value here; each property says what it
      // expected instead.
      return {};
  }
}

void ReadProperties(const Object& object, TComponent& component, TReader& reader,
                    const String& where) {
  const Json* properties = Find(object, "properties");
  if (properties == nullptr) return;
  const Object* list = properties->get_ptr<const Object*>();
  if (list == nullptr) Fail(where, {"\"properties\" has the wrong type"});
  for (const auto& [name, value] : *list) {
    try {
      // Converting the value and applying it can both fail, and the handler adds the place: a
      // Caption holding a NUL gives "Error reading Form1.Button1.Caption: contains a NUL
      // character".
      component.ReadProperty(name, ToValue(value), reader);
    } catch (const EReadError& e) {
      Fail(PlaceName(where, name), {e.Message()});
    }
  }
}

const TClassInfo* ResolveClass(const TClassInfo& root, std::string_view name) {
  // The classes of the root's published fields, inherited ones included, come before the registry,
  // so a class used by a field is found without being registered.
  for (const TClassInfo* c = &root; c != nullptr; c = c->Parent) {
    for (const TPublishedField& f : c->Fields) {
      if (f.Class->Name == name) return f.Class;
    }
  }
  return FindClass(name);
}

// The root's own class, or one it derives from that none of its fields' classes does:
// a form, which cannot stand inside another.
bool IsOfRootKind(const TClassInfo& root, std::string_view name) {
  for (const TClassInfo* kind = &root; kind != nullptr; kind = kind->Parent) {
    if (kind->Name != name) continue;
    // For a TForm1 derived from TForm with one TButton field, both form classes are refused, while
    // an ancestor that TButton shares gives false and goes on to the later checks.
    for (const TClassInfo* c = &root; c != nullptr; c = c->Parent) {
      for (const TPublishedField& f : c->Fields) {
        if (f.Class->InheritsFrom(*kind)) return false;
      }
    }
    return true;
  }
  return false;
}

// One entry of "children": made through its class, owned by the root, stored in the
// root's published field of its name, then given its properties.
void ReadChild(const Json& entry, TComponent& root, TReader& reader, const String& rootName) {
  const Object* child = entry.get_ptr<const Object*>();
  if (child == nullptr) Fail(rootName, {"a child is not an object"});
  // "children" is not among these keys, so a child cannot hold children of its own.
  ExpectOnlyKeys(*child, {"object", "class", "properties"}, rootName);
  const String& name = StringMember(*child, "object", rootName);
  const String where = PlaceName(rootName, name);
  const String& cls = StringMember(*child, "class", where);

  if (IsOfRootKind(root.ClassInfo(), cls))
    Fail(where, {"class ", Excerpt(cls), " cannot be a child"});
  const TClassInfo* info = ResolveClass(root.ClassInfo(), cls);
  // A class without a Create function cannot be instantiated and is reported like an unknown one.
  if (info == nullptr || info->Create == nullptr)
    Fail(where, {"class ", Excerpt(cls), " not found"});
  const TPublishedField* field = root.ClassInfo().FindField(name);
  if (field == nullptr) {
    Fail(where, {"field ", Excerpt(name), " not found in ", root.ClassName()});
  }
  // Assign stores the component in a field of this class, so the created class must be the same or
  // derive from it.
  if (!info->InheritsFrom(*field->Class)) {
    Fail(where, {"field ", Excerpt(name), " is not of class ", Excerpt(cls)});
  }
  if (root.FindComponent(name) != nullptr) Fail(where, {"the name is used twice"});

  // The checks above come before creation, so a child they refuse is never added to the root.
  TComponent& component = root.InsertComponent(info->Create(&root));
  component.SetName(name);
  field->Assign(root, component);
  ReadProperties(*child, component, reader, where);
}

}  // namespace

void TReader::Read(std::string_view text, TComponent& root) {
  const String rootClass(root.ClassName());
  // The names and members read below refer into this tree, so it must outlive the reading of the
  // children.
  const Json tree = ParseDescription(text, rootClass);
  const Object* description = tree.get_ptr<const Object*>();
  if (description == nullptr) Fail(rootClass, {"the description is not an object"});
  ExpectOnlyKeys(*description, {"object", "class", "properties", "children"}, rootClass);

  const String& className = StringMember(*description, "class", rootClass);
  if (className != rootClass) {
    Fail(rootClass, {"the description is of class ", Excerpt(className)});
  }
  const String& name = StringMember(*description, "object", rootClass);
  root.SetName(name);
  const String rootName = PlaceName(name);

  TReader reader(root);
  ReadProperties(*description, root, reader, rootName);

  if (const Json* children = Find(*description, "children")) {
    const Array* list = children->get_ptr<const Array*>();
    if (list == nullptr) Fail(rootName, {"\"children\" has the wrong type"});
    for (const Json& child : *list) ReadChild(child, root, reader, rootName);
  }

  // Loaded runs only once every child exists and has its properties, children before the root; an
  // error above skips it for all of them.
  for (const auto& component : root.Components()) component->Loaded();
  root.Loaded();
}

// An unknown name raises without a place, which ReadProperties adds when the call comes from
// reading a property.
TNotifyEvent TReader::FindMethod(std::string_view name) const {
  const TPublishedMethod* method = FRoot.ClassInfo().FindMethod(name);
  if (method == nullptr) {
    throw EReadError("method " + Excerpt(name) + " not found in " + String(FRoot.ClassName()));
  }
  return method->Bind(FRoot);
}

}  // namespace classlib
