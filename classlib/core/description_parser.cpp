#include "classlib/core/description_parser.h"

#include <algorithm>
#include <vector>

#include "classlib/core/description_limits.h"
#include "classlib/core/exceptions.h"
#include "classlib/core/quote.h"
#include "classlib/core/string.h"

namespace classlib {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
  throw EReadError::At(where, what);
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

// The parser's events, checked, then handed on to the library's own tree builder. For
// each open object or array it keeps what the checks and the place names need.
class TCheckedBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  TCheckedBuilder(Json& tree, std::string_view rootClass) : FTree(tree), FRootClass(rootClass) {}

  bool null() { return FTree.null(); }
  bool boolean(bool v) { return FTree.boolean(v); }
  bool number_integer(number_integer_t v) { return FTree.number_integer(v); }
  bool number_unsigned(number_unsigned_t v) { return FTree.number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& s) { return FTree.number_float(v, s); }
  bool binary(binary_t& v) { return FTree.binary(v); }
  bool string(string_t& value) {
    if (!FFrames.empty() && FFrames.back().IsObject && FFrames.back().Key == "object") {
      FFrames.back().Name = value;
    }
    return FTree.string(value);
  }

  bool start_object(std::size_t n) {
    Open(true);
    return FTree.start_object(n);
  }
  bool start_array(std::size_t n) {
    Open(false);
    return FTree.start_array(n);
  }
  bool end_object() {
    FFrames.pop_back();
    return FTree.end_object();
  }
  bool end_array() {
    FFrames.pop_back();
    return FTree.end_array();
  }

  bool key(string_t& key) {
    TFrame& frame = FFrames.back();
    if (frame.Keys.size() == kMaxObjectMembers) {
      Fail(Place(), "an object has more than " +
                        IntToStr(static_cast<std::int32_t>(kMaxObjectMembers)) + " members");
    }
    // Linear, as the tree's own ordered objects look their keys up.
    if (std::find(frame.Keys.begin(), frame.Keys.end(), key) != frame.Keys.end()) {
      if (IsProperties(FFrames.size() - 1)) Fail(Place() + "." + Excerpt(key), "given twice");
      Fail(Place(), Quote(key) + " given twice");
    }
    frame.Keys.push_back(key);
    frame.Key = key;
    return FTree.key(key);
  }

  template <class E>
  bool parse_error(std::size_t, const std::string& token, const E& error) {
    Fail(FRootClass, "not a valid description: " + ParseErrorText(error.what(), token));
  }

 private:
  struct TFrame {
    bool IsObject = false;
    String Key;   // the key whose value is being read
    String Name;  // the value of its "object" key, once read
    std::vector<String> Keys;
  };

  void Open(bool isObject) {
    if (FFrames.size() == static_cast<std::size_t>(kMaxDescriptionDepth)) {
      Fail(FRootClass,
           "nested too deeply (more than " + IntToStr(kMaxDescriptionDepth) + " levels)");
    }
    FFrames.push_back({isObject, {}, {}, {}});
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
      place += '.';  // not "." + ...: GCC 12's -Wrestrict false alarm at -O3
      place += Excerpt(FFrames[2].Name);
    }
    return place;
  }

  nlohmann::detail::json_sax_dom_parser<Json> FTree;
  std::string_view FRootClass;
  std::vector<TFrame> FFrames;
};

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

Json ParseDescription(std::string_view text, std::string_view rootClass) {
  if (IsBlank(text)) Fail(rootClass, "the description is empty");
  if (text.size() > kMaxDescriptionBytes) {
    Fail(rootClass, "the description is larger than " +
                        IntToStr(static_cast<std::int32_t>(kMaxDescriptionBytes / 1024)) + " KB");
  }
  Json tree;
  TCheckedBuilder builder(tree, rootClass);
  // The library's JSON parser driven directly: its sax_parse front would link the
  // binary formats' readers too.
  nlohmann::detail::parser<Json, decltype(nlohmann::detail::input_adapter(text))>(
      nlohmann::detail::input_adapter(text))
      .sax_parse(&builder, /*strict=*/true);
  return tree;
}

}  // namespace classlib
