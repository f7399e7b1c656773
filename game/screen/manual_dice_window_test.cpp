/*
 * Checks the manual dice window alone and then as QtGameScreen opens it. The first tests call
 * show(), which returns at once, so the test itself picks faces and sends clicks and keys. The
 * screen tests call EnterDiceManually, which blocks while the window is open, so a WhenModalShown
 * handler has to be in place beforehand to answer from inside. Announcer speed decides whether the
 * screen opens the window at all.
 */
#include "game/screen/manual_dice_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "common/process/random_source.h"
#include "common/ui/dialog_test_support.h"
#include "game/engine/game.h"
#include "game/screen/main_window.h"
#include "game/screen/qt_game_screen.h"

namespace tvr {
namespace {

using testing_support::EnsureQtApplication;
using testing_support::WhenModalShown;

// A game on the screen, played by hand at the announcer's pace.
struct ScreenGame {
  ScreenGame() {
    screen.Attach(g);
    // At this speed the screen opens the dice window; the quick play check later lowers it to 1.
    g.state.AnnouncerSpeed = 500;
  }
  // Members are built in declaration order, and g takes the other three by reference or value in
  // its initializer, so it must stay last.
  SeededRandom rng{1}, wording{2};
  QtGameScreen screen;
  Game g{rng, wording, screen};
};

class ManualDiceWindowTest : public ::testing::Test {
 protected:
  // Qt widgets need an application object before the first one is constructed.
  void SetUp() override { EnsureQtApplication(); }
  static void Choose(QComboBox* list, const char* face) {
    const int index = list->findText(face);
    // findText gives -1 for a face not in the list, and index -1 would silently clear the
    // selection. The assertion leaves only this helper, not the calling test.
    ASSERT_GE(index, 0) << face;
    list->setCurrentIndex(index);
  }
};

TEST_F(ManualDiceWindowTest, ListsStartAtTheirFirstFacesAndTheModeEnablesItsOwn) {
  struct Case {
    ManualDiceLists lists;
    bool white, black, red, pitcher;
  };
  const Case cases[] = {
      {ManualDiceLists::WhiteBlackRed, true, true, true, false},
      {ManualDiceLists::BlackOnly, false, true, false, false},
      {ManualDiceLists::RedOnly, false, false, true, false},
      {ManualDiceLists::PitcherOnly, false, false, false, true},
  };
  for (const Case& c : cases) {
    // A window sets up its lists once, at its first show, so each case needs a new one, with
    // SetLists called before show().
    FrmTVR20 window;
    window.SetLists(c.lists);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Manual Dice");
    EXPECT_EQ(window.cbWhiteDie->isEnabled(), c.white);
    EXPECT_EQ(window.cbBlackDie->isEnabled(), c.black);
    EXPECT_EQ(window.cbRedDie->isEnabled(), c.red);
    EXPECT_EQ(window.cbBlueDie->isEnabled(), c.pitcher);
    EXPECT_EQ(window.cbWhiteDie->currentText(), "1");
    EXPECT_EQ(window.cbBlackDie->currentText(), "1");
    EXPECT_EQ(window.cbRedDie->currentText(), "0");
    EXPECT_EQ(window.cbBlueDie->currentText(), "-3");
    EXPECT_EQ(window.cbRedDie->count(), 10);
    EXPECT_EQ(window.cbBlueDie->itemText(9), "R");
    EXPECT_FALSE(window.cbBlueDie->isEditable());
  }
}

// Flags are added from the lowest priority to the highest and none is cleared, so each step proves
// that the new flag beats those already set.
TEST_F(ManualDiceWindowTest, TheModeGoesByPriorityRedThenBlackThenPitcher) {
  FrmTVR20 window;
  EXPECT_EQ(window.Mode(), ManualDiceLists::WhiteBlackRed);
  window.SetPitcherDie(true);
  EXPECT_EQ(window.Mode(), ManualDiceLists::PitcherOnly);
  window.SetBlackDie(true);
  EXPECT_EQ(window.Mode(), ManualDiceLists::BlackOnly);
  window.SetDecisionDie(true);
  EXPECT_EQ(window.Mode(), ManualDiceLists::RedOnly);
}

TEST_F(ManualDiceWindowTest, AcceptRollReturnsTheFacesChosen) {
  struct Case {
    ManualDiceLists lists;
    const char *white, *black, *red, *pitcher;
    ManualDiceRoll expected;
  };
  // Lists outside the mode must not reach the roll: in the first case "A" is picked in the
  // disabled pitcher list, yet "-3" is expected. A nullptr leaves a list at its first face.
  const Case cases[] = {
      {ManualDiceLists::WhiteBlackRed, "4", "6", "0", "A", {4, 6, 0, "-3"}},
      {ManualDiceLists::WhiteBlackRed, nullptr, nullptr, nullptr, nullptr, {1, 1, 0, "-3"}},
      {ManualDiceLists::BlackOnly, nullptr, "5", nullptr, nullptr, {1, 5, 0, "-3"}},
      {ManualDiceLists::RedOnly, nullptr, nullptr, "9", nullptr, {1, 1, 9, "-3"}},
      {ManualDiceLists::PitcherOnly, nullptr, nullptr, nullptr, "2D", {1, 1, 0, "2D"}},
      {ManualDiceLists::PitcherOnly, nullptr, nullptr, nullptr, nullptr, {1, 1, 0, "-3"}},
  };
  for (const Case& c : cases) {
    FrmTVR20 window;
    window.SetLists(c.lists);
    window.show();
    if (c.white) Choose(window.cbWhiteDie, c.white);
    if (c.black) Choose(window.cbBlackDie, c.black);
    if (c.red) Choose(window.cbRedDie, c.red);
    // Disabling a list stops the user, not setCurrentIndex, so this choice does take effect in the
    // window.
    if (c.pitcher) Choose(window.cbBlueDie, c.pitcher);
    EXPECT_FALSE(window.AcceptedRoll());
    QTest::mouseClick(window.rollDice, Qt::LeftButton);
    ASSERT_TRUE(window.AcceptedRoll());
    const ManualDiceRoll& roll = *window.AcceptedRoll();
    EXPECT_EQ(roll.White, c.expected.White);
    EXPECT_EQ(roll.Black, c.expected.Black);
    EXPECT_EQ(roll.Red, c.expected.Red);
    EXPECT_EQ(roll.PitcherFace, c.expected.PitcherFace);
    EXPECT_FALSE(window.isVisible());
  }
}

TEST_F(ManualDiceWindowTest, EscapeEnterAndTheCloseButtonDoNotEndTheRoll) {
  FrmTVR20 window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_Escape);
  // Sent to a list because an unhandled Return passes up to the dialog, which must swallow it
  // rather than accept the roll.
  QTest::keyClick(window.cbWhiteDie, Qt::Key_Return);
  // close() returns false when closeEvent ignores the event, as it does until a roll has been
  // accepted.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.AcceptedRoll());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(ManualDiceWindowTest, TheScreenGetsTheRollFromTheModalWindowButNeverInQuickPlay) {
  ScreenGame shown;
  QtGameScreen& screen = shown.screen;
  Game& g = shown.g;
  // Runs while EnterDiceManually is waiting below; without it that call would not return, since
  // only the button ends the roll.
  auto watch = WhenModalShown<FrmTVR20>([](FrmTVR20* window) {
    window->cbRedDie->setCurrentIndex(window->cbRedDie->findText("7"));
    QTest::mouseClick(window->rollDice, Qt::LeftButton);
  });
  const std::optional<ManualDiceRoll> roll = screen.EnterDiceManually(ManualDiceLists::RedOnly);
  EXPECT_TRUE(watch->opened);
  ASSERT_TRUE(roll);
  EXPECT_EQ(roll->Red, 7);

