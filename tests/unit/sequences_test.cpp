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
  const char* Name;
  void (TForm1::*Handler)(classlib::TObject*);
  Strings Shown;
};

const Sequence kSequences[] = {
    {"Button1Click", &TForm1::Button1Click, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"Button2Click", &TForm1::Button2Click, {"10", "11", "12"}},
    {"Button3Click", &TForm1::Button3Click, {"14", "15"}},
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
      EXPECT_EQ(box.Kind, TMsgKind::Plain);
      EXPECT_EQ(box.Caption, "callforms");
    }
  }
}

TEST_F(Sequences, RepeatAndIgnoreTheSender) {
  classlib::TComponent someone(nullptr);
  for (const Sequence& s : kSequences) {
    Fake().Boxes.clear();
    (Form.*s.Handler)(nullptr);
    (Form.*s.Handler)(&someone);
    Strings twice = s.Shown;
    twice.insert(twice.end(), s.Shown.begin(), s.Shown.end());
    EXPECT_EQ(Fake().BoxTexts(), twice) << s.Name;
  }
}

TEST_F(Sequences, AFailingBoxEndsTheSequenceThereAndLeavesTheHandler) {
  for (const Sequence& s : kSequences) {
    for (std::size_t k = 1; k <= s.Shown.size(); ++k) {
      Fake().Reset();
      Fake().ThrowFromBox = static_cast<int>(k);
      EXPECT_THROW((Form.*s.Handler)(nullptr), TBoxFailure) << s.Name << " box " << k;
      const Strings before(s.Shown.begin(), s.Shown.begin() + static_cast<long>(k) - 1);
      EXPECT_EQ(Fake().BoxTexts(), before) << s.Name << " box " << k;
    }
  }
}

}  // namespace
}  // namespace callforms
