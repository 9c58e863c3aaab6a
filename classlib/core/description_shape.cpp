#include "classlib/core/description_shape.h"

#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "classlib/core/description_limits.h"
#include "classlib/core/exceptions.h"
#include "classlib/core/quote.h"
#include "classlib/core/string.h"

namespace classlib {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
  throw EReadError("Error reading " + String(where) + ": " + String(what));
}

// The parser's own message without its prefix, quoting at most a short prefix of the
// token it stopped at.
String ParseErrorText(const std::string& message, const std::string& token) {
  String what = message;
  if (const auto cut = what.find("] "); cut != String::npos) what.erase(0, cut + 2);
  const String lastRead = "last read: '" + token + "'";
  if (const auto at = what.find(lastRead); at != String::npos) {
    what.replace(at, lastRead.size(), "last read: '" + Excerpt(token) + "'");
  }
  return what;
}

// Walks the parser's events without building anything, keeping for each open object
// or array what the duplicate check and the place names need.
class TShapeCheck final : public nlohmann::json_sax<Json> {
 public:
  explicit TShapeCheck(std::string_view rootClass) : FRootClass(rootClass) {}

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool string(string_t& value) override {
    if (!FFrames.empty() && FFrames.back().IsObject && FFrames.back().Key == "object") {
      FFrames.back().Name = value;
    }
    return Value();
  }

  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    TFrame& frame = FFrames.back();
    if (++frame.Members > kMaxObjectMembers) {
      Fail(Place(), "an object has more than " +
                        IntToStr(static_cast<std::int32_t>(kMaxObjectMembers)) + " members");
    }
    if (!frame.Keys.insert(key).second) {
      if (IsProperties(FFrames.size() - 1)) Fail(Place() + "." + Excerpt(key), "given twice");
      Fail(Place(), Quote(key) + " given twice");
    }
    frame.Key = key;
    return true;
  }

  bool parse_error(std::size_t, const std::string& token,
                   const nlohmann::detail::exception& error) override {
    Fail(FRootClass, "not a valid description: " + ParseErrorText(error.what(), token));
  }

 private:
  struct TFrame {
    bool IsObject = false;
    std::size_t Members = 0;
    String Key;   // the key whose value is being read
    String Name;  // the value of its "object" key, once read
    std::unordered_set<String> Keys;
  };

  bool Value() { return true; }

  bool Open(bool isObject) {
    if (FFrames.size() == static_cast<std::size_t>(kMaxDescriptionDepth)) {
      Fail(FRootClass,
           "nested too deeply (more than " + IntToStr(kMaxDescriptionDepth) + " levels)");
    }
    FFrames.push_back({isObject, 0, {}, {}, {}});
    return true;
  }

  bool Close() {
    FFrames.pop_back();
    return true;
  }

  // The object at depth i holds a component's properties.
  bool IsProperties(std::size_t i) const {
    return i > 0 && FFrames[i - 1].IsObject && FFrames[i - 1].Key == "properties";
  }

  // As the reader names places: the root's name, then a child's (children[n] of the root).
  String Place() const {
    String place =
        FFrames.front().Name.empty() ? String(FRootClass) : Excerpt(FFrames.front().Name);
    if (FFrames.size() >= 3 && FFrames[0].Key == "children" && !FFrames[1].IsObject &&
        FFrames[2].IsObject && !FFrames[2].Name.empty()) {
      place += "." + Excerpt(FFrames[2].Name);
    }
    return place;
  }

  std::string_view FRootClass;
  std::vector<TFrame> FFrames;
};

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void CheckDescriptionShape(std::string_view text, std::string_view rootClass) {
  if (IsBlank(text)) Fail(rootClass, "the description is empty");
  if (text.size() > kMaxDescriptionBytes) {
    Fail(rootClass, "the description is larger than " +
                        IntToStr(static_cast<std::int32_t>(kMaxDescriptionBytes / 1024)) + " KB");
  }
  TShapeCheck check(rootClass);
  Json::sax_parse(text, &check);
}

}  // namespace classlib
