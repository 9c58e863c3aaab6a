#include "classlib/core/form_reader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "classlib/core/class_registry.h"
#include "classlib/core/description_limits.h"
#include "classlib/core/description_parser.h"
#include "classlib/core/exceptions.h"
#include "classlib/core/property_value.h"
#include "classlib/core/quote.h"

namespace classlib {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
  throw EReadError::At(where, what);
}

// A string value as the reader may keep it; raises EReadError without the place.
const String& CheckString(const String& text) {
  if (CharacterCount(text) > kMaxStringLength) {
    throw EReadError("longer than " + IntToStr(static_cast<std::int32_t>(kMaxStringLength)) +
                     " characters");
  }
  if (text.find('\0') != String::npos) throw EReadError("contains a NUL character");
  return text;
}

const Json& Member(const Json& object, const char* key, Json::value_t type,
                   std::string_view where) {
  const auto it = object.find(key);
  if (it == object.end()) Fail(where, String("missing \"") + key + "\"");
  if (it->type() != type) {
    Fail(where, String("\"") + key + "\": " +
                    (type == Json::value_t::string ? "expected a string" : "has the wrong type"));
  }
  if (it->is_string()) {
    try {
      CheckString(it->get_ref<const String&>());
    } catch (const EReadError& e) {
      Fail(where, String("\"") + key + "\" " + e.Message());
    }
  }
  return *it;
}

void ExpectOnlyKeys(const Json& object, std::initializer_list<std::string_view> keys,
                    std::string_view where) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      Fail(where, "unexpected " + Quote(key));
    }
  }
}

TPropertyValue ToValue(const Json& v) {
  switch (v.type()) {
    case Json::value_t::boolean:
      return {v.get<bool>()};
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
      const bool fits = v.is_number_integer()
                            ? v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                  v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()
                            : v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
      if (!fits) throw EReadError("integer out of range");
      return {static_cast<std::int32_t>(v.get<std::int64_t>())};
    }
    case Json::value_t::string:
      return {CheckString(v.get_ref<const String&>())};
    case Json::value_t::array: {
      std::vector<String> names;
      for (const Json& item : v) {
        if (!item.is_string()) throw EReadError("expected a list of names");
        names.push_back(CheckString(item.get_ref<const String&>()));
      }
      return {std::move(names)};
    }
    default:
      // null, fractions and objects: each property says what it expected instead.
      return {};
  }
}

void ReadProperties(const Json& object, TComponent& component, TReader& reader,
                    const String& where) {
  const auto it = object.find("properties");
  if (it == object.end()) return;
  if (!it->is_object()) Fail(where, "\"properties\" has the wrong type");
  for (const auto& [name, value] : it->items()) {
    try {
      component.ReadProperty(name, ToValue(value), reader);
    } catch (const EReadError& e) {
      Fail(where + "." + Excerpt(name), e.Message());
    }
  }
}

const TClassInfo* ResolveClass(const TClassInfo& root, std::string_view name) {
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
void ReadChild(const Json& child, TComponent& root, TReader& reader, const String& rootName) {
  if (!child.is_object()) Fail(rootName, "a child is not an object");
  ExpectOnlyKeys(child, {"object", "class", "properties"}, rootName);
  const String name = Member(child, "object", Json::value_t::string, rootName).get<String>();
  const String where = rootName + "." + Excerpt(name);
  const String cls = Member(child, "class", Json::value_t::string, where).get<String>();

  if (IsOfRootKind(root.ClassInfo(), cls))
    Fail(where, "class " + Excerpt(cls) + " cannot be a child");
  const TClassInfo* info = ResolveClass(root.ClassInfo(), cls);
  if (info == nullptr || info->Create == nullptr)
    Fail(where, "class " + Excerpt(cls) + " not found");
  const TPublishedField* field = root.ClassInfo().FindField(name);
  if (field == nullptr) {
    Fail(where, "field " + Excerpt(name) + " not found in " + String(root.ClassName()));
  }
  if (!info->InheritsFrom(*field->Class)) {
    Fail(where, "field " + Excerpt(name) + " is not of class " + Excerpt(cls));
  }
  if (root.FindComponent(name) != nullptr) Fail(where, "the name is used twice");

  TComponent& component = root.InsertComponent(info->Create(&root));
  component.SetName(name);
  field->Assign(root, component);
  ReadProperties(child, component, reader, where);
}

}  // namespace

void TReader::Read(std::string_view text, TComponent& root) {
  const String rootClass(root.ClassName());
  const Json description = ParseDescription(text, rootClass);
  if (!description.is_object()) Fail(rootClass, "the description is not an object");
  ExpectOnlyKeys(description, {"object", "class", "properties", "children"}, rootClass);

  const auto& className = Member(description, "class", Json::value_t::string, rootClass);
  if (className.get<String>() != rootClass) {
    Fail(rootClass, "the description is of class " + Excerpt(className.get<String>()));
  }
  const String& name =
      Member(description, "object", Json::value_t::string, rootClass).get_ref<const String&>();
  root.SetName(name);
  const String rootName = Excerpt(name);

  TReader reader(root);
  ReadProperties(description, root, reader, rootName);

  if (const auto children = description.find("children"); children != description.end()) {
    if (!children->is_array()) Fail(rootName, "\"children\" has the wrong type");
    for (const Json& child : *children) ReadChild(child, root, reader, rootName);
  }

  for (const auto& component : root.Components()) component->Loaded();
  root.Loaded();
}

TNotifyEvent TReader::FindMethod(std::string_view name) const {
  const TPublishedMethod* method = FRoot.ClassInfo().FindMethod(name);
  if (method == nullptr) {
    throw EReadError("method " + Excerpt(name) + " not found in " + String(FRoot.ClassName()));
  }
  return method->Bind(FRoot);
}

}  // namespace classlib
