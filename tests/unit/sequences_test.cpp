/*
 * Calls the three button handlers directly on a form, without the main routine or its loop, and
 * compares the recorded boxes with the expected texts. One table drives the tests, so a handler's
 * name, member pointer and values stay together. The record lives in the shared fake and has to be
 * emptied before each handler's turn.
 */
#include <string>
#include <vector>

#include "tests/support/program_fixture.h"

namespace callforms {
namespace {

using classlib::TMsgKind;
using classlib::testing::Fake;
using classlib::testing::TBoxFailure;
using Strings = std::vector<std::string>;

struct Sequence {
  std::string_view Name;
  void (TForm1::*Handler)(classlib::TObject*);
  Strings Shown;
};

const Sequence kSequences[] = {
    {expected::kButtons[0].Handler, &TForm1::Button1Click, expected::Shown(expected::kButtons[0])},
    {expected::kButtons[1].Handler, &TForm1::Button2Click, expected::Shown(expected::kButtons[1])},
    {expected::kButtons[2].Handler, &TForm1::Button3Click, expected::Shown(expected::kButtons[2])},
};

class Sequences : public classlib::testing::ProgramTest {
 protected:
  // A bare form: the handlers read nothing of it.
  TForm1 Form{nullptr};
};

TEST_F(Sequences, EachShowsItsValuesInOrderInPlainBoxesUnderTheTitle) {
  for (const Sequence& s : kSequences) {
    Fake().Boxes.clear();
    (Form.*s.Handler)(nullptr);
    EXPECT_EQ(Fake().BoxTexts(), s.Shown) << s.Name;
    for (const auto& box : Fake().Boxes) {
      EXPECT_EQ(box.Kind, TMsgKind::Plain) << s.Name << " box " << box.Text;
      EXPECT_EQ(box.Caption, expected::kTitle) << s.Name << " box " << box.Text;
    }
  }
}

TEST_F(Sequences, RepeatAndIgnoreTheSender) {
  classlib::TComponent someone(nullptr);
  for (const Sequence& s : kSequences) {
    Fake().Boxes.clear();
    (Form.*s.Handler)(nullptr);
    (Form.*s.Handler)(&someone);
    // Two calls, with and without a sender, must give the full list twice: nothing carries over
    // from the first.
    Strings twice = s.Shown;
    twice.insert(twice.end(), s.Shown.begin(), s.Shown.end());
    EXPECT_EQ(Fake().BoxTexts(), twice) << s.Name;
  }
}

TEST_F(Sequences, AFailingBoxEndsTheSequenceThereAndLeavesTheHandler) {
  for (const Sequence& s : kSequences) {
    // Counts from 1, as ThrowFromBox does; its 0 lets all boxes through.
    for (std::size_t k = 1; k <= s.Shown.size(); ++k) {
      Fake().Reset();
      Fake().ThrowFromBox = static_cast<int>(k);
      EXPECT_THROW((Form.*s.Handler)(nullptr), TBoxFailure) << s.Name << " box " << k;
      // The boxes ahead of the failing one: k = 1 leaves none, k = 3 the first two. The failing
      // box itself is not recorded.
      const Strings before(s.Shown.begin(), s.Shown.begin() + static_cast<long>(k) - 1);
      EXPECT_EQ(Fake().BoxTexts(), before) << s.Name << " box " << k;
    }
  }
}

}  // namespace
}  // namespace callforms
