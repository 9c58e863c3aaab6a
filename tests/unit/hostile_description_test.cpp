// Descriptions made to break the reader: each must end in one EReadError whose message
// is short, valid UTF-8 and names the place, with nothing built left behind.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "classlib/core/exceptions.h"
#include "classlib/core/quote.h"
#include "tests/support/program_fixture.h"
#include "tests/support/text_edits.h"

namespace callforms {
namespace {

using classlib::Application;
using classlib::testing::Fake;
using classlib::testing::Repeat;
using classlib::testing::Replace;

// A value nested n levels deep, as arrays or as objects.
std::string Arrays(std::size_t n) { return Repeat("[", n) + Repeat("]", n); }
// Each level wraps the value in one more object: Objects(2) is {"a":{"a":1}}.
std::string Objects(std::size_t n) { return Repeat("{\"a\":", n) + "1" + Repeat("}", n); }

// A properties object with n distinct keys.
std::string ManyKeys(std::size_t n) {
  std::string keys;
  // Each pair ends in a comma and a space, so the result needs another member after it:
  // ManyKeys(2) is "P0": 1, "P1": 1, with the last comma left open.
  for (std::size_t i = 0; i < n; ++i) keys += "\"P" + std::to_string(i) + "\": 1, ";
  return keys;
}

struct Case {
  std::string What;
  std::string Text;
  std::string Message;  // the message holds this
};

// Two ways to try a text. ExpectReadErrors runs its cases on one Application and wants each
// refusal to leave it empty. Builds is for texts that should succeed, and replaces the whole
// program afterwards so that the built form does not fail the emptiness checks of a later
// ExpectReadErrors.
class HostileDescription : public classlib::testing::ProgramTest {
 protected:
  void ExpectReadErrors(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.What);
      Fake().Resources["TFORM1"] = c.Text;
      try {
        Application->CreateForm(Form1);
        ADD_FAILURE() << "no error";
      } catch (const classlib::EReadError& e) {
        const std::string& m = e.Message();
        // The message is cut for the output, since one that quoted its input whole could run to
        // 100,000 characters.
        EXPECT_EQ(m.rfind("Error reading ", 0), 0u) << m.substr(0, 400);
        EXPECT_NE(m.find(c.Message), std::string::npos) << m.substr(0, 400);
        // Counted in bytes, not characters. The case of long four-byte names needs 14 + 240 + 3 +
        // 1 + 80 = 338 of them for the part it compares.
        EXPECT_LE(m.size(), 400u);
        // A quote cut in the middle of a multi-byte character, or one that copied a bad input
        // byte, would fail here.
        EXPECT_TRUE(classlib::IsValidUtf8(m));
      }
      EXPECT_EQ(Form1, nullptr);
      EXPECT_TRUE(Application->Components().empty());
      EXPECT_TRUE(Fake().Forms.empty());
    }
  }
  // Whether the text builds a form, on a fresh application.
  bool Builds(const std::string& text) {
    Fake().Resources["TFORM1"] = text;
    bool built = true;
    try {
      Application->CreateForm(Form1);
    } catch (const classlib::Exception& e) {
      ADD_FAILURE() << e.Message();
      built = false;
    }
    // Ends the program, and with it the form, before its platform is reset. Form1 is then cleared
    // because the form it pointed to is gone, and the new program starts on the clean platform, as
    // in SetUp.
    Program.reset();
    Fake().Reset();
    Form1 = nullptr;
    Program.emplace();
    return built;
  }
  // The undamaged description; cases edit copies of it, so one edit does not carry over to the
  // next.
  const std::string good = classlib::testing::FormDescription();
};

// Names the class, not Form1 or the property, because the nesting is checked before the object's
// name is read from the text.
const std::string kTooDeep = "Error reading TForm1: nested too deeply (more than 8 levels)";
const std::string kEllipsis = "\xE2\x80\xA6";
// Takes the place of an input byte that is not valid UTF-8, such as the \xE9 in the caption case.
const std::string kFffd = "\xEF\xBF\xBD";
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600

