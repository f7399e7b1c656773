#include "game/screen/settings_exit_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "common/formats/game_state_file.h"
#include "common/ui/about_box.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/score_sheet_window.h"
#include "game/engine/season_test_support.h"
#include "game/screen/defensive_ratings_window.h"
#include "game/screen/exit_game_window.h"
#include "game/screen/game_settings_window.h"
#include "seasondata/pictures.h"

namespace tvr {
namespace {

using testing_support::EnsureQtApplication;
using testing_support::WhenModalShown;

class SettingsExitWindowTest : public testing_support::LineupSeasonFixture {
 protected:
  void SetUp() override {
    LineupSeasonFixture::SetUp();
    EnsureQtApplication();
    GameState& s = g.state;
    s.GameStarted = 1;
    s.GameOver = 0;
    s.SettingsAnswered = 0;
    s.ResumeMarker = 7;
    s.InningValue = 3.5f;
  }
  fs::path StateFile() const { return season / "TVRVAL95al"; }
  GameState Saved() const {
    GameState saved;
    LoadGameState(saved, root);
    return saved;
  }
  // Answers the message box "Delete Current Game?" with `button`.
  std::shared_ptr<testing_support::ModalWatch> AnswerDeleteQuestion(QMessageBox::StandardButton button) {
    return WhenModalShown<QMessageBox>([this, button](QMessageBox* box) {
      asked = box->windowTitle().toStdString() + "|" + box->text().toStdString();
      icon = box->icon();
      box->button(button)->click();
    });
  }
  std::string asked;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

TEST_F(SettingsExitWindowTest, EachChoiceRecordsTheAnswerAndTheResumeMarker) {
  struct Case {
    const char* choice;
    std::function<QAction*(FrmTVR3&)> item;
    int16_t resumeMarker;
  };
  const Case cases[] = {
      {"Auto Lineups", [](FrmTVR3& w) { return w.autolitem; }, 1},
      {"Manual Lineups", [](FrmTVR3& w) { return w.manlitem; }, 0},
      {"Continue Current Game", [](FrmTVR3& w) { return w.mnuContinueCurrentGame; }, 0},
      {"Continue Game", [](FrmTVR3& w) { return w.Toolbar1Button(4); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    g.state.SettingsAnswered = 0;
    g.state.ResumeMarker = 7;
    FrmTVR3 window(g);
    window.show();
    QAction* item = c.item(window);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), c.choice);
    item->trigger();
    EXPECT_EQ(g.state.SettingsAnswered, 1);
    EXPECT_EQ(g.state.ResumeMarker, c.resumeMarker);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(g.ProgramEndRequested);
  }
  EXPECT_TRUE(launcher.launched.empty());
}

TEST_F(SettingsExitWindowTest, TheGamesStageGreysTheItemsItRulesOut) {
  struct Case {
    const char* stage;
    int16_t started, over;
    bool afterGame;
    bool lineups, continueGame, defense, statProgram;
  };
  const Case cases[] = {
      {"before the first pitch", 0, 0, false, true, false, false, false},
      {"during the game", 1, 0, false, true, true, true, false},
      {"game over", 1, 1, false, false, false, false, false},
      {"after a game of game mode 0", 1, 1, true, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    g.state.GameStarted = c.started;
    g.state.GameOver = c.over;
    FrmTVR3 window(g);
    if (c.afterGame) window.PrepareForFinishedGame();
    EXPECT_EQ(window.windowTitle(), "Settings/Exit");
    EXPECT_EQ(window.autolitem->isEnabled(), c.lineups);
    EXPECT_EQ(window.manlitem->isEnabled(), c.lineups);
    EXPECT_EQ(window.mnuContinueCurrentGame->isEnabled(), c.continueGame);
    EXPECT_EQ(window.DEFITEM->isEnabled(), c.defense);
    EXPECT_EQ(window.statitem->isEnabled(), c.statProgram);
    for (QAction* item : {window.mnuGameSettings, window.ssitem, window.mnuAbout, window.QuitCurrentGame})
      EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    for (int index : {2, 4, 6}) EXPECT_TRUE(window.Toolbar1Button(index)->isEnabled());
  }
}

TEST_F(SettingsExitWindowTest, ToolbarButtonsAreKeyedByTheirIndex) {
  FrmTVR3 window(g);
  EXPECT_EQ(window.Toolbar1Button(2)->text(), "Exit");
  EXPECT_EQ(window.Toolbar1Button(4)->text(), "Continue Game");
  EXPECT_EQ(window.Toolbar1Button(6)->text(), "Game Settings");
  EXPECT_EQ(window.Toolbar1Button(3), nullptr);
}

TEST_F(SettingsExitWindowTest, ExitCurrentGameAnsweredNoEndsGameAndDeletesNothing) {
  FrmTVR3 window(g);
  window.show();
  auto watch = AnswerDeleteQuestion(QMessageBox::No);
  window.QuitCurrentGame->trigger();
  EXPECT_TRUE(watch->opened);
  EXPECT_EQ(asked, "Delete Current Game!|Delete Current Game?");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_TRUE(g.ProgramEndRequested);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(fs::exists(StateFile()));
  EXPECT_FLOAT_EQ(g.state.InningValue, 3.5f);
  EXPECT_TRUE(launcher.launched.empty());
}

TEST_F(SettingsExitWindowTest, ExitCurrentGameAnsweredYesResetsAndSavesTheGameAndStartsNothing) {
  FrmTVR3 window(g);
  window.show();
  auto watch = AnswerDeleteQuestion(QMessageBox::Yes);
  window.QuitCurrentGame->trigger();
  EXPECT_TRUE(watch->opened);
  EXPECT_TRUE(g.ProgramEndRequested);
  ASSERT_TRUE(fs::exists(StateFile()));
  const GameState saved = Saved();
  EXPECT_EQ(saved.GameStarted, 0);
  EXPECT_FLOAT_EQ(saved.InningValue, 0.0f);
  EXPECT_TRUE(saved.HomeTeamName.empty());
  EXPECT_TRUE(launcher.launched.empty());
}

// A close of the question (its title bar, Alt+F4) is no answer: the game is
// deleted when Yes is pressed after it.
TEST_F(SettingsExitWindowTest, ExitCurrentGameIsAnsweredOnlyByYesOrNo) {
  FrmTVR3 window(g);
  window.show();
  testing_support::MessageBoxSteps steps(
      {testing_support::CloseAsTheWindowManagerDoes, testing_support::Press(QMessageBox::Yes)});
  window.QuitCurrentGame->trigger();
  EXPECT_TRUE(steps.StayedUntilTheLast());
  EXPECT_TRUE(g.ProgramEndRequested);
  ASSERT_TRUE(fs::exists(StateFile()));
  EXPECT_EQ(Saved().GameStarted, 0);
}

TEST_F(SettingsExitWindowTest, TheToolbarsExitOpensTheExitGameWindow) {
  FrmTVR3 window(g);
  window.show();
  auto watch = WhenModalShown<DialogExit>([](DialogExit* exit) { exit->btnExit2->click(); });
  window.Toolbar1Button(2)->trigger();
  EXPECT_TRUE(watch->opened);
  EXPECT_TRUE(g.ProgramEndRequested);
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
  EXPECT_FALSE(window.isVisible());
  // Left for later: saved as a game to be continued.
  EXPECT_EQ(Saved().ResumeMarker, 100);
  EXPECT_FLOAT_EQ(Saved().InningValue, 3.5f);
}

TEST_F(SettingsExitWindowTest, StatProgramAfterTheGameHandsItToDerizoz) {
  g.state.GameOver = 1;
  FrmTVR3 window(g);
  window.PrepareForFinishedGame();
  window.show();
  window.statitem->trigger();
  EXPECT_TRUE(g.ProgramEndRequested);
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DERIZOZ"});
  EXPECT_TRUE(fs::exists(StateFile()));
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SettingsExitWindowTest, GameSettingsOpensTheGameSettingsWindowAndComesBack) {
  for (const bool toolbar : {false, true}) {
    FrmTVR3 window(g);
    window.show();
    auto watch = WhenModalShown<FrmTVR4>([](FrmTVR4* settings) { settings->close(); });
    (toolbar ? window.Toolbar1Button(6) : window.mnuGameSettings)->trigger();
    EXPECT_TRUE(watch->opened);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(g.state.SettingsAnswered, 0);
  }
}

TEST_F(SettingsExitWindowTest, ItemsOpenTheirWindowsAndEscapeLeavesTheWindowOpen) {
  g.state.GameStarted = 1;
  FrmTVR3 window(g);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Score Sheet, Defense and About each open their window modally.
  auto sheet = WhenModalShown<FrmTVR12>([](FrmTVR12* w) { w->accept(); });
  window.ssitem->trigger();
  EXPECT_TRUE(sheet->opened);
  auto defense = WhenModalShown<FrmTVR10>([](FrmTVR10* w) { w->accept(); });
  window.DEFITEM->trigger();
  EXPECT_TRUE(defense->opened);
  auto about = WhenModalShown<FrmAbout>([](FrmAbout* w) { w->accept(); });
  window.mnuAbout->trigger();
  EXPECT_TRUE(about->opened);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(g.state.SettingsAnswered, 0);
  EXPECT_EQ(g.state.ResumeMarker, 7);
}

TEST_F(SettingsExitWindowTest, TheCoverPictureComesFromTheDataRoot) {
  EXPECT_FALSE(FrmTVR3(g).CoverLoaded());  // a missing cover leaves the window plain
  demo::WriteGamePictures(root);
  EXPECT_TRUE(FrmTVR3(g).CoverLoaded());
}

}  // namespace
}  // namespace tvr
