/*
 * Tests the exit dialog on a fixture game. One test clicks each button in a modal window and
 * checks the end flag, the launched program and the state read back from storage; the other checks
 * that Escape and closing do not get past the dialog.
 */
#include "game/screen/exit_game_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "common/formats/game_state_file.h"
#include "common/ui/dialog_test_support.h"
#include "game/engine/season_test_support.h"

namespace tvr {
namespace {

using testing_support::EnsureQtApplication;
using testing_support::WhenModalShown;

class ExitGameWindowTest : public testing_support::LineupSeasonFixture {
 protected:
  // The base runs first, so the game in progress set up here is not overwritten by it.
  void SetUp() override {
    LineupSeasonFixture::SetUp();
    EnsureQtApplication();
    g.state.GameStarted = 1;
    g.state.ResumeMarker = 100;
    g.state.InningValue = 6.5f;
  }
  // Loads into a fresh object, so the checks see what was saved and not what g.state holds in
  // memory.
  GameState Saved() const {
    GameState saved;
    LoadGameState(saved, root);
    return saved;
  }
};

TEST_F(ExitGameWindowTest, EachButtonLeavesThroughItsActionAndDiveved) {
  struct Case {
    bool deleteGame;
    int16_t savedResumeMarker;
    float savedInning;
  };
  // Deleting must save marker 0 and inning 0; continuing later must save 100 and 6.5 unchanged.
  for (const Case& c : {Case{true, 0, 0.0f}, Case{false, 100, 6.5f}}) {
    SCOPED_TRACE(c.deleteGame ? "delete" : "continue later");
    // The first case changes this shared state; without the reset the second could pass on its
    // leftovers.
    g.ProgramEndRequested = false;
    g.state.ResumeMarker = 100;
    g.state.InningValue = 6.5f;
    launcher.launched.clear();
    // Must be set up before the window is shown, because that call blocks until the click made in
    // here. The check of `opened` below proves that this code ran.
    auto watch = WhenModalShown<DialogExit>([&](DialogExit* window) {
      EXPECT_EQ(window->windowTitle(), "Exit Game");
      EXPECT_EQ(window->btnExit1->text(), "Exit and Delete Current Game");
      EXPECT_EQ(window->btnExit2->text(), "Exit and Continue Current Game Later");
      QTest::mouseClick(c.deleteGame ? window->btnExit1 : window->btnExit2, Qt::LeftButton);
    });
    ShowExitGameWindow(g, nullptr);
    EXPECT_TRUE(watch->opened);
    EXPECT_TRUE(g.ProgramEndRequested);
    EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
    const GameState saved = Saved();
    EXPECT_EQ(saved.ResumeMarker, c.savedResumeMarker);
    EXPECT_FLOAT_EQ(saved.InningValue, c.savedInning);
  }
}

TEST_F(ExitGameWindowTest, OnlyItsButtonsLeaveTheWindow) {
  // Uses show() and not exec(), so the test keeps control and can send the key and the close
  // itself.
  DialogExit window(g);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(g.ProgramEndRequested);
  EXPECT_TRUE(launcher.launched.empty());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

}  // namespace
}  // namespace tvr
