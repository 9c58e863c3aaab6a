/*
 * Runs the program's main routine from start to finish against a fake environment and then checks
 * what it left behind. Each test prepares the fake first, with script steps, resources or a
 * failing start-up hook, because the call returns only once the run is over. Clicks and the
 * closing of the window therefore have to come from the script. Message boxes, forms and loop runs
 * are recorded in the fake, and the routine is expected to return 0 even after a failure.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_routine.h"
#include "classlib/core/exceptions.h"
#include "tests/support/program_fixture.h"

namespace callforms {
namespace {

using classlib::Exception;
using classlib::InitProc;
using classlib::TMsgKind;
using classlib::testing::Fake;
using classlib::testing::TBox;
using Boxes = std::vector<TBox>;

const std::string kTitle(expected::kTitle);

// The fixture has the same name as the function under test and hides it in here, which is why the
// calls are written callforms::MainRoutine().
class MainRoutine : public classlib::testing::ProgramTest {};

TEST_F(MainRoutine, ANormalRunShowsTheFormAndEndsWhenItIsClosed) {
  Fake().Script = {[] {
    ASSERT_EQ(Fake().Forms.size(), 1u);
    EXPECT_TRUE(Fake().Forms[0]->Visible);
    Fake().CloseWindow();
  }};
  EXPECT_EQ(callforms::MainRoutine(), 0);
  EXPECT_FALSE(Fake().LoopRanDry);
  EXPECT_FALSE(Fake().Forms[0]->Visible);
  EXPECT_TRUE(Fake().Boxes.empty());
  EXPECT_EQ(Fake().IconName, "MAINICON");
}

TEST_F(MainRoutine, ReportsWhatEscapesTheGuardedBlockInOneErrorBox) {
  // Static, so that the lambda stored in InitProc can reach it without a capture.
  static std::function<void()> fail;
  const struct {
    const char* What;
    std::function<void()> Throw;
    const char* Text;
  } cases[] = {
      {"Exception", [] { throw Exception("x"); }, "x."},
      {"ending in a full stop", [] { throw Exception("Done."); }, "Done."},
      {"ending in !", [] { throw Exception("Stop!"); }, "Stop!"},
      {"ending in a Polish letter", [] { throw Exception("Brak zasobu \u0107"); },
       "Brak zasobu \u0107."},
      {"empty message", [] { throw Exception(""); }, ""},
      {"an int", [] { throw 42; }, ""},
      {"std::runtime_error", [] { throw std::runtime_error("not ours"); }, ""},
  };
  for (const auto& c : cases) {
    Fake().Boxes.clear();
    fail = c.Throw;
    InitProc = [] { fail(); };
    EXPECT_EQ(callforms::MainRoutine(), 0) << c.What;
    // A full stop is added unless the message already ends in one or in an exclamation mark: "x"
    // gives "x." but "Stop!" stays. An empty message, or a thrown type that is not the library's
    // own, still gives a box, with empty text.
    EXPECT_EQ(Fake().Boxes, (Boxes{{TMsgKind::Error, kTitle, c.Text}})) << c.What;
    EXPECT_TRUE(Fake().Forms.empty()) << c.What;
    EXPECT_EQ(Fake().LoopRuns, 0) << c.What;
  }
}

TEST_F(MainRoutine, AMissingDescriptionIsReportedAndNoWindowShows) {
  Fake().Resources.clear();
  EXPECT_EQ(callforms::MainRoutine(), 0);
  EXPECT_EQ(Fake().Boxes, (Boxes{{TMsgKind::Error, kTitle, std::string(expected::kNoFormText)}}));
  EXPECT_EQ(Form1, nullptr);
  EXPECT_TRUE(Fake().Forms.empty());
  EXPECT_EQ(Fake().LoopRuns, 0);
}

// Stands in for a click handler that fails.
struct TFailing {
  void Fail(classlib::TObject*) { throw Exception("Click failed"); }
  void Abort(classlib::TObject*) { throw classlib::EAbort(); }
};

TEST_F(MainRoutine, TheLoopReportsAFailingClickAndGoesOn) {
  // The handlers are bound to this object's address, so it has to outlive the run.
  TFailing failing;
  Fake().Script = {
      [&] {
        Form1->Button1->OnClick = classlib::TNotifyEvent::Bind<&TFailing::Fail>(&failing);
        Form1->Button3->OnClick = classlib::TNotifyEvent::Bind<&TFailing::Abort>(&failing);
      },
      [] { Fake().Click("Button1"); },
      [] { Fake().Click("Button3"); },  // EAbort: reported by nobody
      [] { Fake().Click("Button2"); },
      [] { Fake().CloseWindow(); },
  };
  EXPECT_EQ(callforms::MainRoutine(), 0);
  // One error box for Button1, nothing for the abort, then Button2's usual boxes, which prove that
  // the loop went on.
  Boxes shown{{TMsgKind::Error, kTitle, "Click failed."}};
  for (const std::string& text : expected::Shown(expected::kButtons[1])) {
    shown.push_back({TMsgKind::Plain, kTitle, text});
  }
  EXPECT_EQ(Fake().Boxes, shown);
  EXPECT_FALSE(Fake().LoopRanDry);
}

TEST_F(MainRoutine, AFailingBoxInsideAClickIsContainedByTheLoop) {
  Fake().Script = {[] {
                     Fake().ThrowFromBox = 2;  // "1" shows, "2" and the report fail
                     Fake().Click("Button1");
                     // Back to 0 so that Button3's boxes can show in the next step.
                     Fake().ThrowFromBox = 0;
                   },
                   [] { Fake().Click("Button3"); }, [] { Fake().CloseWindow(); }};
  EXPECT_EQ(callforms::MainRoutine(), 0);
  EXPECT_EQ(Fake().BoxTexts(), (std::vector<std::string>{"1", "14", "15"}));
}

}  // namespace
}  // namespace callforms
