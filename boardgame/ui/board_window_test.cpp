#include "boardgame/ui/board_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>
#include <cstdlib>
#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "boardgame/scorvex/board_test_support.h"
#include "boardgame/ui/board_box_score_window.h"
#include "boardgame/ui/wait_window.h"
#include "common/formats/game_state_file.h"
#include "common/ui/design_screen_test_support.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_controls_test_support.h"
#include "common/ui/window_frame_test_support.h"
#include "common/ui/window_geometry_test_support.h"
#include "common/ui/window_look_test_support.h"
#include "common/ui/window_place_test_support.h"
#include "common/ui/window_units.h"

namespace tvr::board {
namespace {

using namespace testing_support;

// Answers the window's questions from a script and records every message.
struct ScriptedPrompts : ScorvexPrompts {
  void Inform(QWidget*, Icon, const QString& text) override { said.push_back(text.toStdString()); }
  bool AskYesNo(QWidget*, Icon, const QString& text) override {
    asked.push_back(text.toStdString());
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.pop_front();
    return yes;
  }
  std::string Last() const { return said.empty() ? "" : said.back(); }
  std::vector<std::string> said, asked;
  std::deque<bool> answers;
};

void Screenshot(QWidget& w, const char* name) { tvr::testing_support::LookAt(w, name); }

class BoardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tvr::testing_support::EnsureQtApplication();
    p.dataRoot = season.root;
    window = std::make_unique<FrmScv1>(p, *season.db, season.root / "export", &prompts);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  void ChooseSeason() {
    window->ComboSeason->setCurrentText("1995 AL");
    window->ComboSeasonClick("1995 AL");
  }

  // Types as a user types: the box gets the focus, its text is replaced key by key.
  void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }

