#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <deque>

#include "common/file_io.h"
#include "common/game_state_file.h"
#include "common/ui/dialog_test_support.h"
#include "game/lineups/cm_change_test_support.h"
#include "game/screen/hitter_substitution_window.h"
#include "game/screen/runner_substitution_window.h"
#include "game/screen/substitution_menu_window.h"

namespace tvr {
namespace {

using testing_support::EnsureQtApplication;

// A game under way, the visitors at bat in the top of the 7th, no
// designated hitter; the bench lists I.DESIG, J.BENCHSS, K.UTILITY ...
class SubstitutionWindowTest : public testing_support::CmChangeFixture {
 protected:
  void SetUp() override {
    CmChangeFixture::SetUp();
    EnsureQtApplication();
    g.state.VisitorComputerManaged = g.state.HomeComputerManaged = false;
  }

  // Answers the window's Yes/No questions in turn, noting each.
  void Script(FrmTVR16& window, std::deque<bool> answers) {
    answers_ = std::move(answers);
    window.ask = [this](const std::string& question, const std::string& title) {
      questions.push_back(title + ": " + question);
      const bool answer = !answers_.empty() && answers_.front();
      if (!answers_.empty()) answers_.pop_front();
      return answer;
    };
  }

  void SelectBenchRow(QTableWidget* grid, const std::string& player) {
    for (int r = 0; r < grid->rowCount(); ++r) {
      if (grid->item(r, 0) && grid->item(r, 0)->text().toStdString() == player) {
        grid->setCurrentCell(r, 0);
        return;
      }
    }
    FAIL() << player << " is not listed";
  }

  // The game as the state file keeps it.
  GameState Saved() {
    SaveGameState(g.state, root);
    GameState loaded;
    loaded.LeagueSeasonCode = g.state.LeagueSeasonCode;
    loaded.SeasonFolder = g.state.SeasonFolder;
    LoadGameState(loaded, root);
    return loaded;
  }

  // A picture of the window for a person to look at, when asked for.
  static void Snap(QWidget& window, const char* name) {
    if (const char* dir = std::getenv("TVR_WINDOW_SHOTS")) window.grab().save(QString(dir) + "/" + name + ".png");
  }

  std::vector<std::string> questions;

 private:
  std::deque<bool> answers_;
};

TEST_F(SubstitutionWindowTest, PinchHitterForThePitcherIsKeptInTheStateFile) {
  FrmTVR16 window(g, Side::Visitors);
  window.show();
  Script(window, {true});
  QTest::mouseClick(window.Command3, Qt::LeftButton);
  SelectBenchRow(window.flxgrdHitters, "I.DESIG");
  Snap(window, "hitter_substitution");
  QTest::mouseClick(window.lb_hitter[8], Qt::LeftButton);
  EXPECT_EQ(questions, std::vector<std::string>{"Substitution: Replace P.ACE With I.DESIG"});
  EXPECT_EQ(window.lb_hitter[8]->text(), "I.DESIG");

  const GameState s = Saved();
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[9]), "I.DESIG");
  EXPECT_EQ(s.VisitorPositions[9], 1);
  EXPECT_EQ(TrimBlanks(s.GamePlayersUsed[s.GamePlayersUsedCount]), "I.DESIG");
  ASSERT_EQ(s.VisitorSubstitutionCount, 1);
  EXPECT_EQ(TrimBlanks(s.VisitorSubstitutionLog[0][0]), "I.DESIG");
  ASSERT_EQ(s.VisitorBoxScoreSubCount, 1);
  EXPECT_EQ(TrimBlanks(s.VisitorBoxScoreSubs[0]), "I.DESIG");
  EXPECT_EQ(s.VisitorBoxScoreSubSlots[0], 9);
  EXPECT_TRUE(s.VisitorPitcherPinchHitFlags[1]);

  // The new man left the bench.
  for (int r = 0; r < window.flxgrdHitters->rowCount(); ++r) {
    if (window.flxgrdHitters->item(r, 0)) EXPECT_NE(window.flxgrdHitters->item(r, 0)->text(), "I.DESIG");
  }
}

