#include "classlib/core/description_parser.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "classlib/core/description_limits.h"
#include "classlib/core/exceptions.h"
#include "classlib/core/place_name.h"
#include "classlib/core/quote.h"
#include "classlib/core/string.h"

namespace classlib {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(std::string_view where, std::initializer_list<std::string_view> what) {
  throw EReadError::At(where, what);
}

// The parser's message without the tag its exceptions' messages start with,
// "[json.exception.<kind>.<id>] ". It quotes the token it stopped at, which is input of
// any length and any bytes: after "last read: '" when the text is no JSON, after
// "parsing '" when a number overflows. That part, and the short "'; expected ..." that may
// follow it, go through Excerpt.
String LibraryText(const Json::exception& error) {
  std::string_view what = error.what();
  if (what.starts_with("[json.exception.")) {
    if (const auto tag = what.find("] "); tag != std::string_view::npos) {
      what.remove_prefix(tag + 2);
    }
  }
  auto token = std::string_view::npos;
  for (const std::string_view quoted : {"last read: '", "parsing '"}) {
    if (const auto at = what.find(quoted); at != std::string_view::npos) {
      token = at + quoted.size();
      break;
    }
  }
  if (token == std::string_view::npos) return String(what);
  auto end = what.rfind("'; expected ");
  if (end == std::string_view::npos || end < token || what.size() - end > kQuoteLength) {
    end = what.ends_with('\'') ? what.size() - 1 : what.size();
  }
  String text(what.substr(0, token));
  text += Excerpt(what.substr(token, end - token));
  text += Excerpt(what.substr(end));
  return text;
}

// Checks the parser's events as it reports them, and stops it by throwing at the first
// shape past a limit, before that part of the tree is built. For each open object or
// array it keeps what the checks and the place names need.
class TShapeCheck {
 public:
  explicit TShapeCheck(std::string_view rootClass) : FRootClass(rootClass) {}

  bool operator()(int, Json::parse_event_t event, const Json& parsed) {
    using Event = Json::parse_event_t;
    if (event == Event::object_start || event == Event::array_start) {
      if (FFrames.size() == static_cast<std::size_t>(kMaxDescriptionDepth)) {
        Fail(FRootClass,
             {"nested too deeply (more than ", IntToStr(kMaxDescriptionDepth), " levels)"});
      }
      FFrames.push_back({event == Event::object_start, {}, {}});
    } else if (event == Event::object_end || event == Event::array_end) {
      FFrames.pop_back();
    } else if (event == Event::key) {
      Key(*parsed.get_ptr<const String*>());
    } else if (const String* value = parsed.get_ptr<const String*>();
               value != nullptr && !FFrames.empty() && Reading(FFrames.back(), "object")) {
      FFrames.back().Name = *value;
    }
    return true;
  }

 private:
  struct TFrame {
    bool IsObject = false;
    String Name;               // the value of its "object" key, once read
    std::vector<String> Keys;  // as read: the last is the one whose value is being read
  };

  static bool Reading(const TFrame& frame, std::string_view key) {
    return frame.IsObject && !frame.Keys.empty() && frame.Keys.back() == key;
  }

  void Key(const String& key) {
    TFrame& frame = FFrames.back();
    if (frame.Keys.size() == kMaxObjectMembers) {
      Fail(Place(), {"an object has more than ",
                     IntToStr(static_cast<std::int32_t>(kMaxObjectMembers)), " members"});
    }
    // The search is linear, as the tree's own ordered objects look their keys up.
    if (std::find(frame.Keys.begin(), frame.Keys.end(), key) != frame.Keys.end()) {
      // The object at this depth holds a component's properties.
      const std::size_t i = FFrames.size() - 1;
      if (i > 0 && Reading(FFrames[i - 1], "properties")) {
        Fail(PlaceName(Place(), key), {"given twice"});
      }
      Fail(Place(), {Quote(key), " given twice"});
    }
    frame.Keys.push_back(key);
  }

  // As the reader names places: the root's name, then a child's (children[n] of the root).
  String Place() const {
    const String& root = FFrames.front().Name;
    const String place = root.empty() ? String(FRootClass) : PlaceName(root);
    if (FFrames.size() >= 3 && Reading(FFrames[0], "children") && !FFrames[1].IsObject &&
        FFrames[2].IsObject && !FFrames[2].Name.empty()) {
      return PlaceName(place, FFrames[2].Name);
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

Json ParseDescription(std::string_view text, std::string_view rootClass) {
  if (IsBlank(text)) Fail(rootClass, {"the description is empty"});
  if (text.size() > kMaxDescriptionBytes) {
    Fail(rootClass, {"the description is larger than ",
                     IntToStr(static_cast<std::int32_t>(kMaxDescriptionBytes / 1024)), " KB"});
  }
  TShapeCheck check(rootClass);
  try {
    return Json::parse(text, std::ref(check));
  } catch (const Json::exception& e) {
    // A parse error, or a number past a double's range.
    Fail(rootClass, {"not a valid description: ", LibraryText(e)});
  }
}

}  // namespace classlib
