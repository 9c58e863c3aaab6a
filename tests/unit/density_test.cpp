#include <ostream>
#include <string>

#include "tests/support/program_fixture.h"
#include "tests/support/text_edits.h"

namespace callforms {
namespace {

using classlib::Application;
using classlib::TRect;
using classlib::testing::Fake;

// The description is laid out at 120 pixels per inch, in a font of height -13 whose
// lines are 16 pixels high.
constexpr TRect kDesignButton1{24, 16, 113, 25};
constexpr TRect kDesignButton3{24, 96, 113, 25};
constexpr TRect kDesignOuter{192, 125, 870, 640};

struct TDensity {
  int PixelsPerInch;
  int TextHeight;  // what the screen measures for the font asked at that density
  int FontHeight;  // expected: the description's font rescaled from 120 pixels per inch
  TRect Button1;   // expected: the description's bounds scaled by TextHeight / 16
  TRect Button3;
};

class Density : public classlib::testing::ProgramTest {
 protected:
  // The screen answers the given text height, and notes the font it was asked about.
  void ScreenMeasures(int textHeight) {
    Fake().TextHeightOf = [this, textHeight](const classlib::TFontParams& font) {
      AskedHeight = font.Height;
      return textHeight;
    };
  }

  void ExpectLayout(const TDensity& d, const TRect& outer = kDesignOuter) {
    const std::string at = "at " + std::to_string(d.PixelsPerInch) + " ppi, text height " +
                           std::to_string(d.TextHeight);
    const auto& window = *Fake().Forms.at(0);
    EXPECT_EQ(AskedHeight, d.FontHeight) << at;
    EXPECT_EQ(window.Params.Font.Height, d.FontHeight) << at;
    EXPECT_EQ(window.Params.Font.Name, "MS Sans Serif") << at;
    EXPECT_EQ(window.Buttons.at(0)->Params.Bounds, d.Button1) << at;
    EXPECT_EQ(window.Buttons.at(2)->Params.Bounds, d.Button3) << at;
    EXPECT_EQ(Form1->Button1->BoundsRect(), d.Button1) << at;
    EXPECT_EQ(Form1->CurrentPixelsPerInch(), d.PixelsPerInch) << at;
    EXPECT_EQ(Form1->TextHeight(), d.TextHeight) << at;
    // The outer rectangle is the system's to choose; the backend has set it already.
    EXPECT_EQ(window.Params.Bounds, outer) << at;
  }

