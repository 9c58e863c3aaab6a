/*
 * Builds TForm1 from its description on the fake platform and checks both sides of the result: the
 * component tree, with names, owners, fields and handlers, and the native windows made from it.
 * Further tests click a button, scale the form to a screen of 96 pixels per inch, and feed in a
 * missing or damaged description. Those last expect an exception that names the fault, and Form1
 * still null afterwards.
 */
#include <string>
#include <vector>

#include "classlib/core/exceptions.h"
#include "tests/support/program_fixture.h"
#include "tests/support/text_edits.h"

namespace callforms {
namespace {

using classlib::Application;
using classlib::TNotifyEvent;
using classlib::TRect;
using classlib::testing::Fake;
using classlib::testing::Rect;
using classlib::testing::Replace;

class Form : public classlib::testing::ProgramTest {};

TEST_F(Form, IsBuiltFromTheDescription) {
  Application->CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_EQ(Form1->Name(), expected::kFormName);
  EXPECT_EQ(Form1->Owner(), Application);

  // Pointers to the three button fields, in the order of expected::kButtons, so that one index
  // serves the field, the expected values and the tab order.
  classlib::TButton* TForm1::*const fields[] = {&TForm1::Button1, &TForm1::Button2,
                                                &TForm1::Button3};
  EXPECT_EQ(Form1->Components().size(), 3u);
  ASSERT_EQ(Fake().Forms.size(), 1u);
  const auto& window = *Fake().Forms[0];
  ASSERT_EQ(window.Buttons.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& b = expected::kButtons[i];
    SCOPED_TRACE(b.Name);
    const classlib::TButton* button = Form1->*fields[i];
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), b.Name);
    EXPECT_EQ(button->Owner(), Form1);
    EXPECT_EQ(button->Caption(), b.Caption);
    EXPECT_EQ(button->BoundsRect(), Rect(b.Bounds));
    EXPECT_EQ(button->TabOrder(), static_cast<int>(i));
    const auto& native = window.Buttons[i]->Params;  // created in tab order
    EXPECT_EQ(native.Name, b.Name);
    EXPECT_EQ(native.Caption, b.Caption);
    EXPECT_EQ(native.Bounds, Rect(b.Bounds));
  }
  // Closures compare by object and method, so each line proves both the handler and that it is
  // bound to this form.
  EXPECT_EQ(Form1->Button1->OnClick, TNotifyEvent::Bind<&TForm1::Button1Click>(Form1));
  EXPECT_EQ(Form1->Button2->OnClick, TNotifyEvent::Bind<&TForm1::Button2Click>(Form1));
  EXPECT_EQ(Form1->Button3->OnClick, TNotifyEvent::Bind<&TForm1::Button3Click>(Form1));

  EXPECT_EQ(window.Params.Caption, expected::kFormCaption);
  EXPECT_EQ(window.Params.Bounds, Rect(expected::kFormBounds));
  EXPECT_EQ(window.Params.Color, classlib::clBtnFace);
  EXPECT_EQ(window.Params.Font,
            (classlib::TFontParams{std::string(expected::kFontName), expected::kDesignFontHeight,
                                   classlib::DEFAULT_CHARSET, classlib::clWindowText, 0}));
  EXPECT_FALSE(window.Visible);  // until the loop shows it
  EXPECT_TRUE(Fake().Boxes.empty());
}

TEST_F(Form, AClickOnButton2ShowsItsSequence) {
  Application->CreateForm(Form1);
  Fake().Click("Button2");
  EXPECT_EQ(Fake().BoxTexts(), expected::Shown(expected::kButtons[1]));
}

