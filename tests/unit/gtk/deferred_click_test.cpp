#include "classlib/gtk/deferred_click.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using classlib::TNativeEvent;
using classlib::gtk::CancelClick;
using classlib::gtk::PostClick;

// Turns the default main loop until nothing is ready, as the program's loop and a
// box's loop inside it do.
void TurnLoop() {
  while (g_main_context_iteration(nullptr, FALSE) != FALSE) {
  }
}

// A button as the backend sees it: its click records itself and runs an optional body.
struct TButtonProbe {
  std::string Name;
  std::vector<std::string>* Log;
  std::function<void()> Body;

  void Click() {
    Log->push_back(Name);
    if (Body) Body();
  }
  TNativeEvent Event() { return TNativeEvent::Bind<&TButtonProbe::Click>(this); }
};

class DeferredClick : public ::testing::Test {
 protected:
  void TearDown() override { TurnLoop(); }
  std::vector<std::string> FLog;
  TButtonProbe FButton1{"Button1", &FLog, {}};
  TButtonProbe FButton2{"Button2", &FLog, {}};
};

TEST_F(DeferredClick, RunsFromTheLoopNotInsideItsSignal) {
  PostClick(&FButton1, FButton1.Event());
  EXPECT_TRUE(FLog.empty());
  TurnLoop();
  EXPECT_EQ(FLog, std::vector<std::string>{"Button1"});
  // Once it has run, the next click runs too.
  PostClick(&FButton2, FButton2.Event());
  TurnLoop();
  EXPECT_EQ(FLog, (std::vector<std::string>{"Button1", "Button2"}));
}

TEST_F(DeferredClick, AClickWhileOneIsPendingIsDropped) {
  PostClick(&FButton1, FButton1.Event());
  PostClick(&FButton2, FButton2.Event());
  PostClick(&FButton1, FButton1.Event());
  TurnLoop();
  EXPECT_EQ(FLog, std::vector<std::string>{"Button1"});
}

// A box's own loop turns inside the click; a click that reaches a button then (an
// accessibility action passes the grab) starts nothing, then or after.
TEST_F(DeferredClick, NoClickStartsInsideAnothersBox) {
  FButton1.Body = [this] {
    PostClick(&FButton2, FButton2.Event());
    TurnLoop();
    PostClick(&FButton1, FButton1.Event());
    TurnLoop();
  };
  PostClick(&FButton1, FButton1.Event());
  TurnLoop();
  EXPECT_EQ(FLog, std::vector<std::string>{"Button1"});
}

TEST_F(DeferredClick, AButtonGoingAwayTakesOnlyItsOwnPendingClick) {
  PostClick(&FButton1, FButton1.Event());
  CancelClick(&FButton2);
  TurnLoop();
  EXPECT_EQ(FLog, std::vector<std::string>{"Button1"});

  PostClick(&FButton2, FButton2.Event());
  CancelClick(&FButton2);
  TurnLoop();
  EXPECT_EQ(FLog, std::vector<std::string>{"Button1"});
  // Nothing is left pending that would hold off the next click.
  PostClick(&FButton1, FButton1.Event());
  TurnLoop();
  EXPECT_EQ(FLog, (std::vector<std::string>{"Button1", "Button1"}));
}

}  // namespace
