#include "classlib/core/quote.h"

namespace classlib {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";     // U+2026

// The length of the valid UTF-8 sequence at the start of text, or 0. Overlong forms,
// surrogates and code points past U+10FFFF are not valid.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool IsControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  // The C1 controls are U+0080 to U+009F.
  return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

}  // namespace

String Excerpt(std::string_view text) {
  String out;
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters == kQuoteLength) {
      out += kEllipsis;
      break;
    }
    const std::size_t length = SequenceLength(text);
    const std::string_view character = text.substr(0, length == 0 ? 1 : length);
    if (length == 0 || IsControl(character)) {
      out += kReplacement;
    } else {
      out += character;
    }
    text.remove_prefix(character.size());
    ++characters;
  }
  return out;
}

// The text is appended piece by piece: GCC 12 at -O3 takes "literal" + string for an
// overlapping copy (-Wrestrict, a false alarm) and the build stops on it.
String Quote(std::string_view text) {
  String quoted = "\"";
  quoted += Excerpt(text);
  quoted += '"';
  return quoted;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t characters = 0;
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    text.remove_prefix(length == 0 ? 1 : length);
    ++characters;
  }
  return characters;
}

}  // namespace classlib
