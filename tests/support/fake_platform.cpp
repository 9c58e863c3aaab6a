/*
 * Stands in for the windowing system in tests, so that the class library runs without a screen.
 * Creating a form or button makes a shared state record: the native object handed to the library
 * updates it, and the fake keeps it for the test to inspect. User actions find a live record and
 * call the event stored in it, while boxes are recorded instead of shown. The one instance behind
 * Platform() and Fake() carries its state from test to test until Reset.
 */
#include "tests/support/fake_platform.h"

#include <algorithm>

namespace classlib {

TPlatform& Platform() { return testing::Fake(); }

// The tests start no program from a command line.
TCommandLineAnswer AnswerCommandLine(std::span<char* const>, const TProgramInfo&) { return {}; }

namespace testing {

namespace {

class TFakeNativeButton final : public TNativeControl {
 public:
  explicit TFakeNativeButton(std::shared_ptr<TFakeButton> state) : FState(std::move(state)) {}
  // The record outlives the native button, because the form's record holds it too. Clearing Alive
  // is what makes Click pass over it.
  ~TFakeNativeButton() override { FState->Alive = false; }
  void SetBounds(const TRect& bounds) override { FState->Params.Bounds = bounds; }

 private:
  std::shared_ptr<TFakeButton> FState;
};

class TFakeNativeForm final : public TNativeForm {
 public:
  explicit TFakeNativeForm(std::shared_ptr<TFakeForm> state) : FState(std::move(state)) {}
  ~TFakeNativeForm() override {
    FState->Alive = false;
    FState->Visible = false;
  }
  void Show() override { FState->Visible = true; }
  void Hide() override { FState->Visible = false; }
  std::unique_ptr<TNativeControl> CreateButton(const TNativeButtonParams& params,
                                               TNativeEvent onClick) override {
    auto button = std::make_shared<TFakeButton>(TFakeButton{params, onClick, true});
    FState->Buttons.push_back(button);
    return std::make_unique<TFakeNativeButton>(std::move(button));
  }
  void SetFont(const TFontParams& font) override { FState->Params.Font = font; }

 private:
  std::shared_ptr<TFakeForm> FState;
};

// How far apart two rectangles are along one axis: the overlap as a negative number.
int Gap(int aFrom, int aLength, int bFrom, int bLength) {
  // Spans 0 to 100 and 80 to 130 give 80 - 100 = -20, an overlap of 20; with the second starting
  // at 130 the result is 30. Spans that just touch give 0.
  return std::max(aFrom, bFrom) - std::min(aFrom + aLength, bFrom + bLength);
}

}  // namespace

TFakePlatform& Fake() {
  static TFakePlatform fake;
  return fake;
}

// Drops the test's settings, the recorded boxes and forms, and the private quit flag and box
// counter. Native objects still alive keep their own records through the shared pointers.
void TFakePlatform::Reset() { *this = TFakePlatform(); }

std::optional<std::string> TFakePlatform::FindResource(std::string_view name) {
  const auto it = Resources.find(name);
  if (it == Resources.end()) return std::nullopt;
  return it->second;
}

void TFakePlatform::SetApplicationIcon(std::string_view name) { IconName = name; }

// As the system picks the monitor nearest to a window: the one it overlaps most, else the
// one it is closest to.
int TFakePlatform::ScreenPixelsPerInch(const TRect& where) {
  const TFakeMonitor* nearest = nullptr;
  long long best = 0;
  for (const TFakeMonitor& monitor : Monitors) {
    const TRect& m = monitor.Bounds;
    const long long dx = Gap(where.Left, where.Width, m.Left, m.Width);
    const long long dy = Gap(where.Top, where.Height, m.Top, m.Height);
    // Overlaps rank by their area, negated; gaps by their squared distance, above 0.
    const long long rank = dx < 0 && dy < 0 ? -dx * dy
                                            : std::max(dx, 0LL) * std::max(dx, 0LL) +
                                                  std::max(dy, 0LL) * std::max(dy, 0LL) + 1;
    // The lowest rank wins: an overlap of 20 by 10 ranks -200, a gap of 30 along one axis alone
    // ranks 901, and rectangles that only touch rank 1, behind any overlap. On a tie the earlier
    // monitor stays.
    if (nearest == nullptr || rank < best) {
      nearest = &monitor;
      best = rank;
    }
  }
  // Without monitors the system's density applies.
  return nearest != nullptr ? nearest->PixelsPerInch : PixelsPerInch;
}

int TFakePlatform::TextHeight(const TFontParams& font) {
  return TextHeightOf ? TextHeightOf(font) : 16;
}

std::unique_ptr<TNativeForm> TFakePlatform::CreateForm(const TNativeFormParams& params,
                                                       TNativeEvent onClose,
                                                       TNativeDensityEvent onDensityChanged) {
  // A form starts hidden but alive, with no buttons.
  auto form =
      std::make_shared<TFakeForm>(TFakeForm{params, onClose, onDensityChanged, false, true, {}});
  Forms.push_back(form);
  return std::make_unique<TFakeNativeForm>(std::move(form));
}

void TFakePlatform::RunMessageLoop() {
  ++LoopRuns;
  // A quit asked for before the loop starts is forgotten, so it does not end this run.
  FQuit = false;
  while (!FQuit && !Script.empty()) {
    // The action leaves the queue before it runs, so it can add to Script itself.
    auto action = std::move(Script.front());
    Script.pop_front();
    action();
  }
  // False also when the last action in the script was the one that quit.
  LoopRanDry = !FQuit;
}

void TFakePlatform::ShowMessageBox(TMsgKind kind, const std::string& caption,
                                   const std::string& text) {
  // Calls are counted only while ThrowFromBox is set. With 2, the first box is recorded, and the
  // second and later ones throw before they are recorded.
  if (ThrowFromBox != 0 && ++FBoxCalls >= ThrowFromBox) throw TBoxFailure();
  Boxes.push_back({kind, caption, text});
  if (WhileBoxShows) WhileBoxShows();
}

void TFakePlatform::Click(std::string_view buttonName) {
  for (const auto& form : Forms) {
    for (const auto& button : form->Buttons) {
      // Returns straight after the handler, so the loops do not go on over lists the handler may
      // have changed. Forms are searched oldest first, whether visible or not.
      if (button->Alive && button->Params.Name == buttonName) return button->OnClick();
    }
  }
  throw std::logic_error("no live button " + std::string(buttonName));
}

void TFakePlatform::CloseWindow() {
  // Searches from the back, so with two live forms the one created later gets the close event.
  for (auto it = Forms.rbegin(); it != Forms.rend(); ++it) {
    if ((*it)->Alive) return (*it)->OnClose();
  }
  throw std::logic_error("no live window");
}

void TFakePlatform::MoveToDensity(int pixelsPerInch) {
  for (auto it = Forms.rbegin(); it != Forms.rend(); ++it) {
    if ((*it)->Alive) return (*it)->OnDensityChanged(pixelsPerInch);
  }
  throw std::logic_error("no live window");
}

std::vector<std::string> TFakePlatform::BoxTexts() const {
  std::vector<std::string> texts;
  for (const TBox& box : Boxes) texts.push_back(box.Text);
  return texts;
}

}  // namespace testing
}  // namespace classlib