TEST_F(Form, ScalesToTheScreen) {
  // At 96 pixels per inch the font is -10; say a line of it is 13 pixels high.
  Fake().PixelsPerInch = 96;
  int measuredHeight = 0;
  Fake().TextHeightOf = [&](const classlib::TFontParams& font) {
    measuredHeight = font.Height;
    return 13;
  };
  Application->CreateForm(Form1);
  // -13 * 96 / 120 is -10.4, rounded to -10.
  EXPECT_EQ(measuredHeight, -10);
  const auto& window = *Fake().Forms.at(0);
  EXPECT_EQ(window.Params.Font.Height, -10);
  EXPECT_EQ(window.Params.Bounds, Rect(expected::kFormBounds));  // the form keeps its place
  // The design bounds times 13 / 16: Button1's 24, 16, 113 and 25 give 19.5, 13, 91.8 and 20.3,
  // rounded to 20, 13, 92 and 20.
  const TRect expected[] = {{20, 13, 92, 20}, {20, 46, 92, 20}, {20, 78, 92, 20}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected::kButtons[i].Name);
    EXPECT_EQ(window.Buttons.at(i)->Params.Bounds, expected[i]);
  }
}

TEST_F(Form, MissingDescriptionIsResNotFound) {
  Fake().Resources.clear();
  try {
    Application->CreateForm(Form1);
    FAIL() << "no error";
  } catch (const classlib::EResNotFound& e) {
    // The message spells the class as TForm1, though the resource is stored under the upper-case
    // key TFORM1.
    EXPECT_EQ(e.Message(), "Resource TForm1 not found");
  }
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
  EXPECT_TRUE(Fake().Forms.empty());
}

TEST_F(Form, DamagedDescriptionsAreReadErrorsThatSayWhatAndWhere) {
  const std::string good = classlib::testing::FormDescription();
  // Replace changes the first match, so "TButton" and "Width": 113 hit Button1. The closing quote
  // in "Button2" keeps the search off "Button2Click". The Left of 4294967296 is 2 to the 32nd,
  // which a cut to 32 bits would turn into an acceptable 0.
  const struct {
    const char* What;
    std::string Text;
    std::string_view Message;
  } cases[] = {
      // The rest of these two is the JSON parser's wording, not ours.
      {"not JSON", "Form1 is no JSON", expected::kNotADescription},
      {"truncated", good.substr(0, good.size() / 2), expected::kNotADescription},
      {"empty", "", "Error reading TForm1: the description is empty"},
      {"not an object", "[]", "Error reading TForm1: the description is not an object"},
      {"wrong class", Replace(good, "\"TForm1\"", "\"TForm2\""),
       "Error reading TForm1: the description is of class TForm2"},
      {"unknown child class", Replace(good, "\"TButton\"", "\"TLabel\""),
       "Error reading Form1.Button1: class TLabel not found"},
      {"unknown field", Replace(good, "\"Button3\"", "\"Button4\""),
       "Error reading Form1.Button4: field Button4 not found in TForm1"},
      {"unknown handler", Replace(good, "\"Button2Click\"", "\"Button9Click\""),
       "Error reading Form1.Button2.OnClick: method Button9Click not found in TForm1"},
      {"unknown property", Replace(good, "\"TabOrder\": 1", "\"TabStop\": 1"),
       "Error reading Form1.Button2.TabStop: Property TabStop does not exist"},
      {"wrong type", Replace(good, "\"Width\": 113", "\"Width\": \"wide\""),
       "Error reading Form1.Button1.Width: expected an integer"},
      {"out of range", Replace(good, "\"Left\": 192", "\"Left\": 4294967296"),
       "Error reading Form1.Left: integer out of range"},
      {"unknown colour", Replace(good, "\"clBtnFace\"", "\"clPink\""),
       "Error reading Form1.Color: unknown value \"clPink\""},
      {"a name twice", Replace(good, "\"Button2\"", "\"Button1\""),
       "Error reading Form1.Button1: the name is used twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Fake().Resources["TFORM1"] = c.Text;
    try {
      Application->CreateForm(Form1);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const classlib::EReadError& e) {
      // Searching backwards from position 0 can match only at the start, so this checks a prefix
      // and leaves the parser's wording after it open.
      EXPECT_EQ(e.Message().rfind(c.Message, 0), 0u) << e.Message();
    }
    EXPECT_EQ(Form1, nullptr);
    // The same Application serves all cases, so a half-built form left by one would show up here.
    EXPECT_TRUE(Application->Components().empty());
  }
}

}  // namespace
}  // namespace callforms