  g.state.AnnouncerSpeed = 1;
  // Were the window to open, this answers it so the test fails, not hangs.
  auto failsafe = WhenModalShown<FrmTVR20>([](FrmTVR20* window) { window->rollDice->click(); });
  // In quick play the result is an empty optional, not a roll of first faces.
  EXPECT_FALSE(screen.EnterDiceManually(ManualDiceLists::WhiteBlackRed));
  EXPECT_FALSE(failsafe->opened);
}

// The window opens at the height of the main window's dice marker, beside
// the flip-card panel that shares the marker's left edge, not over it: the
// flip card of the play stays in sight while the dice are entered.
TEST_F(ManualDiceWindowTest, TheWindowOpensBesideTheFlipCardsNotOverThem) {
  ScreenGame shown;
  QtGameScreen& screen = shown.screen;
  FrmTVR1& main = screen.Window();
  main.show();
  main.Frame3->show();
  // Global coordinates, because the dice window is a top-level window with a position of its own
  // on the screen.
  const QRect flipCards(main.Frame3->mapToGlobal(QPoint(0, 0)), main.Frame3->size());
  const QPoint marker = main.FraTopMarker->mapToGlobal(QPoint(0, 0));
  // The check on the right edge rests on this: the window is placed against the marker, not
  // against Frame3 itself.
  ASSERT_EQ(marker.x(), flipCards.left());
  QRect opened;
  auto watch = WhenModalShown<FrmTVR20>([&opened](FrmTVR20* window) {
    // Taken while the window is still open, as the call that opens it returns only after it has
    // closed.
    opened = window->frameGeometry();
    window->rollDice->click();
  });
  ASSERT_TRUE(screen.EnterDiceManually(ManualDiceLists::RedOnly));
  ASSERT_TRUE(watch->opened);
  EXPECT_FALSE(opened.intersects(flipCards)) << opened.x() << "," << opened.y();
  EXPECT_EQ(opened.top(), marker.y());
  // QRect::right() is the last column inside the rectangle, hence the 1: a window 200 wide at x
  // 472 has right() 671 and touches a panel starting at 672.
  EXPECT_EQ(opened.right() + 1, flipCards.left());
}

}  // namespace
}  // namespace tvr