  int AskedHeight = 0;
};

const TDensity k144{144, 20, -16, {30, 20, 141, 31}, {30, 120, 141, 31}};
const TDensity k96{96, 13, -10, {20, 13, 92, 20}, {20, 78, 92, 20}};

TEST_F(Density, EachChangeLaysTheFormOutFromTheDescription) {
  Application->CreateForm(Form1);
  const TDensity path[] = {
      {144, 20, -16, {30, 20, 141, 31}, {30, 120, 141, 31}},
      // Wine's 120-ppi bitmap font: asked smaller, it still measures 16.
      {96, 16, -10, kDesignButton1, kDesignButton3},
      {96, 13, -10, {20, 13, 92, 20}, {20, 78, 92, 20}},
      {240, 32, -26, {48, 32, 226, 50}, {48, 192, 226, 50}},
      {168, 22, -18, {33, 22, 155, 34}, {33, 132, 155, 34}},
      {144, 20, -16, {30, 20, 141, 31}, {30, 120, 141, 31}},
      {120, 16, -13, kDesignButton1, kDesignButton3},  // exactly where it began
  };
  for (const TDensity& d : path) {
    ScreenMeasures(d.TextHeight);
    Fake().MoveToDensity(d.PixelsPerInch);
    ExpectLayout(d);
  }
  EXPECT_TRUE(Fake().Boxes.empty());
}

TEST_F(Density, AFormStartedOnADenseScreenComesBackToTheDesign) {
  Fake().PixelsPerInch = 144;
  ScreenMeasures(20);
  Application->CreateForm(Form1);
  ExpectLayout({144, 20, -16, {30, 20, 141, 31}, {30, 120, 141, 31}});

  ScreenMeasures(16);
  Fake().MoveToDensity(120);
  ExpectLayout({120, 16, -13, kDesignButton1, kDesignButton3});
}

struct TOpening {
  const char* Name;
  int SystemPpi;  // fixed at sign-in
  int Left;       // the form's, in its description
  TDensity Expected;
};

void PrintTo(const TOpening& c, std::ostream* out) { *out << c.Name; }

class DensityAtOpening : public Density, public ::testing::WithParamInterface<TOpening> {};

// Two monitors side by side, the left one at 144 and the right one at 96. The system's
// density is the other one's each time, so a form that took it would show.
TEST_P(DensityAtOpening, IsThatOfTheMonitorTheFormOpensOn) {
  const TOpening& c = GetParam();
  Fake().Resources["TFORM1"] = classlib::testing::Replace(
      classlib::testing::FormDescription(), "\"Left\": 192", "\"Left\": " + std::to_string(c.Left));
  Fake().PixelsPerInch = c.SystemPpi;
  Fake().Monitors = {{{0, 0, 1920, 1080}, 144}, {{1920, 0, 1920, 1080}, 96}};
  ScreenMeasures(c.Expected.TextHeight);
  Application->CreateForm(Form1);
  ExpectLayout(c.Expected, {c.Left, 125, 870, 640});
}

INSTANTIATE_TEST_SUITE_P(
    TwoMonitors, DensityAtOpening,
    ::testing::Values(TOpening{"OnThe144Monitor", 96, 192, k144},
                      TOpening{"OnThe96Monitor", 144, 2112, k96},
                      // 420 pixels of it on the left monitor, 450 on the right.
                      TOpening{"AcrossBothMostlyOnThe96One", 144, 1500, k96}),
    [](const auto& info) { return std::string(info.param.Name); });

// A modal box runs the message loop, so the window can change screens while one shows.
TEST_F(Density, AChangeWhileABoxShowsLetsTheSequenceAndTheNextClickGoOn) {
  Application->CreateForm(Form1);
  Fake().WhileBoxShows = [this] {
    if (Fake().Boxes.size() != 3) return;
    ScreenMeasures(20);
    Fake().MoveToDensity(144);
  };
  Fake().Click("Button1");
  ExpectLayout(k144);
  Fake().Click("Button2");
  EXPECT_EQ(Fake().BoxTexts(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8",
                                                         "9", "10", "11", "12"}));
}

TEST_F(Density, AClickAfterAChangeStillRunsItsSequence) {
  Application->CreateForm(Form1);
  ScreenMeasures(20);
  Fake().MoveToDensity(144);
  Fake().Click("Button3");
  EXPECT_EQ(Fake().BoxTexts(), (std::vector<std::string>{"14", "15"}));
}

// A font at the limit of the description's heights outgrows it on a denser screen: the
// change is reported and the form keeps the layout it had.
TEST_F(Density, AChangePastTheLimitsLeavesTheFormAsItWas) {
  std::string text = classlib::testing::FormDescription();
  const std::string from = "\"Font.Height\": -13";
  text.replace(text.find(from), from.size(), "\"Font.Height\": -1024");
  Fake().Resources["TFORM1"] = text;
  Application->CreateForm(Form1);
  ScreenMeasures(20);
  Fake().MoveToDensity(144);
  EXPECT_EQ(Fake().BoxTexts(),
            (std::vector<std::string>{"Error reading Form1.Font.Height: -1229 once scaled to the "
                                      "screen, out of range (-1024 to 1024)"}));
  EXPECT_EQ(Form1->CurrentPixelsPerInch(), 120);
  EXPECT_EQ(Form1->TextHeight(), 16);
  EXPECT_EQ(Fake().Forms.at(0)->Params.Font.Height, -1024);
  EXPECT_EQ(Form1->Button1->BoundsRect(), kDesignButton1);
}

}  // namespace
}  // namespace callforms