// The size case only adds blanks, which JSON allows after the value, so nothing but its length can
// refuse it. The nesting cases go up to 100,000 levels, enough to threaten the stack of a parser
// or destructor that recurses once per level.
TEST_F(HostileDescription, ShapesTheParserWouldStrainOnAreRefusedBeforeATreeIsBuilt) {
  // Font.Style's value lies inside two objects, the form's and its properties, so Arrays(6)
  // reaches level 8 and passes the depth check, while Arrays(7) reaches 9 and is refused.
  ExpectReadErrors({
      {"empty", "", "Error reading TForm1: the description is empty"},
      {"blank", " \n\t ", "Error reading TForm1: the description is empty"},
      {"larger than the limit", good + std::string(1024 * 1024, ' '),
       "Error reading TForm1: the description is larger than 1024 KB"},
      {"deep at the top", Arrays(100'000), kTooDeep},
      {"deep in a property", Replace(good, "\"Left\": 192", "\"Left\": " + Objects(20'000)),
       kTooDeep},
      {"deep in the set", Replace(good, "\"Font.Style\": []", "\"Font.Style\": " + Arrays(100'000)),
       kTooDeep},
      {"deep among the children",
       Replace(good, "\"children\": [", "\"children\": [" + Arrays(100'000) + ","), kTooDeep},
      {"deep in a child's property",
       Replace(good, "\"TabOrder\": 1", "\"TabOrder\": " + Objects(20'000)), kTooDeep},
      {"deep under an unknown key",
       Replace(good, "\"class\": \"TForm1\",", "\"class\": \"TForm1\", \"x\": " + Arrays(9) + ","),
       kTooDeep},
      {"one level past the limit",
       Replace(good, "\"Font.Style\": []", "\"Font.Style\": " + Arrays(7)), kTooDeep},
      // Eight levels pass the shape check; the property then says what it wants.
      {"at the depth limit", Replace(good, "\"Font.Style\": []", "\"Font.Style\": " + Arrays(6)),
       "Error reading Form1.Font.Style: expected a list of names"},
      {"too many members", Replace(good, "\"Left\": 192,", ManyKeys(300) + "\"Left\": 192,"),
       "Error reading Form1: an object has more than 256 members"},
  });
}

// Over-long values that parse are refused with their place; text that does not parse is reported
// for the class TForm1, because no object name has been read by then.
TEST_F(HostileDescription, LongOrInvalidInputIsQuotedShortAndAsValidText) {
  const std::string x(100'000, 'x');
  // An excerpt keeps 60 characters and then the ellipsis. The token's own first characters count:
  // an opening quote leaves 59 of the x's, and 1e leaves 58 of the nines.
  ExpectReadErrors({
      {"caption past the limit",
       Replace(good, "\"Caption\": \"Form1\"", "\"Caption\": \"" + std::string(1025, 'c') + "\""),
       "Error reading Form1.Caption: longer than 1024 characters"},
      {"name in a set past the limit",
       Replace(good, "\"Font.Style\": []", "\"Font.Style\": [\"" + x + "\"]"),
       "Error reading Form1.Font.Style: longer than 1024 characters"},
      {"object name past the limit", Replace(good, "\"Form1\"", "\"" + x + "\""),
       "Error reading TForm1: \"object\" longer than 1024 characters"},
      {"long unknown key", Replace(good, "\"Left\"", "\"" + x + "\""),
       "Error reading Form1." + std::string(60, 'x') + kEllipsis + ": Property " +
           std::string(60, 'x') + kEllipsis + " does not exist"},
      {"long invalid literal", Replace(good, "192", x), "invalid literal; last read: '"},
      {"long unterminated string", Replace(good, "\"Form1\",", "\"" + x),
       "last read: '\"" + std::string(59, 'x') + kEllipsis + "'"},
      // In a key, what the parser expected follows the token it quotes.
      {"long key cut by a line break", Replace(good, "\"Left\"", "\"" + x),
       "; last read: '\"" + std::string(59, 'x') + kEllipsis + "'; expected string literal"},
      {"Latin-1 in a caption", Replace(good, "\"Caption\": \"Form1\"", "\"Caption\": \"caf\xE9\""),
       "invalid string: ill-formed UTF-8 byte; last read: '\"caf" + kFffd},
      {"number past a double's range", Replace(good, "192", "1e400"),
       "Error reading TForm1: not a valid description: number overflow parsing '1e400'"},
      {"long number past a double's range", Replace(good, "192", "1e" + std::string(100'000, '9')),
       "number overflow parsing '1e" + std::string(58, '9') + kEllipsis + "'"},
      {"invalid byte outside a string", Replace(good, "192", "\xFF"),
       "Error reading TForm1: not a valid description: parse error"},
      {"NUL in a caption", Replace(good, "\"Caption\": \"Form1\"", "\"Caption\": \"Fo\\u0000rm1\""),
       "Error reading Form1.Caption: contains a NUL character"},
      // Excerpts of four-byte characters: 60 of them are 240 bytes, and a message may hold
      // several.
      {"long names of four-byte characters",
       Replace(Replace(good, "\"Form1\",", "\"" + Repeat(kEmoji, 100) + "\","), "\"Left\"",
               "\"" + Repeat(kEmoji, 100) + "\""),
       "Error reading " + Repeat(kEmoji, 60) + kEllipsis + "." + Repeat(kEmoji, 20)},
      {"a control character after four-byte text",
       Replace(good, "\"Form1\",", "\"" + Repeat(kEmoji, 100) + "\x01\","),
       "invalid string: control character U+0001 (SOH) must be escaped"},
  });
}

// These texts are well-formed JSON, so the refusal has to come from the reader's own rules.
TEST_F(HostileDescription, WhatTheFormatDoesNotAllowIsNamedWhereItStands) {
  // In the first case Top is renamed, and a reader that let the last value win would move the
  // form's left edge to 125. The repeated caption starts with a 1, which is no string, yet the
  // repetition is what must be reported.
  ExpectReadErrors({
      {"a property twice", Replace(good, "\"Top\": 125", "\"Left\": 125"),
       "Error reading Form1.Left: given twice"},
      {"a child's property twice",
       Replace(good, "\"Caption\": \"Z szablonami\"",
               "\"Caption\": 1, \"Caption\": \"Z szablonami\""),
       "Error reading Form1.Button2.Caption: given twice"},
      {"a key twice",
       Replace(good, "\"class\": \"TForm1\"", "\"class\": \"TForm1\", \"object\": \"F\""),
       "Error reading Form1: \"object\" given twice"},
      {"the form's class as a child", Replace(good, "\"TButton\"", "\"TForm1\""),
       "Error reading Form1.Button1: class TForm1 cannot be a child"},
      {"a form as a child", Replace(good, "\"TButton\"", "\"TForm\""),
       "Error reading Form1.Button1: class TForm cannot be a child"},
      {"an object for a caption", Replace(good, "\"Caption\": \"Form1\"", "\"Caption\": {}"),
       "Error reading Form1.Caption: expected a string"},
      {"an object for a class", Replace(good, "\"TButton\"", "{\"a\": 1}"),
       "Error reading Form1.Button1: \"class\": expected a string"},
      {"null for a size", Replace(good, "\"Width\": 870", "\"Width\": null"),
       "Error reading Form1.Width: expected an integer"},
      {"a fraction for a flag",
       Replace(good, "\"OldCreateOrder\": false", "\"OldCreateOrder\": 0.5"),
       "Error reading Form1.OldCreateOrder: expected true or false"},
  });
}

// Each numeric property at its limits builds the form; one past either is refused.
TEST_F(HostileDescription, NumbersAreReadWithinTheLimitsThatKeepEveryRectangleDrawable) {
  // Stored has to match the description's text exactly, and Key has to end where the number goes.
  // Min and Max are both allowed values. TextHeight starts at 1 because the buttons are scaled by
  // the measured height divided by it.
  const struct {
    const char* Place;   // as the message names it
    const char* Stored;  // as the description stores it
    const char* Key;
    int Min, Max;
  } properties[] = {
      {"Form1.Left", "\"Left\": 192", "\"Left\": ", -8192, 8192},
      {"Form1.Top", "\"Top\": 125", "\"Top\": ", -8192, 8192},
      {"Form1.Width", "\"Width\": 870", "\"Width\": ", 0, 8192},
      {"Form1.Height", "\"Height\": 640", "\"Height\": ", 0, 8192},
      {"Form1.Font.Height", "\"Font.Height\": -13", "\"Font.Height\": ", -1024, 1024},
      {"Form1.Font.Charset", "\"Font.Charset\": \"DEFAULT_CHARSET\"", "\"Font.Charset\": ", 0, 255},
      {"Form1.TextHeight", "\"TextHeight\": 16", "\"TextHeight\": ", 1, 2048},
      {"Form1.Button2.Left", "\"Left\": 24", "\"Left\": ", -8192, 8192},
      {"Form1.Button2.Top", "\"Top\": 56", "\"Top\": ", -8192, 8192},
      {"Form1.Button2.Width", "\"Width\": 113", "\"Width\": ", 0, 8192},
      {"Form1.Button2.Height", "\"Height\": 25", "\"Height\": ", 0, 8192},
  };
  std::vector<Case> refused;
  for (const auto& p : properties) {
    // Button2's own values stand after Button1's in the text.
    const bool inButton2 = std::string(p.Place).find("Button2") != std::string::npos;
    const auto at = good.find(p.Stored, inButton2 ? good.find("\"Button2\"") : 0);
    // Edits a new copy of good each time, so the position found above holds for each n. For
    // Form1.Left, with(8193) writes "Left": 8193 over "Left": 192.
    const auto with = [&](long long n) {
      return std::string(good).replace(at, std::strlen(p.Stored), p.Key + std::to_string(n));
    };
    for (const int n : {p.Min, p.Max}) {
      SCOPED_TRACE(std::string(p.Place) + " " + std::to_string(n));
      EXPECT_TRUE(Builds(with(n)));
    }
    const std::string range =
        " is out of range (" + std::to_string(p.Min) + " to " + std::to_string(p.Max) + ")";
    for (const long long n :
         {static_cast<long long>(p.Min) - 1, static_cast<long long>(p.Max) + 1}) {
      refused.push_back(
          {std::string(p.Place) + " " + std::to_string(n), with(n),
           "Error reading " + std::string(p.Place) + ": " + std::to_string(n) + range});
    }
    // The lowest 32-bit integer still reads as a number and gets the range message; the case after
    // the loop, 2147483648, does not fit 32 bits and gets the other one.
    refused.push_back({std::string(p.Place) + " -2147483648", with(-2147483648LL),
                       "Error reading " + std::string(p.Place) + ": -2147483648" + range});
  }
  refused.push_back({"past int32", Replace(good, "\"Left\": 192", "\"Left\": 2147483648"),
                     "Error reading Form1.Left: integer out of range"});
  // A density of 0 would be the divisor when the font is rescaled to the screen.
  refused.push_back({"density of 0",
                     Replace(good, "\"PixelsPerInch\": 120", "\"PixelsPerInch\": 0"),
                     "Error reading Form1.PixelsPerInch: 0 is out of range (1 to 4800)"});
  // One past the limit; 4800 itself is tried in the next test. A density inside the range can
  // still fail later, as 1 does: -13 * 120 / 1 is -1560, beyond -1024.
  refused.push_back({"density past the limit",
                     Replace(good, "\"PixelsPerInch\": 120", "\"PixelsPerInch\": 4801"),
                     "Error reading Form1.PixelsPerInch: 4801 is out of range (1 to 4800)"});
  // A low density scales the font past its limit.
  refused.push_back(
      {"density of 1", Replace(good, "\"PixelsPerInch\": 120", "\"PixelsPerInch\": 1"),
       "Error reading Form1.Font.Height: -1560 once scaled to the screen, out of range "
       "(-1024 to 1024)"});
  ExpectReadErrors(refused);
}

// Numbers that no limit needs keep their whole range; a colour's lowest and highest are
// COLOR_SCROLLBAR and an RGB value.
TEST_F(HostileDescription, NumbersWithoutALimitTakeTheirWholeRange) {
  for (const std::string value : {"-2147483648", "2147483647"}) {
    for (const auto& [from, to] :
         {std::pair{"\"TabOrder\": 1", "\"TabOrder\": "},
          std::pair{"\"Color\": \"clBtnFace\"", "\"Color\": "},
          std::pair{"\"Font.Color\": \"clWindowText\"", "\"Font.Color\": "}}) {
      SCOPED_TRACE(std::string(to) + value);
      EXPECT_TRUE(Builds(Replace(good, from, to + value)));
    }
  }
  // At this density the font comes to a fraction of a pixel, -13 * 120 / 4800 = -0.325, and the
  // form still has to build.
  EXPECT_TRUE(Builds(Replace(good, "\"PixelsPerInch\": 120", "\"PixelsPerInch\": 4800")));
}

// A colour is RGB or one of Win32's system colours (0x80000000 plus its index, 0 to 30);
// a system colour past that table, or 25, which Win32 leaves out, is no colour.
TEST_F(HostileDescription, ASystemColourOutsideWin32sTableIsRefused) {
  const struct {
    const char* Place;
    const char* Stored;
    const char* Key;
  } properties[] = {
      {"Form1.Color", "\"Color\": \"clBtnFace\"", "\"Color\": "},
      {"Form1.Font.Color", "\"Font.Color\": \"clWindowText\"", "\"Font.Color\": "},
  };
  std::vector<Case> refused;
  for (const auto& p : properties) {
    const auto with = [&](long long n) {
      return Replace(good, p.Stored, p.Key + std::to_string(n));
    };
    // The first and last system colours, those beside 25, and the largest RGB value.
    for (const long long n :
         {-2147483648LL, -2147483624LL, -2147483622LL, -2147483618LL, 0xFFFFFFLL}) {
      // Adding 2147483648 to a negative value gives its index: -2147483624 is 24, -2147483622 is
      // 26 and -2147483618 is 30.
      SCOPED_TRACE(std::string(p.Place) + " " + std::to_string(n));
      EXPECT_TRUE(Builds(with(n)));
    }
    // The indexes follow the same sum, so -1 is 2147483647. The 256 has a low byte of 0, and a
    // check of that byte alone would take it for the first system colour.
    for (const auto& [n, index] :
         {std::pair{-2147483623LL, "25"}, std::pair{-2147483617LL, "31"},
          std::pair{-2147483392LL, "256"}, std::pair{-1LL, "2147483647"}}) {
      refused.push_back({std::string(p.Place) + " " + std::to_string(n), with(n),
                         "Error reading " + std::string(p.Place) + ": " + std::to_string(n) +
                             " is not a colour (Win32 has no system colour " + index + ")"});
    }
  }
  ExpectReadErrors(refused);
}

// A font whose lines are far taller than the design's scales the buttons out of range.
TEST_F(HostileDescription, ButtonsScaledPastTheLimitsAreRefused) {
  // 2000 / 16 is 125, so Button1's 24, 16, 113 and 25 become 3000, 2000, 14125 and 3125, with the
  // width past 8192.
  Fake().TextHeightOf = [](const classlib::TFontParams&) { return 2000; };
  ExpectReadErrors({{"scaled", good,
                     "Error reading Form1.Button1: once scaled to the font, 14125 x 3125 at (3000, "
                     "2000) is out of range"}});
}

TEST_F(HostileDescription, ADescriptionAtTheSizeLimitIsRead) {
  std::string text = good;
  // Pads with blanks to exactly 1024 KB, which the limit still includes. This relies on good being
  // shorter, as resize would otherwise cut it.
  text.resize(1024 * 1024, ' ');
  EXPECT_TRUE(Builds(text));
}

}  // namespace
}  // namespace callforms