TEST_F(SubstitutionWindowTest, DoubleSwitchByHandAfterDecliningTheReplacement) {
  FrmTVR16 window(g, Side::Home);
  window.show();
  Script(window, {false, true});
  QTest::mouseClick(window.Command3, Qt::LeftButton);
  SelectBenchRow(window.flxgrdHitters, "J.BENCHSS");
  QTest::mouseClick(window.lb_hitter[5], Qt::LeftButton);  // F.SHORT, position 6
  EXPECT_EQ(questions,
            (std::vector<std::string>{"Substitution: Replace F.SHORT With J.BENCHSS", "TVR: Double Switch?"}));
  EXPECT_EQ(window.lb_hitter[8]->text(), "J.BENCHSS");
  EXPECT_EQ(window.Pos[8]->currentText(), "6");
  EXPECT_EQ(window.lb_hitter[5]->text(), "P.ACE");
  EXPECT_EQ(window.Pos[5]->currentText(), "1");

  const GameState s = Saved();
  EXPECT_EQ(TrimBlanks(s.HomeLineup[9]), "J.BENCHSS");
  EXPECT_EQ(TrimBlanks(s.HomeLineup[6]), "P.ACE");
  EXPECT_EQ(s.HomePositions[6], 1);
  EXPECT_EQ(s.HomeSubstitutionCount, 0);
  ASSERT_EQ(s.HomeBoxScoreSubCount, 1);
  EXPECT_EQ(s.HomeBoxScoreSubSlots[0], 9);
  EXPECT_TRUE(s.HomePitcherPinchHitFlags[1]);
}

TEST_F(SubstitutionWindowTest, LineupWithAPositionTwiceIsRefusedAndTheWindowStays) {
  FrmTVR16 window(g, Side::Visitors);
  window.show();
  window.Pos[0]->setCurrentIndex(3);  // A.LEADOFF to second base: no centre fielder
  QTest::mouseClick(window.Command6, Qt::LeftButton);
  ASSERT_FALSE(screen.messages.empty());
  EXPECT_EQ(screen.messages.back().text, "Need to check player positions!");
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.ReturnToGameRequested());

  window.Pos[0]->setCurrentIndex(7);
  QTest::mouseClick(window.Command6, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.ReturnToGameRequested());
}

TEST_F(SubstitutionWindowTest, DragBeforeTheGameSwapsSlotsWithThePitcherOnce) {
  g.state.GameStarted = 0;
  FrmTVR16 window(g, Side::Visitors);
  window.show();
  QTest::mousePress(window.lb_hitter[8], Qt::LeftButton);
  QTest::mouseRelease(window.lb_hitter[0], Qt::LeftButton);
  EXPECT_EQ(window.lb_hitter[0]->text(), "P.ACE");
  EXPECT_EQ(window.lb_hitter[8]->text(), "A.LEADOFF");
  const GameState s = Saved();
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[1]), "P.ACE");
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[9]), "A.LEADOFF");
  EXPECT_EQ(s.VisitorPositions[9], 8);
}

TEST_F(SubstitutionWindowTest, PinchRunnerTakesFirstBaseAndTheSlot) {
  g.state.RunnerNameFirst = "B.SECOND";
  FrmTVR18 window(g);
  window.show();
  EXPECT_EQ(window.lblR1st->text(), "SECOND");
  SelectBenchRow(window.flxgrdRunners, "J.BENCHSS");
  Snap(window, "runner_substitution");
  QTest::mouseClick(window.cmdRunners[0], Qt::LeftButton);
  EXPECT_EQ(window.lblR1st->text(), "J.BENCHSS");
  QTest::mouseClick(window.cmdRunners[1], Qt::LeftButton);  // nobody on second
  EXPECT_EQ(g.state.RunnerNameSecond, "");

  const GameState s = Saved();
  EXPECT_EQ(TrimBlanks(s.RunnerNameFirst), "J.BENCHSS");
  EXPECT_EQ(TrimBlanks(s.VisitorLineup[2]), "J.BENCHSS");
  EXPECT_EQ(s.VisitorPositions[2], 4);
  EXPECT_EQ(TrimBlanks(s.GamePlayersUsed[s.GamePlayersUsedCount]), "J.BENCHSS");
}

TEST_F(SubstitutionWindowTest, MenuHidesReachedInningsAndHandsTheGameToQuickPlay) {
  g.state.AnnouncerSpeed = 300;
  g.state.HomeComputerManaged = false;
  FrmTVR15 window(g);
  window.show();
  Snap(window, "substitution_menu");
  EXPECT_EQ(window.windowTitle(), "Subsitution");
  EXPECT_FALSE(window.mnu6Inning->isVisible());
  EXPECT_FALSE(window.mnu7Inning->isVisible());
  EXPECT_TRUE(window.mnu8Inning->isVisible());
  EXPECT_FALSE(window.brunitem->isEnabled());  // nobody on base
  window.mnu8Inning->trigger();
  EXPECT_FALSE(window.isVisible());
  const GameState& s = g.state;
  EXPECT_EQ(s.QuickPlayStopInning, 7.0f);
  EXPECT_TRUE(s.QuickPlayActive);
  EXPECT_TRUE(s.HomeComputerManaged);
  EXPECT_FALSE(s.SettingsBeforeQuickPlay.HomeComputerManaged);
  EXPECT_EQ(s.SettingsBeforeQuickPlay.AnnouncerSpeed, 300);
}

}  // namespace
}  // namespace tvr