  void Choose(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  void EnterLineScore(const QString& visitor, const QString& home, const QString& vRuns, const QString& hRuns) {
    Type(window->txt_game, "5");
    window->cmbVisitor->setCurrentText(visitor);
    window->cmbHome->setCurrentText(home);
    Type(window->txtVINN[0], vRuns);
    Type(window->txtHINN[0], hRuns);
    window->txtVLOB->setFocus();  // leaving the inning boxes sums the runs
  }

  void SetHitter(const QString& name, std::initializer_list<const char*> values, const QString& order) {
    Choose(window->cbHitters, name);
    const auto boxes = window->HitterBoxes();
    size_t i = 0;
    for (const char* v : values) Type(boxes[i++], v);
    window->cbOrderInLineup->setCurrentText(order);
    QTest::mouseClick(window->CmdUpdateBatterStats, Qt::LeftButton);
  }

  void SetPitcher(const QString& name, const QString& innings, const char* hits, const char* runs,
                  std::initializer_list<QCheckBox*> checks) {
    Choose(window->cbPitchers, name);
    Type(window->TxtInningsPitched, innings);
    Type(window->TxtPHits, hits);
    Type(window->TxtRunsAllowed, runs);
    Type(window->TxtEarnRuns, runs);
    for (QCheckBox* c : checks) c->setChecked(true);
    QTest::mouseClick(window->CmdUpdatePStats, Qt::LeftButton);
  }

  BoardSeason season{"window_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  BoardProgram p;
  ScriptedPrompts prompts;
  std::unique_ptr<FrmScv1> window;
};

// The window at each step of a game typed and locked down is also held to
// its accepted copies (window_controls_game_typed.txt): what each step
// leaves enabled, filled, listed and captioned.
TEST_F(BoardWindowTest, TypesAWholeGameAndLocksItDown) {
  const tvr::testing_support::window_controls::StandIn root(season.root.string(), "<root>");
  std::vector<tvr::testing_support::AcceptedEntry> steps;
  const auto step = [&](const char* name) {
    const std::vector<tvr::testing_support::AcceptedEntry> own =
        tvr::testing_support::WindowControls(std::string("frmScv1@") + name, *window);
    steps.insert(steps.end(), own.begin(), own.end());
  };
  EXPECT_EQ(window->ComboSeason->count(), 3);  // "Select Season", "1995 NL", "1995 AL"
  EXPECT_FALSE(window->btnWinningTeam->isEnabled());
  ChooseSeason();
  step("season");
  EXPECT_EQ(ReadActiveDir(season.root).LeagueSeasonCode, 1);
  EXPECT_EQ(window->cmbVisitor->count(), 2);

  EnterLineScore("TIGERS", "YANKEES", "1", "2");
  EXPECT_EQ(window->txtVRuns->text(), "1");
  EXPECT_EQ(window->txtHRuns->text(), "2");
  // The hits the hitters' lines below add up to.
  Type(window->txtVHits, "1");
  Type(window->txtHHits, "2");
  Type(window->txtVLOB, "7");
  Type(window->txtHDP, "2");
  QTest::mouseClick(window->cmd_teamstats, Qt::LeftButton);
  ASSERT_TRUE(prompts.said.empty()) << prompts.Last();
  EXPECT_EQ(window->lblWinningTeam->text(), "YANKEES");
  EXPECT_EQ(window->LlbWinningTeamRecord->text(), "2 - 2");
  EXPECT_FALSE(p.GameLockedDown);
  step("teamstats");

  QTest::mouseClick(window->btnWinningTeam, Qt::LeftButton);
  EXPECT_EQ(window->FraHitterStats->title(), "YANKEES Hitter Stats");
  EXPECT_EQ(window->cbHitters->itemText(0), "<Select>");
  SetHitter("DMATTNGL", {"4", "1", "2", "2", "1", "0", "1", "1"}, "3");
  SetHitter("BWILLIAM", {"3", "1"}, "4");
  EXPECT_EQ(window->LblSeasonWinLossSave->text(), "0 - 0 - 0");
  SetPitcher("JKEY", "8", "5", "3", {window->ChkWinningPitcher, window->ChkStarter});
  SetPitcher("JWETTELAND", "1", "2", "0", {window->ChkSave});
  // Choosing a hitter again shows his line, at-bats without the walks.
  Choose(window->cbHitters, "DMATTNGL");
  EXPECT_EQ(window->TxtAtBats->text(), "4");
  EXPECT_EQ(window->cbOrderInLineup->currentText(), "3");
  Screenshot(*window, "scorvex_entry");
  step("winners");

  QTest::mouseClick(window->btnLosingTeam, Qt::LeftButton);
  SetHitter("DTRAMMEL", {"4", "1", "1", "1", "0", "0", "1"}, "1");
  SetPitcher("JMORRIS", "6.2", "7", "5", {window->ChkLosingPitcher, window->ChkStarter});
  SetPitcher("MHENNEMA", "1.1", "2", "0", {});
  ASSERT_TRUE(prompts.said.empty()) << prompts.Last();

  prompts.answers = {true};
  window->Toolbar1ButtonClick(FrmScv1::kLockDown);
  EXPECT_EQ(prompts.asked.back(), "Lock Down Game Stats?");
  EXPECT_EQ(prompts.Last(), "Scorvex are Updated");
  EXPECT_EQ(season.Team("YANKEES").Wins, 3);
  EXPECT_EQ(season.Team("TIGERS").SeasonLeftOnBase, 27);
  EXPECT_EQ(season.Batting("YANKEES", "DMATTNGL").SeasonAtBats, 110 + 5);
  EXPECT_FLOAT_EQ(season.Pitching("TIGERS", "JMORRIS").SeasonInningsPitched, 12.0f);
  EXPECT_FALSE(window->actLockDown->isEnabled());
  EXPECT_EQ(window->LlbWinningTeamRecord->text(), "3 - 2");
  // The season went to the export tree, the database copy beside it.
  EXPECT_EQ(ReadTeamRecord(season.root / "export" / "95Stats" / "YANKEES.tst").Wins, 3);
  EXPECT_TRUE(fs::exists(season.root / "export" / "TVR.db"));
  EXPECT_TRUE(p.GameLockedDown);
  Screenshot(*window, "scorvex_locked_down");
  step("lockeddown");

  // The same game again, even through the command itself: refused before any question.
  prompts.asked.clear();
  window->Toolbar1ButtonClick(FrmScv1::kLockDown);
  EXPECT_EQ(prompts.Last(), "Game already recorded");
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_EQ(season.Team("YANKEES").Wins, 3);

  // New clears the entry and opens Lock Down again; the season stays.
  window->Toolbar1ButtonClick(FrmScv1::kNew);
  EXPECT_TRUE(window->actLockDown->isEnabled());
  EXPECT_TRUE(window->txt_game->text().isEmpty());
  EXPECT_EQ(window->txtVRuns->text(), "0");
  EXPECT_FALSE(window->btnWinningTeam->isEnabled());
  EXPECT_EQ(p.LeagueSeasonCode, 1);
  step("new");
  tvr::testing_support::ExpectAcceptedCopies("boardgame/ui/testdata/window_controls_game_typed.txt", steps,
                                             "The controls of Scorvex's window as a game is typed");
}

TEST_F(BoardWindowTest, LockDownShowsTheSeasonRecordOfThePitcherPostedLast) {
  ChooseSeason();
  EnterLineScore("TIGERS", "YANKEES", "0", "1");
  Type(window->txtHHits, "1");
  QTest::mouseClick(window->cmd_teamstats, Qt::LeftButton);
  QTest::mouseClick(window->btnWinningTeam, Qt::LeftButton);
  SetHitter("DMATTNGL", {"4", "1", "1", "1"}, "3");
  SetPitcher("JKEY", "9", "0", "0", {window->ChkWinningPitcher, window->ChkStarter});
  QTest::mouseClick(window->btnLosingTeam, Qt::LeftButton);
  SetPitcher("JMORRIS", "8", "1", "1", {window->ChkLosingPitcher, window->ChkStarter});
  // The frame shows the record he brings to the game.
  EXPECT_EQ(window->LblSeasonWinLossSave->text(), "4 - 2 - 1");
  ASSERT_TRUE(prompts.said.empty()) << prompts.Last();

  prompts.answers = {true};
  window->Toolbar1ButtonClick(FrmScv1::kLockDown);
  ASSERT_EQ(prompts.Last(), "Scorvex are Updated");
  // The losing side is posted after the winning side: the loss is counted.
  EXPECT_EQ(window->LblSeasonWinLossSave->text(), "4 - 3 - 1");
}

TEST_F(BoardWindowTest, PastedTextIsHeldToWhatTypingAllows) {
  ChooseSeason();
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (box->isReadOnly() || box->objectName().isEmpty()) continue;
    const bool innings = box == window->TxtInningsPitched || box == window->pitcherSeasonBoxes[0];
    box->setText("1");
    for (const char* bad : {"1x", "1;DROP", "12345678", " 2", innings ? "6.2a" : "6.2"}) {
      QApplication::clipboard()->setText(bad);
      box->selectAll();
      box->paste();
      EXPECT_EQ(box->text(), "1") << box->objectName().toStdString() << " took " << bad;
    }
  }
  // What typing admits is pasted as well.
  QApplication::clipboard()->setText("6.2");
  window->TxtInningsPitched->selectAll();
  window->TxtInningsPitched->paste();
  EXPECT_EQ(window->TxtInningsPitched->text(), "6.2");
  QApplication::clipboard()->setText("-3");
  window->TxtPHits->selectAll();
  window->TxtPHits->paste();
  EXPECT_EQ(window->TxtPHits->text(), "-3");
}

TEST_F(BoardWindowTest, ChecksAnswerWithTheirMessagesAndKeepTheTeamButtonsShut) {
  window->CmdTeamStatsClick();
  EXPECT_EQ(prompts.Last(), "Please Select a Season");
  window->Toolbar1ButtonClick(FrmScv1::kExit);
  EXPECT_EQ(prompts.Last(), "Please Select a Season");
  ChooseSeason();

  struct Case {
    const char* game;
    const char* visitor;
    const char* home;
    const char* vRuns;
    const char* hRuns;
    const char* teamStats;  // what Set Team Stats says
  };
  const Case cases[] = {
      {"0", "TIGERS", "YANKEES", "3", "5", "Need to enter Game#"},
      {"5", "TIGERS", "YANKEES", "3", "3", "Score Input Error"},   // a tie
      {"5", "YANKEES", "YANKEES", "3", "5", "Score Input Error"},  // one club twice
      {"5", "", "YANKEES", "3", "5", "Score Input Error"},         // no visitor
  };
  for (const Case& c : cases) {
    window->txt_game->setText(c.game);
    window->cmbVisitor->setCurrentIndex(window->cmbVisitor->findText(c.visitor));
    window->cmbHome->setCurrentIndex(window->cmbHome->findText(c.home));
    window->txtVRuns->setText(c.vRuns);
    window->txtHRuns->setText(c.hRuns);
    window->CmdTeamStatsClick();
    EXPECT_EQ(prompts.Last(), c.teamStats) << c.game << " " << c.visitor << " " << c.vRuns << "-" << c.hRuns;
    EXPECT_FALSE(window->btnWinningTeam->isEnabled());
    EXPECT_TRUE(window->btnLosingTeam->text().isEmpty());
    EXPECT_TRUE(p.GameLockedDown);
  }
  // Lock Down without a game number asks nothing.
  for (const char* game : {"0", ""}) {
    window->txt_game->setText(game);
    prompts.asked.clear();
    window->Toolbar1ButtonClick(FrmScv1::kLockDown);
    EXPECT_EQ(prompts.Last(), "Need to enter Game#") << '"' << game << '"';
    EXPECT_TRUE(prompts.asked.empty());
  }
  // The tie through the toolbar: Box Score and Lock Down have their own words.
  window->Toolbar1ButtonClick(FrmScv1::kBoxScore);
  EXPECT_EQ(prompts.Last(), "Invalid Line Score!");
  window->txt_game->setText("5");
  window->txtVRuns->setText("3");
  window->txtHRuns->setText("3");
  window->cmbVisitor->setCurrentIndex(window->cmbVisitor->findText("TIGERS"));
  prompts.answers = {true};
  window->Toolbar1ButtonClick(FrmScv1::kLockDown);
  EXPECT_EQ(prompts.Last(), "Scorvex not Saved; Input Error!");
  EXPECT_EQ(season.Team("YANKEES").Wins, 2);
}

TEST_F(BoardWindowTest, ExtraInningsOpenAndCloseByClick) {
  ChooseSeason();
  QLineEdit* tenth = window->txtVINN[9];
  EXPECT_TRUE(tenth->isReadOnly());
  window->InningBoxClick(true, 8);  // the ninth is always open
  EXPECT_FALSE(window->txtVINN[8]->isReadOnly());
  QTest::mouseClick(tenth, Qt::LeftButton);
  EXPECT_FALSE(tenth->isReadOnly());
  Type(window->txtVINN[0], "3");
  Type(tenth, "2");
  window->txtVLOB->setFocus();
  EXPECT_EQ(window->txtVRuns->text(), "5");
  Screenshot(*window, "scorvex_extra_innings");
  QTest::mouseClick(tenth, Qt::LeftButton);
  EXPECT_TRUE(tenth->isReadOnly());
  EXPECT_EQ(tenth->text(), "0");
  window->RecomputeRuns(true);
  EXPECT_EQ(window->txtVRuns->text(), "3");

  // A typed total stands until an inning box of that side is left again.
  window->txtVLOB->setFocus();
  window->txtVRuns->setText("12");
  window->txtHINN[0]->setFocus();
  window->txtHLOB->setFocus();
  EXPECT_EQ(window->txtVRuns->text(), "12");
  window->txtVINN[1]->setFocus();
  window->txtVLOB->setFocus();
  EXPECT_EQ(window->txtVRuns->text(), "3");

  // New keeps an opened extra inning open, holding 0.
  QTest::mouseClick(window->txtVINN[10], Qt::LeftButton);
  Type(window->txtVINN[10], "4");
  window->Toolbar1ButtonClick(FrmScv1::kNew);
  EXPECT_FALSE(window->txtVINN[10]->isReadOnly());
  EXPECT_EQ(window->txtVINN[10]->text(), "0");
  EXPECT_TRUE(window->txtVINN[11]->isReadOnly());
}

TEST_F(BoardWindowTest, RosterListsPutPitchersLastAndSelectOnlyResetsTheLists) {
  // A hitter listed at position 1 (a pitcher's batting record) comes first on the roster.
  Roster roster = ReadRoster(PlayerFileName(season.Season(), "YANKEES", TeamFile::Roster));
  RosterRecord pitcherBatting;
  pitcherBatting.BatterCode = "JKEY";
  pitcherBatting.Positions[1] = 1;
  roster.Hitters.insert(roster.Hitters.begin(), pitcherBatting);
  WriteRoster(PlayerFileName(season.Season(), "YANKEES", TeamFile::Roster), roster);
  ChooseSeason();
  EnterLineScore("TIGERS", "YANKEES", "1", "2");
  window->CmdTeamStatsClick();
  QTest::mouseClick(window->btnWinningTeam, Qt::LeftButton);
  QStringList listed;
  for (int i = 0; i < window->cbHitters->count(); ++i) listed << window->cbHitters->itemText(i);
  EXPECT_EQ(listed, (QStringList{"<Select>", "DMATTNGL", "BWILLIAM", "POWEILL", "JKEY"}));
  EXPECT_EQ(window->cbHitters->itemData(4).toInt(), 1);  // his roster record

  SetHitter("DMATTNGL", {"4"}, "3");
  window->cmbPositionPlayed->setCurrentText("7");
  Choose(window->cbHitters, "<Select>");
  EXPECT_EQ(window->cbOrderInLineup->currentText(), "1");
  EXPECT_EQ(window->cmbPositionPlayed->currentText(), "1");
  EXPECT_EQ(window->TxtAtBats->text(), "4");  // the boxes keep what they held
  // Set with "<Select>" stores nothing and says nothing.
  QTest::mouseClick(window->CmdUpdateBatterStats, Qt::LeftButton);
  EXPECT_TRUE(prompts.said.empty()) << prompts.Last();

  // A roster without hitters lists "<Select>" alone.
  WriteRoster(PlayerFileName(season.Season(), "TIGERS", TeamFile::Roster), Roster{});
  QTest::mouseClick(window->btnLosingTeam, Qt::LeftButton);
  EXPECT_EQ(window->cbHitters->count(), 1);
  EXPECT_EQ(window->cbPitchers->count(), 1);
  EXPECT_EQ(window->TxtAtBats->text(), "4");  // a team button leaves the boxes alone
}

// A line set for a club the line score no longer names (the line score set
// again with other clubs after the team button was pressed) is not set, and
// Scorvex says why: a hitter's and a pitcher's alike.
TEST_F(BoardWindowTest, ALineOfAClubNoLongerOfTheLineScoreIsRefusedAndSaid) {
  season.AddClub("RED SOX", {{"MVAUGHN", 90}}, {{"RCLEMENS", 7.0f}});
  ChooseSeason();
  EnterLineScore("TIGERS", "YANKEES", "1", "2");
  window->CmdTeamStatsClick();
  QTest::mouseClick(window->btnLosingTeam, Qt::LeftButton);  // the Tigers' lists
  EnterLineScore("RED SOX", "YANKEES", "1", "2");
  window->CmdTeamStatsClick();
  ASSERT_TRUE(prompts.said.empty()) << prompts.Last();
  const std::string said =
      "The line is not set: TIGERS is not a team of the line score. Press the team's button again.";
  ASSERT_EQ(p.LosingTeam, "RED SOX");
  SetHitter("DTRAMMEL", {"4"}, "3");
  EXPECT_EQ(prompts.said, std::vector<std::string>{said});
  SetPitcher("JMORRIS", "6.2", "7", "5", {});
  EXPECT_EQ(prompts.said, (std::vector<std::string>{said, said}));
  EXPECT_EQ(p.lines.HitterLine("TIGERS", "DTRAMMEL"), nullptr);
  EXPECT_EQ(p.lines.PitcherLine("TIGERS", "JMORRIS"), nullptr);
}

TEST_F(BoardWindowTest, APitcherChosenAgainShowsHisLineAsTheClubsRoleKeepsIt) {
  ChooseSeason();
  EnterLineScore("TIGERS", "YANKEES", "1", "2");
  window->CmdTeamStatsClick();
  QTest::mouseClick(window->btnLosingTeam, Qt::LeftButton);
  // A losing club's pitcher keeps no win, save or shutout.
  SetPitcher("JMORRIS", "6.2", "7", "5",
             {window->ChkWinningPitcher, window->ChkSave, window->ChkShutout, window->ChkStarter});
  window->cmbInnAppeared->setCurrentText("2");
  QTest::mouseClick(window->CmdUpdatePStats, Qt::LeftButton);  // set again: the same line, replaced
  Choose(window->cbPitchers, "<Select>");
  EXPECT_EQ(window->cmbInnAppeared->currentText(), "1");
  EXPECT_EQ(window->TxtInningsPitched->text(), "6.2");  // the boxes keep what they held

  Choose(window->cbPitchers, "JMORRIS");
  EXPECT_EQ(window->TxtInningsPitched->text(), "6.2");  // as typed
  EXPECT_EQ(window->cmbInnAppeared->currentText(), "2");
  EXPECT_EQ(window->TxtPHits->text(), "7");
  EXPECT_TRUE(window->ChkStarter->isChecked());
  for (QCheckBox* dropped : {window->ChkWinningPitcher, window->ChkSave, window->ChkShutout})
    EXPECT_FALSE(dropped->isChecked()) << dropped->text().toStdString();
  ASSERT_NE(p.lines.PitcherLine("TIGERS", "JMORRIS"), nullptr);
  EXPECT_EQ(p.lines.PitcherLine("TIGERS", "JMORRIS")->InningsPitched, "6.2");

  // A winning club's pitcher keeps no loss.
  QTest::mouseClick(window->btnWinningTeam, Qt::LeftButton);
  SetPitcher("JKEY", "9", "4", "1", {window->ChkLosingPitcher, window->ChkWinningPitcher});
  Choose(window->cbPitchers, "JKEY");
  EXPECT_TRUE(window->ChkWinningPitcher->isChecked());
  EXPECT_FALSE(window->ChkLosingPitcher->isChecked());
  EXPECT_TRUE(prompts.said.empty()) << prompts.Last();
}

TEST_F(BoardWindowTest, ClosingAsksOnlyWhileAGameIsOpen) {
  ChooseSeason();
  EnterLineScore("TIGERS", "YANKEES", "3", "5");
  window->CmdTeamStatsClick();
  prompts.answers = {false};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(prompts.asked.back(), "Scorvex not Locked Down,\nDo you want to exit?");
  EXPECT_EQ(window->txt_game->text(), "5");  // nothing lost
  window->Toolbar1ButtonClick(FrmScv1::kNew);
  prompts.asked.clear();
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(prompts.asked.empty());
}

// Scorvex's questions are answered only by Yes or No: a close of the box
// (its title bar, Alt+F4) leaves it asking.
TEST(ScorvexQuestions, AreAnsweredOnlyByYesOrNo) {
  tvr::testing_support::EnsureQtApplication();
  QtScorvexPrompts prompts;
  tvr::testing_support::ExpectAnsweredOnlyByYesOrNo([&] {
    return prompts.AskYesNo(nullptr, ScorvexPrompts::Icon::Information,
                            "Scorvex not Locked Down,\nDo you want to exit?");
  });
}

// Every entry box of the game lines and of the three season editors stands
// on the system's tool-tip colour; the line score and the weather keep the
// window's colour.
TEST_F(BoardWindowTest, EntryBoxesOfTheLinesAndEditorsHaveTheToolTipColour) {
  const QColor toolTip = QApplication::palette().color(QPalette::ToolTipBase);
  std::vector<QLineEdit*> entries;
  for (QLineEdit* box : window->HitterBoxes()) entries.push_back(box);
  for (QLineEdit* box : window->PitcherBoxes()) entries.push_back(box);
  for (QLineEdit* box : window->hitterSeasonBoxes) entries.push_back(box);
  for (QLineEdit* box : window->pitcherSeasonBoxes) entries.push_back(box);
  for (QLineEdit* box : {window->txtTeamWins, window->txtTeamLosses, window->txtLOB, window->txtDP})
    entries.push_back(box);
  for (QLineEdit* box : entries)
    EXPECT_EQ(box->palette().color(QPalette::Base), toolTip) << box->objectName().toStdString();
  for (QLineEdit* box : {window->txtVINN[0], window->txtMPH, window->txtTemperature})
    EXPECT_NE(box->palette().color(QPalette::Base), toolTip) << box->objectName().toStdString();
}

// The box score window's bars run as designed and move the page as far as
// they run: at -120 the page stands 120 twips right of the frame's edge, at
// 20000 down it has gone past its own height.
TEST_F(BoardWindowTest, BoxScoreBarsMoveThePageToTheirEnds) {
  FrmScv2 boxScore(BoxScorePage{}, false);
  EXPECT_EQ(boxScore.HscrBoxScore->DesignMinimum(), -120);
  EXPECT_EQ(boxScore.HscrBoxScore->DesignMaximum(), 32767);
  EXPECT_EQ(boxScore.HscrBoxScore->singleStep(), 100);
  EXPECT_EQ(boxScore.HscrBoxScore->pageStep(), 1000);
  EXPECT_EQ(boxScore.VscrBoxScore->DesignMaximum(), 20000);
  EXPECT_EQ(boxScore.VscrBoxScore->geometry(), tvr::TwipsRect(12720, 480, 252, 9975));
  boxScore.HscrBoxScore->setValue(boxScore.HscrBoxScore->minimum());
  EXPECT_EQ(boxScore.PicBoxScoreDisplay->x(), tvr::Twips(120));
  boxScore.VscrBoxScore->setValue(boxScore.VscrBoxScore->maximum());
  EXPECT_LT(boxScore.PicBoxScoreDisplay->geometry().bottom(), 0);
}

// The box score window's toolbar buttons counted from 1, as its commands
// count them: separators at 1 and 3, Exit at 2 and Print at 4; each command
// button runs its command.
TEST_F(BoardWindowTest, BoxScoreToolbarButtonsStandAtTheirCommandsNumbers) {
  FrmScv2 boxScore(BoxScorePage{}, true);
  int asked = 0;
  boxScore.AskPrinter = [&asked](QPrinter&) {
    ++asked;
    return false;
  };
  boxScore.show();
  struct Case {
    int number;
    const char* caption;  // null: a separator
  };
  const Case cases[] = {{1, nullptr}, {2, "Exit"}, {3, nullptr}, {4, "Print"}};
  const QList<QAction*> buttons = boxScore.Toolbar1->actions();
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(std::size(cases)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const QAction* button = buttons[c.number - 1];
    EXPECT_EQ(button->isSeparator(), c.caption == nullptr);
    if (c.caption) EXPECT_EQ(button->text().toStdString(), c.caption);
  }
  EXPECT_EQ(FrmScv2::kExit, 2);
  EXPECT_EQ(FrmScv2::kPrint, 4);
  buttons[FrmScv2::kPrint - 1]->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(boxScore.isVisible());
  buttons[FrmScv2::kExit - 1]->trigger();
  EXPECT_FALSE(boxScore.isVisible());
}

// Scorvex's windows: a close box and no other button, at a fixed size; its
// main window kept out of the task bar.
TEST_F(BoardWindowTest, EveryWindowHasItsFrame) {
  std::string differences = tvr::testing_support::FrameDifferences("frmScv1", *window, {.taskBar = false});
  FrmScv2 boxScore(BoxScorePage{}, false);
  differences += tvr::testing_support::FrameDifferences("frmScv2", boxScore, {});
  EXPECT_EQ(differences, "");
  // Both toolbars take their pictures from their image lists.
  EXPECT_EQ(tvr::testing_support::ToolbarPictureDifferences("frmScv1", *window, true) +
                tvr::testing_support::ToolbarPictureDifferences("frmScv2", boxScore, true),
            "");
}

// Where Scorvex's windows open, on a screen of the designs' size: the main
// window in the middle of the screen, and the box score and Please Wait
// there too, wherever the person moved the main window.
TEST_F(BoardWindowTest, EveryWindowOpensInTheMiddleOfTheScreen) {
  if (!tvr::testing_support::RunsOnTheDesignScreen()) return;
  window->show();
  EXPECT_TRUE(tvr::testing_support::CentredOnTheScreen(*window));
  window->move(30, 20);
  FrmScv2 boxScore(BoxScorePage{}, false, window.get());
  boxScore.show();
  EXPECT_TRUE(tvr::testing_support::CentredOnTheScreen(boxScore));
  FrmSta11 wait(window.get());
  wait.show();
  EXPECT_TRUE(tvr::testing_support::CentredOnTheScreen(wait));
}

// The entries a family of accepted copies reads of Scorvex's windows.
std::vector<tvr::testing_support::AcceptedEntry> ScorvexWindowsEntries(
    FrmScv1& window,
    const std::function<std::vector<tvr::testing_support::AcceptedEntry>(const std::string&, QWidget&)>& read) {
  std::vector<tvr::testing_support::AcceptedEntry> entries = read("frmScv1", window);
  FrmScv2 boxScore(BoxScorePage{}, false);
  const std::vector<tvr::testing_support::AcceptedEntry> own = read("frmScv2", boxScore);
  entries.insert(entries.end(), own.begin(), own.end());
  return entries;
}

// The size of Scorvex's windows, the place and size of their controls (on
// every tab) and the widths of their grids' columns, as the designs give
// them. Its Please Wait window is the shared one.
TEST_F(BoardWindowTest, EveryWindowKeepsItsAcceptedGeometry) {
  tvr::testing_support::ExpectAcceptedCopies(
      "boardgame/ui/testdata/window_geometry.txt",
      ScorvexWindowsEntries(
          *window, [](const std::string& id, QWidget& w) { return tvr::testing_support::WindowGeometry(id, w); }),
      "The geometry of Scorvex's windows");
}

// The size of Scorvex's two windows, and the places, sizes and font sizes of
// the controls whose designs give them: the main window's toolbar and its
// season chooser (its tabs' designs give no places), and every control of
// the box score window.
TEST_F(BoardWindowTest, EveryWindowHasTheSizesOfItsDesign) {
  using tvr::testing_support::DesignedSize;
  constexpr int kNotGiven = DesignedSize::kNotGiven;
  const std::vector<DesignedSize> main = {
      {"frmScv1", "frmScv1", kNotGiven, kNotGiven, 13410, 10485},
      {"frmScv1/Toolbar1", "Toolbar1", kNotGiven, kNotGiven, kNotGiven, 480},
      {"frmScv1/Toolbar1/ComboSeason", "ComboSeason", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 10.5},
  };
  std::vector<DesignedSize> boxScore = {
      {"frmScv2", "frmScv2", kNotGiven, kNotGiven, 13095, 10830},
      {"frmScv2/Toolbar1", "Toolbar1", kNotGiven, kNotGiven, 13095, 480},
  };
  const std::vector<DesignedSize> frame = tvr::testing_support::BoxScoreFrameDesign("frmScv2", 480, 0);
  boxScore.insert(boxScore.end(), frame.begin(), frame.end());
  FrmScv2 boxScoreWindow(BoxScorePage{}, false);
  EXPECT_EQ(tvr::testing_support::ControlSizeDifferences("frmScv1", *window, main) +
                tvr::testing_support::ControlSizeDifferences("frmScv2", boxScoreWindow, boxScore),
            "");
}

// What Scorvex's windows show and let the person do (on every tab): their
// controls' captions, states, fonts and colours, their lists and grids, and
// their commands.
TEST_F(BoardWindowTest, EveryWindowKeepsItsAcceptedControls) {
  tvr::testing_support::ExpectAcceptedCopies(
      "boardgame/ui/testdata/window_controls.txt",
      ScorvexWindowsEntries(
          *window, [](const std::string& id, QWidget& w) { return tvr::testing_support::WindowControls(id, w); }),
      "The controls of Scorvex's windows");
}

// Every box, list, button and command of the window is known by an id of its
// own, the name of its member, so that it can be reached by name (the suite's
// window driver types, chooses and ticks by id).
TEST_F(BoardWindowTest, EveryControlIsKnownByAnIdOfItsOwn) {
  std::map<QString, int> ids;
  std::string unnamed;
  const auto note = [&](const QObject* control, const QString& says) {
    if (control->objectName().isEmpty())
      unnamed += " " + std::string(control->metaObject()->className()) + " \"" + says.toStdString() + "\"";
    else
      ++ids[control->objectName()];
  };
  for (int page = 0; page < window->SSTab1->count(); ++page)
    for (QWidget* w : window->SSTab1->widget(page)->findChildren<QWidget*>()) {
      if (auto* box = qobject_cast<QLineEdit*>(w)) note(box, box->text());
      if (auto* list = qobject_cast<QComboBox*>(w)) note(list, list->itemText(0));
      if (auto* list = qobject_cast<QListWidget*>(w)) note(list, {});
      if (auto* button = qobject_cast<QAbstractButton*>(w)) note(button, button->text());
    }
  for (QAction* a : window->Toolbar1->actions())
    if (!a->isSeparator() && !qobject_cast<QWidgetAction*>(a)) note(a, a->text());
  note(window->ComboSeason, {});
  EXPECT_EQ(unnamed, "");
  for (const auto& [id, times] : ids) EXPECT_EQ(times, 1) << id.toStdString();
  EXPECT_EQ(window->txtVINN[0]->objectName(), "txtVINN0");
  EXPECT_EQ(window->txtHINN[19]->objectName(), "txtHINN19");
  EXPECT_EQ(window->cbHitters->objectName(), "cbHitters");
  EXPECT_EQ(window->ChkStarter->objectName(), "ChkStarter");
  EXPECT_EQ(window->actLockDown->objectName(), "actLockDown");
}

}  // namespace
}  // namespace tvr::board

namespace tvr::board {
namespace {

using namespace testing_support;

class SeasonTabsTest : public BoardWindowTest {
 protected:
  // The chooser's "Select Season" after a season: nothing changes, but the
  // update buttons need a season again.
  void ChooseSelectSeasonAgain() {
    window->ComboSeason->setCurrentIndex(0);
    window->ComboSeasonClick(window->ComboSeason->currentText());
    EXPECT_EQ(p.LeagueSeasonCode, 1);
  }
  void PickRow(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    list->setCurrentItem(items.front());
  }
};

TEST_F(SeasonTabsTest, BoxScoreWindowShowsTheGameAndPrintsOnlyWhenAsked) {
  ChooseSeason();
  EnterLineScore("TIGERS", "YANKEES", "3", "5");
  Choose(window->cmbMonth, "April");
  Choose(window->cmbDayNight, "Night");
  QTest::mouseClick(window->cmd_teamstats, Qt::LeftButton);
  QTest::mouseClick(window->btnWinningTeam, Qt::LeftButton);
  SetHitter("DMATTNGL", {"4", "1", "2", "2", "1", "0", "1", "1"}, "3");
  ASSERT_TRUE(prompts.said.empty()) << prompts.Last();

  const fs::path pdf = season.root / "box.pdf";
  int asked = 0;
  std::string shown;
  auto watch = tvr::testing_support::WhenModalShown<FrmScv2>([&](FrmScv2* box) {
    shown = BoxScorePageText(box->Page());
    EXPECT_EQ(box->windowTitle(), FrmScv2::kCaption);
    EXPECT_FALSE(box->lblProblems->isVisible());
    Screenshot(*box, "scorvex_box_score");
    // Cancel in the printer dialog prints nothing.
    box->AskPrinter = [&](QPrinter&) {
      ++asked;
      return false;
    };
    box->Toolbar1ButtonClick(FrmScv2::kPrint);
    EXPECT_FALSE(fs::exists(pdf));
    box->AskPrinter = [&](QPrinter& printer) {
      ++asked;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      return true;
    };
    box->Toolbar1ButtonClick(FrmScv2::kPrint);
    box->Toolbar1ButtonClick(FrmScv2::kExit);
  });
  window->Toolbar1ButtonClick(FrmScv1::kBoxScore);
  EXPECT_TRUE(watch->opened);
  EXPECT_EQ(asked, 2);
  EXPECT_GT(fs::file_size(pdf), 0u);
  EXPECT_NE(shown.find("TIGERS (2 -  2) @ YANKEES (2 -  2)"), std::string::npos) << shown;
  EXPECT_NE(shown.find("April Night game at"), std::string::npos) << shown;
  EXPECT_NE(shown.find(" Attngl p "), std::string::npos) << shown;

  // Equal runs: no window, the command's own message.
  window->txtHINN[0]->setText("3");
  window->RecomputeRuns(false);
  window->Toolbar1ButtonClick(FrmScv1::kBoxScore);
  EXPECT_EQ(prompts.Last(), "Invalid Line Score!");
}

// Each club's row of inning boxes keeps its own locks in the game the
// window holds, which its box score and its posting are made from: the
// visitors' line runs through the innings open on their row, however many
// the home club's row has open.
TEST_F(SeasonTabsTest, EachClubsLineScoreRunsThroughTheInningsOpenOnItsOwnRow) {
  ChooseSeason();
  struct Case {
    const char* what;
    std::vector<int> visitorOpened, homeOpened;  // extra-inning boxes clicked open
    std::vector<std::string> visitorLine;        // innings, runs, hits, errors
  };
  const Case cases[] = {
      {"the visitors bat once more",
       {9, 10},
       {9},
       {"3", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "4", "0", "0"}},
      {"the home club has a box more", {9}, {9, 10}, {"3", "0", "0", "0", "0", "0", "0", "0", "0", "1", "4", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The box score window of the case before has closed: the boxes take
    // the focus again once the main window is active. New keeps the extra
    // innings open: they are closed first.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Toolbar1ButtonClick(FrmScv1::kNew);
    for (int box = 9; box < 20; ++box)
      for (QLineEdit* row : {window->txtVINN[box], window->txtHINN[box]})
        if (!row->isReadOnly()) QTest::mouseClick(row, Qt::LeftButton);
    EnterLineScore("TIGERS", "YANKEES", "3", "2");
    for (int box : c.visitorOpened) QTest::mouseClick(window->txtVINN[box], Qt::LeftButton);
    for (int box : c.homeOpened) QTest::mouseClick(window->txtHINN[box], Qt::LeftButton);
    Type(window->txtVINN[c.visitorOpened.back()], "1");
    window->txtVLOB->setFocus();

    const BoardGameEntry entry = window->EntryFromWindow();
    for (size_t i = 0; i < 20; ++i) {
      EXPECT_EQ(entry.VisitorLocked[i], window->txtVINN[i]->isReadOnly()) << "visitors' box " << i;
      EXPECT_EQ(entry.HomeLocked[i], window->txtHINN[i]->isReadOnly()) << "home box " << i;
    }
    std::string shown;
    auto watch = tvr::testing_support::WhenModalShown<FrmScv2>([&](FrmScv2* box) {
      shown = BoxScorePageText(box->Page());
      box->Toolbar1ButtonClick(FrmScv2::kExit);
    });
    window->Toolbar1ButtonClick(FrmScv1::kBoxScore);
    ASSERT_TRUE(watch->opened) << prompts.Last();
    const size_t at = shown.find("\n TIGERS ");
    ASSERT_NE(at, std::string::npos) << shown;
    std::istringstream line(shown.substr(at + 8, shown.find('\n', at + 1) - at - 8));
    std::vector<std::string> visitorLine;
    for (std::string value; line >> value;) visitorLine.push_back(value);
    EXPECT_EQ(visitorLine, c.visitorLine) << shown;
  }
}

TEST_F(SeasonTabsTest, HitterEditorLoadsAndSavesWhatWasTyped) {
  // Before a season is chosen the update answers with the season message.
  QTest::mouseClick(window->CmdUpdateBatterStats1, Qt::LeftButton);
  EXPECT_EQ(prompts.Last(), "Please Select a Season");
  ChooseSeason();
  window->SSTab1->setCurrentIndex(1);
  EXPECT_TRUE(window->hitterSeasonBoxes[0]->hasFocus());
  ASSERT_EQ(window->ListTeamsHitterSeason->count(), 2);
  PickRow(window->ListTeamsHitterSeason, "YANKEES");
  ASSERT_EQ(window->lstRosterHitters->count(), 3);
  PickRow(window->lstRosterHitters, "DMATTNGL");
  EXPECT_EQ(window->LblCurrentBatter1->text(), "DMATTNGL");
  EXPECT_EQ(window->hitterSeasonBoxes[0]->text(), "110");
  EXPECT_EQ(window->hitterSeasonBoxes[2]->text(), "10");
  Type(window->hitterSeasonBoxes[1], "33");
  Screenshot(*window, "scorvex_hitter_editor");

  prompts.answers = {false};
  QTest::mouseClick(window->CmdUpdateBatterStats1, Qt::LeftButton);
  EXPECT_EQ(prompts.asked.back(), "Update Season stats?");
  EXPECT_EQ(season.Batting("YANKEES", "DMATTNGL").SeasonRunsScored, 0);
  prompts.answers = {true};
  QTest::mouseClick(window->CmdUpdateBatterStats1, Qt::LeftButton);
  BattingRecord b = season.Batting("YANKEES", "DMATTNGL");
  EXPECT_EQ(b.SeasonRunsScored, 33);
  EXPECT_EQ(b.GameAtBats, 2);  // the game part as it was

  // Hits below the extra-base hits: refused with the reason, nothing written.
  Type(window->hitterSeasonBoxes[2], "5");
  prompts.answers = {true};
  QTest::mouseClick(window->CmdUpdateBatterStats1, Qt::LeftButton);
  EXPECT_NE(prompts.Last().find("H (5) is fewer than 2B + 3B + HR (10)"), std::string::npos) << prompts.Last();
  EXPECT_EQ(season.Batting("YANKEES", "DMATTNGL"), b);

  // A roster that cannot be read: the editors' message, back to the game tab.
  fs::remove(PlayerFileName(season.Season(), "TIGERS", TeamFile::Roster));
  PickRow(window->ListTeamsHitterSeason, "TIGERS");
  EXPECT_EQ(prompts.Last().rfind("Please finish inputing game stats", 0), 0u) << prompts.Last();
  EXPECT_EQ(window->SSTab1->currentIndex(), 0);

  // "Select Season" chosen again: the clubs stay listed and still load, but nothing is saved.
  ChooseSelectSeasonAgain();
  window->SSTab1->setCurrentIndex(1);
  PickRow(window->ListTeamsHitterSeason, "YANKEES");
  PickRow(window->lstRosterHitters, "DMATTNGL");
  EXPECT_EQ(window->LblCurrentBatter1->text(), "DMATTNGL");
  prompts.asked.clear();
  QTest::mouseClick(window->CmdUpdateBatterStats1, Qt::LeftButton);
  EXPECT_EQ(prompts.Last(), "Please Select a Season");
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(SeasonTabsTest, PitcherEditorStoresTypedInningsInThirds) {
  ChooseSeason();
  window->SSTab1->setCurrentIndex(2);
  PickRow(window->lstPitcherTeams, "TIGERS");
  PickRow(window->lstPitcherRoster, "JMORRIS");
  EXPECT_EQ(window->LblCurrentPitcher1->text(), "JMORRIS");
  EXPECT_EQ(window->pitcherSeasonBoxes[0]->text(), "5.67");
  EXPECT_EQ(window->pitcherSeasonBoxes[9]->text(), "4");
  Type(window->pitcherSeasonBoxes[0], "45.2");
  Screenshot(*window, "scorvex_pitcher_editor");
  prompts.answers = {true};
  QTest::mouseClick(window->CmdUpdatePStats1, Qt::LeftButton);
  EXPECT_FLOAT_EQ(season.Pitching("TIGERS", "JMORRIS").SeasonInningsPitched, 45.33f);
  EXPECT_EQ(window->pitcherSeasonBoxes[0]->text(), "45.2");  // the boxes keep what was typed
}

TEST_F(SeasonTabsTest, TeamEditorWritesTheFourTotals) {
  ChooseSeason();
  window->SSTab1->setCurrentIndex(3);
  // Update with no club picked does nothing.
  QTest::mouseClick(window->cmdTeamStat, Qt::LeftButton);
  EXPECT_TRUE(prompts.asked.empty());
  PickRow(window->lstTeamStats, "YANKEES");
  EXPECT_EQ(window->txtTeamWins->text(), "2");
  EXPECT_EQ(window->txtLOB->text(), "20");
  // From the losses box the wins box is next.
  window->txtTeamLosses->setFocus();
  QTest::keyClick(window->txtTeamLosses, Qt::Key_Tab);
  QTest::qWait(20);
  EXPECT_TRUE(window->txtTeamWins->hasFocus());
  Type(window->txtTeamWins, "9");
  Screenshot(*window, "scorvex_team_editor");
  prompts.answers = {true};
  QTest::mouseClick(window->cmdTeamStat, Qt::LeftButton);
  EXPECT_EQ(prompts.asked.back(), "Update Team stats?");
  const TeamRecord t = season.Team("YANKEES");
  EXPECT_EQ(t.Wins, 9);
  EXPECT_EQ(t.GamesPlayed, 4);
  EXPECT_EQ(t.GameLeftOnBase, 6);

  fs::remove(PlayerFileName(season.Season(), "TIGERS", TeamFile::Team));
  PickRow(window->lstTeamStats, "TIGERS");
  EXPECT_EQ(prompts.Last().rfind("Please finish inputing game stats", 0), 0u) << prompts.Last();
  EXPECT_EQ(window->SSTab1->currentIndex(), 0);

  // "Select Season" chosen again: the clubs stay listed and still load, but nothing is saved.
  ChooseSelectSeasonAgain();
  window->SSTab1->setCurrentIndex(3);
  PickRow(window->lstTeamStats, "YANKEES");
  EXPECT_EQ(window->txtTeamWins->text(), "9");
  prompts.asked.clear();
  QTest::mouseClick(window->cmdTeamStat, Qt::LeftButton);
  EXPECT_EQ(prompts.Last(), "Please Select a Season");
  EXPECT_TRUE(prompts.asked.empty());
}

}  // namespace
}  // namespace tvr::board
