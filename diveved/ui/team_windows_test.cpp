#include "diveved/ui/team_windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/painted_texts_test_support.h"
#include "common/ui/please_wait_window.h"
#include "common/ui/printed_pdf_test_support.h"
#include "common/ui/window_look_test_support.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/play_modes.h"
#include "diveved/teams/player_ratings.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

void Screenshot(QWidget& window, const char* name) { testing_support::LookAt(window, name); }

class TeamWindows : public DivevedSeason {
 protected:
  void SetUp() override {
    DivevedSeason::SetUp();
    testing_support::EnsureQtApplication();
    view_.pauseMs = 0;
    d_ = std::make_unique<Diveved>(root_, view_, launcher_);
    EXPECT_TRUE(ChooseSeason(*d_, "1995 AL"));
    ui_ = std::make_unique<DivevedUi>(*d_, view_);
    ui_->tell = [this](QWidget*, QMessageBox::Icon icon, const std::string& title, const std::string& text) {
      told_.push_back(title + ": " + text);
      icons_.push_back(icon);
    };
  }
  static void Pick(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchStartsWith);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found.front());
  }
  QtDivevedView view_;
  std::unique_ptr<DivevedUi> ui_;
  std::vector<std::string> told_;
  std::vector<QMessageBox::Icon> icons_;
};

TEST_F(TeamWindows, RatingEditedInTheWindowIsTheRecordWritten) {
  PlayerRatingsWindow window(*ui_, nullptr);
  Pick(window.Rosters, "YANKEES");
  EXPECT_EQ(window.MRT->text(), "YANKEES BATTERS");
  ASSERT_GT(window.TEAMLIST3->count(), 0);
  window.TEAMLIST3->setCurrentRow(0);
  const std::string code = window.TEAMLIST3->item(0)->text().trimmed().toStdString();
  window.boxes["SRANKING"]->setText("7");
  window.boxes["PSMRF"]->setText("2");
  window.boxes["PSMLF"]->setText("5");
  window.PITCHER2->setChecked(true);
  window.SaveRatings->click();
  Screenshot(window, "diveved_player_ratings");
  const fs::path roster = PlayerFileName(d_->SeasonFolderPath(), "YANKEES", TeamFile::Roster);
  const RosterRecord saved = *FindRatedPlayer(roster, code, true);
  EXPECT_EQ(saved.SRANKING, 7);
  EXPECT_EQ(saved.SetupFatigue, 5);
  window.TEAMLIST3->setCurrentRow(-1);
  window.TEAMLIST3->setCurrentRow(0);
  EXPECT_EQ(window.boxes["PSMRF"]->text(), " 5");  // both boxes of the shared value
}

TEST_F(TeamWindows, RatingsAreSavedForTheSelectedPlayerOfTheChosenKindOnly) {
  PlayerRatingsWindow window(*ui_, nullptr);
  Pick(window.Rosters, "YANKEES");
  const fs::path roster = PlayerFileName(d_->SeasonFolderPath(), "YANKEES", TeamFile::Roster);
  const std::string before = ReadWholeFile(roster);
  ASSERT_GT(window.TEAMLIST2->count(), 0);
  ASSERT_GT(window.TEAMLIST3->count(), 0);
  // Nobody selected: nothing is saved.
  window.TEAMLIST2->setCurrentRow(-1);
  window.TEAMLIST3->setCurrentRow(-1);
  window.PITCHER2->setChecked(true);
  window.SaveRatings->click();
  window.BATTER2->setChecked(true);
  window.SaveRatings->click();
  EXPECT_EQ(ReadWholeFile(roster), before);

  // A pitcher shown last, the batter kind chosen: the selected batter gets the batter boxes.
  window.TEAMLIST2->setCurrentRow(0);
  window.TEAMLIST3->setCurrentRow(0);
  const std::string batter = window.TEAMLIST2->item(0)->text().trimmed().toStdString();
  const std::string pitcher = window.TEAMLIST3->item(0)->text().trimmed().toStdString();
  const RosterRecord pitcherBefore = *FindRatedPlayer(roster, pitcher, true);
  window.boxes["BRRN"]->setText("6");
  window.boxes["SRANKING"]->setText("8");
  window.SaveRatings->click();
  EXPECT_EQ(FindRatedPlayer(roster, batter, false)->BRRN, 6);
  EXPECT_EQ(FindRatedPlayer(roster, pitcher, true)->SRANKING, pitcherBefore.SRANKING);

  // A roster without batter records lists nobody, its pitchers neither.
  Roster armsOnly = ReadRoster(roster);
  armsOnly.Hitters.clear();
  WriteRoster(roster, armsOnly);
  Pick(window.Rosters, "ORIOLES");
  Pick(window.Rosters, "YANKEES");
  EXPECT_EQ(window.TEAMLIST2->count(), 0);
  EXPECT_EQ(window.TEAMLIST3->count(), 0);
  WriteFileAtomically(roster, before);
}

// POS #1 typed as 10: refused with the box and the values it takes, the
// roster's bytes kept, and the player still loads into the window.
TEST_F(TeamWindows, APositionNoReaderTakesIsRefusedInTheWindow) {
  PlayerRatingsWindow window(*ui_, nullptr);
  Pick(window.Rosters, "YANKEES");
  const fs::path roster = PlayerFileName(d_->SeasonFolderPath(), "YANKEES", TeamFile::Roster);
  const std::string before = ReadWholeFile(roster);
  window.TEAMLIST2->setCurrentRow(0);
  const std::string batter = window.TEAMLIST2->item(0)->text().trimmed().toStdString();
  const QString shown = window.boxes["POS1"]->text();
  window.BATTER2->setChecked(true);
  window.boxes["POS1"]->setText("10");
  window.SaveRatings->click();
  EXPECT_EQ(told_, std::vector<std::string>{"TVR Diveved: Input Error: Please Input New Settings (POS1 holds 10, "
                                            "expected 0 (none) or 1 to 9; nothing was saved)"});
  EXPECT_EQ(ReadWholeFile(roster), before);
  EXPECT_NO_THROW(ReadRoster(roster));
  window.TEAMLIST2->setCurrentRow(-1);
  window.TEAMLIST2->setCurrentRow(0);
  EXPECT_EQ(window.boxes["POS1"]->text(), shown);
  EXPECT_TRUE(FindRatedPlayer(roster, batter, false));
}

// A code typed with a path separator is refused with a message and the
// club's roster stays as it was.
TEST_F(TeamWindows, RosterManagementRefusesACodeNoProgramCouldReadBack) {
  RosterManagementWindow window(*ui_, nullptr);
  Pick(window.Rosters, "TIGERS");
  const fs::path roster = PlayerFileName(d_->SeasonFolderPath(), "TIGERS", TeamFile::Roster);
  const std::string before = ReadWholeFile(roster);
  window.BATTER1->setChecked(true);
  window.PLAYERSN->setText("zz/new");
  window.DRBATTER->click();
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_NE(told_[0].find("path separator"), std::string::npos) << told_[0];
  EXPECT_EQ(ReadWholeFile(roster), before);
  EXPECT_EQ(window.PLAYERSN->text(), "zz/new");  // kept for mending
}

// A command of the roster or the ratings that needs a kind, a player or a
// club chosen says which when none is, or that the player is not on the
// roster; nothing is written.
TEST_F(TeamWindows, ARosterCommandWithNothingToWorkOnSaysWhy) {
  RosterManagementWindow roster(*ui_, nullptr);
  PlayerRatingsWindow ratings(*ui_, nullptr);
  const fs::path tigers = PlayerFileName(d_->SeasonFolderPath(), "TIGERS", TeamFile::Roster);
  const std::string before = ReadWholeFile(tigers);
  const struct {
    const char* command;
    std::function<void()> give;
    const char* said;
  } kCommands[] = {
      {"Delete Roster with no club", [&] { roster.DeleterRoster->click(); }, "DIVEVED: Please Select Team"},
      {"Draft with no kind",
       [&] {
         Pick(roster.Rosters, "TIGERS");
         roster.PLAYERSN->setText("zznewbat");
         roster.DRBATTER->click();
       },
       "DIVEVED: Please choose BATTER or PITCHER."},
      {"Draft with no code",
       [&] {
         roster.BATTER1->setChecked(true);
         roster.PLAYERSN->clear();
         roster.DRBATTER->click();
       },
       "DIVEVED: Please type or select a player."},
      {"Delete Player not on the roster",
       [&] {
         roster.PLAYERSN->setText("NOBODY");
         roster.DELPLAYER->click();
       },
       "DIVEVED: Player is not on the Roster!"},
      {"Make Trade with no player",
       [&] {
         roster.TEAMLIST1->setCurrentRow(-1);
         Pick(roster.teams, "ORIOLES");
         roster.TRADEPT->click();
       },
       "DIVEVED: Please type or select a player."},
      {"Save Ratings with no kind",
       [&] {
         Pick(ratings.Rosters, "TIGERS");
         ratings.SaveRatings->click();
       },
       "DIVEVED: Please choose BATTER or PITCHER."},
      {"Save Ratings with no player",
       [&] {
         ratings.BATTER2->setChecked(true);
         ratings.TEAMLIST2->setCurrentRow(-1);
         ratings.SaveRatings->click();
       },
       "DIVEVED: Please select a player."},
  };
  d_->state.CurrentTeam.clear();
  for (const auto& c : kCommands) {
    told_.clear();
    icons_.clear();
    c.give();
    EXPECT_EQ(told_, std::vector<std::string>{c.said}) << c.command;
    EXPECT_EQ(icons_, std::vector<QMessageBox::Icon>{QMessageBox::Warning}) << c.command;
  }
  EXPECT_EQ(ReadWholeFile(tigers), before);
}

TEST_F(TeamWindows, RosterManagementDraftsAndTrades) {
  RosterManagementWindow window(*ui_, nullptr);
  // All-star clubs are neither edited nor traded to.
  for (const QListWidget* list : {window.Rosters, window.teams})
    EXPECT_TRUE(list->findItems("Stars", Qt::MatchEndsWith).isEmpty());
  Pick(window.Rosters, "TIGERS");
  const int before = window.TEAMLIST1->count();
  window.TEAMLIST1->setCurrentRow(0);
  EXPECT_EQ(window.PLAYERSN->text(), window.TEAMLIST1->item(0)->text().trimmed());
  window.PLAYERSN->setText("zznewbat");
  window.DRBATTER->click();  // no kind chosen: nothing, and asked for
  EXPECT_EQ(window.TEAMLIST1->count(), before);
  window.PLAYERSN->setText(window.TEAMLIST1->item(0)->text());
  window.DELPLAYER->click();
  EXPECT_EQ(window.TEAMLIST1->count(), before);
  EXPECT_EQ(told_, std::vector<std::string>(2, "DIVEVED: Please choose BATTER or PITCHER."));
  told_.clear();
  icons_.clear();
  window.PLAYERSN->setText("zznewbat");
  window.BATTER1->setChecked(true);
  window.DRBATTER->click();
  EXPECT_EQ(window.TEAMLIST1->count(), before + 1);
  EXPECT_FALSE(window.Batters->findItems("ZZNEWBAT", Qt::MatchStartsWith).isEmpty());
  // Drafted twice: refused with the exclamation icon.
  window.PLAYERSN->setText("zznewbat");
  window.DRBATTER->click();
  EXPECT_EQ(window.TEAMLIST1->count(), before + 1);
  EXPECT_EQ(told_, std::vector<std::string>{"DIVEVED: Batter is already on the Roster!"});
  EXPECT_EQ(icons_, std::vector<QMessageBox::Icon>{QMessageBox::Warning});
  Pick(window.TEAMLIST1, "ZZNEWBAT");
  EXPECT_EQ(window.TRADEP->text(), "ZZNEWBAT");
  Pick(window.teams, "ORIOLES");
  window.TRADEPT->click();
  EXPECT_EQ(window.TEAMLIST1->count(), before);
  const Roster orioles = ReadRoster(PlayerFileName(d_->SeasonFolderPath(), "ORIOLES", TeamFile::Roster));
  bool traded = false;
  for (const RosterRecord& r : orioles.Hitters) traded |= TrimBlanks(r.BatterCode) == "ZZNEWBAT";
  EXPECT_TRUE(traded);
  Screenshot(window, "diveved_roster_management");
}

// The draft controls stand in their frame, Frame1: the kind of player, the
// name box under its caption ROSTERM, Draft, Delete Player and Delete
// Roster; the lists and the trade controls stand beside it on the window.
TEST_F(TeamWindows, RosterManagementDraftControlsStandInTheirFrame) {
  RosterManagementWindow window(*ui_, nullptr);
  EXPECT_EQ(window.Frame1->objectName(), "Frame1");
  EXPECT_EQ(window.ROSTERM->objectName(), "ROSTERM");
  EXPECT_EQ(window.ROSTERM->text(), "PLAYER'S NAME");
  const std::pair<QWidget*, QWidget*> placed[] = {
      {window.BATTER1, window.Frame1},
      {window.PITCHER1, window.Frame1},
      {window.ROSTERM, window.Frame1},
      {window.PLAYERSN, window.Frame1},
      {window.DRBATTER, window.Frame1},
      {window.DELPLAYER, window.Frame1},
      {window.DeleterRoster, window.Frame1},
      {window.Frame1, &window},
      {window.Rosters, &window},
      {window.TEAMLIST1, &window},
      {window.TRADEP, &window},
      {window.teams, &window},
      {window.TRADEPT, &window},
      {window.CmdStats, &window},
  };
  for (const auto& [control, holder] : placed) {
    SCOPED_TRACE(control->objectName().toStdString() + " " + control->metaObject()->className());
    EXPECT_EQ(control->parentWidget(), holder);
    // Whole within what holds it.
    EXPECT_TRUE(holder->rect().contains(control->geometry()));
  }
  Screenshot(window, "diveved_roster_management_frame");
}

// "Transfer Stats" tells how it ended in a plain box: a file missing from the
// season folder, then, with the files there, the finished transfer.
TEST_F(TeamWindows, StatsTransferIsToldInAPlainBox) {
  RosterManagementWindow window(*ui_, nullptr);
  Pick(window.Rosters, "TIGERS");
  window.CmdStats->click();
  const fs::path folder = d_->SeasonFolderPath();
  const Roster roster = ReadRoster(PlayerFileName(folder, "TIGERS", TeamFile::Roster));
  std::vector<fs::path> files{PlayerFileName(folder, "TIGERS", TeamFile::Team)};
  for (const RosterRecord& r : roster.Hitters)
    files.push_back(PlayerFileName(folder, "TIGERS", TrimBlanks(r.BatterCode), PlayerFile::Batting));
  for (const RosterRecord& r : roster.Pitchers)
    files.push_back(PlayerFileName(folder, "TIGERS", TrimBlanks(r.PitcherCode), PlayerFile::Pitching));
  for (const fs::path& file : files)
    fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
  window.CmdStats->click();
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_TRUE(told_[0].starts_with("DIVEVED: Stats not transferred")) << told_[0];
  EXPECT_EQ(told_[1], "DIVEVED: Finished TIGERS Stats Transfer");
  EXPECT_EQ(icons_, (std::vector<QMessageBox::Icon>{QMessageBox::NoIcon, QMessageBox::NoIcon}));
}

// A roster is deleted only on Yes: a close of the question (its title bar,
// Alt+F4) or Escape leaves it asking.
TEST_F(TeamWindows, DeletingARosterIsAnsweredOnlyByYesOrNo) {
  RosterManagementWindow window(*ui_, nullptr);
  Pick(window.Rosters, "TIGERS");
  const fs::path roster = PlayerFileName(d_->SeasonFolderPath(), "TIGERS", TeamFile::Roster);
  for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
    testing_support::MessageBoxSteps steps(
        {testing_support::CloseAsTheWindowManagerDoes, testing_support::Press(answer)});
    window.DeleterRoster->click();
    EXPECT_TRUE(steps.StayedUntilTheLast());
    EXPECT_EQ(fs::exists(roster), answer == QMessageBox::No);
  }
}

TEST_F(TeamWindows, AllStarDraftByDoubleClick) {
  AllStarDraftWindow window(*ui_, nullptr);
  EXPECT_TRUE(window.Rosters->findItems("All Stars", Qt::MatchEndsWith).isEmpty());
  Pick(window.Rosters, "RED SOX");
  ASSERT_GT(window.Pitchers->count(), 0);
  window.Pitchers->setCurrentRow(0);
  emit window.Pitchers->itemDoubleClicked(window.Pitchers->item(0));
  EXPECT_EQ(window.lblRosterSize->text(), "1");
  EXPECT_EQ(window.AllStarPitchers->count(), 1);
  Screenshot(window, "diveved_all_star_draft");
  window.AllStarPitchers->setCurrentRow(0);
  window.Command1->click();
  EXPECT_EQ(window.AllStarPitchers->count(), 0);
  EXPECT_EQ(window.lblRosterSize->text(), "1");  // the hitter record stays
  // Nothing selected: the lists are only shown again, and the window says
  // what a remove needs.
  told_.clear();
  window.AllStarHitters->setCurrentRow(-1);
  window.DRBATTER->click();
  EXPECT_EQ(window.AllStarHitters->count(), 1);
  window.Command1->click();
  EXPECT_EQ(told_, (std::vector<std::string>{"DIVEVED: Please select a hitter of the All Star Roster.",
                                             "DIVEVED: Please select a pitcher of the All Star Roster."}));
  // A club without hitter records leaves the lists of the club before.
  const QString shown = window.Pitchers->item(0)->text();
  const fs::path orioles = PlayerFileName(d_->SeasonFolderPath(), "ORIOLES", TeamFile::Roster);
  Roster armsOnly = ReadRoster(orioles);
  armsOnly.Hitters.clear();
  WriteRoster(orioles, armsOnly);
  Pick(window.Rosters, "ORIOLES");
  EXPECT_EQ(window.Pitchers->item(0)->text(), shown);
}

// The two remove buttons are picture buttons of no colour of their own: a
// picture before the caption, on the system's button colour, the caption
// whole beside it.
TEST_F(TeamWindows, AllStarDraftRemoveButtonsArePictureButtons) {
  AllStarDraftWindow window(*ui_, nullptr);
  const QColor buttonColour = QApplication::palette().color(QPalette::Button);
  for (const QPushButton* button : {window.DRBATTER, window.Command1}) {
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_FALSE(button->icon().pixmap(button->iconSize()).isNull());
    EXPECT_EQ(button->palette().color(QPalette::Button), buttonColour);
  }
  EXPECT_EQ(window.DRBATTER->text(), "Remove Hitter from Roster");
  EXPECT_EQ(window.Command1->text(), "Remove Pitcher from Roster");
  Screenshot(window, "diveved_all_star_draft_buttons");
}

TEST_F(TeamWindows, LineupsInsertSaveAndLoad) {
  LineupsWindow window(*ui_, nullptr);
  Pick(window.Rosters, "YANKEES");
  EXPECT_EQ(window.TEAM4->text(), "YANKEES BATTERS");
  window.Load();
  const QString first = window.LUR[0]->text();
  ASSERT_FALSE(first.isEmpty());
  // Every place of both lineups, the ninth batter's too, as the files hold them.
  for (const char* hand : {"L", "R"}) {
    const auto lines = ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", hand));
    const auto& names = std::string(hand) == "L" ? window.LUL : window.LUR;
    const auto& codes = std::string(hand) == "L" ? window.PLL : window.PRR;
    for (size_t k = 1; k <= 9; ++k) {
      SCOPED_TRACE(std::string("vs ") + hand + ", place " + std::to_string(k));
      ASSERT_FALSE(TrimBlanks(lines[k].Name).empty());
      EXPECT_EQ(TrimBlanks(names[k - 1]->text().toStdString()), TrimBlanks(lines[k].Name));
      EXPECT_EQ(codes[k - 1]->text().trimmed().toInt(), lines[k].Position == 0 ? 10 : lines[k].Position);
      // The lineup against righties is the one the state file keeps.
      if (std::string(hand) == "R") {
        EXPECT_EQ(d_->state.LineupFileNames[k], lines[k].Name);
        EXPECT_EQ(d_->state.LineupFilePositions[k], lines[k].Position);
      }
    }
  }
  // "VS R", slot 4, shortstop: the selected batter and "6".
  window.TEAMLIST4->setCurrentRow(2);
  window.LVSR->setChecked(true);
  window.BP->button(3)->setChecked(true);
  window.FP->button(3)->setChecked(true);
  window.Insert();
  EXPECT_EQ(window.LUR[3]->text(), window.TEAMLIST4->item(2)->text());
  EXPECT_EQ(window.PRR[3]->text(), "6");
  EXPECT_EQ(window.BP->checkedId(), -1);
  EXPECT_FALSE(window.LVSR->isChecked());
  // No side: nothing changes, and the choices are cleared.
  const QString ninthLeft = window.LUL[8]->text();
  window.BP->button(8)->setChecked(true);
  window.FP->button(0)->setChecked(true);
  window.Insert();
  EXPECT_EQ(window.LUL[8]->text(), ninthLeft);
  EXPECT_EQ(window.BP->checkedId(), -1);
  EXPECT_EQ(window.FP->checkedId(), -1);
  // "VS L", slot 9, no position: only the name box.
  const QString ninthPosition = window.PLL[8]->text();
  window.TEAMLIST4->setCurrentRow(1);
  window.LVSL->setChecked(true);
  window.BP->button(8)->setChecked(true);
  window.Insert();
  EXPECT_EQ(window.LUL[8]->text(), window.TEAMLIST4->item(1)->text());
  EXPECT_EQ(window.PLL[8]->text(), ninthPosition);
  EXPECT_FALSE(window.LVSL->isChecked());
  window.PLL[0]->setText("0");  // a designated hitter placed by Insert
  window.Save();
  Screenshot(window, "diveved_lineups");
  const auto right = ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "R"));
  EXPECT_EQ(TrimBlanks(right[4].Name), TrimBlanks(window.TEAMLIST4->item(2)->text().toStdString()));
  EXPECT_EQ(right[4].Position, 6);
  // Every place of both files, the ninth too, holds its box's name.
  const auto left = ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "L"));
  for (size_t k = 1; k <= 9; ++k) {
    EXPECT_EQ(TrimBlanks(left[k].Name), TrimBlanks(window.LUL[k - 1]->text().toStdString())) << "place " << k;
    EXPECT_EQ(TrimBlanks(right[k].Name), TrimBlanks(window.LUR[k - 1]->text().toStdString())) << "place " << k;
    EXPECT_EQ(d_->state.LineupFileNames[k], right[k].Name) << "place " << k;
  }
  EXPECT_EQ(ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "L"))[1].Position, 0);
  window.Load();
  EXPECT_EQ(window.PLL[0]->text(), "10");
  EXPECT_EQ(window.PRR[3]->text(), " 6");
  // Saved again as loaded: the designated hitter is 10 now; an empty
  // position box is written as 0.
  window.PRR[5]->clear();
  window.Save();
  EXPECT_EQ(ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "L"))[1].Position, 10);
  EXPECT_EQ(ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "R"))[6].Position, 0);
  EXPECT_EQ(ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "R"))[4].Position, 6);

  // Empty boxes never wipe a club's lineups out.
  for (QLineEdit* box : window.LUL) box->clear();
  window.Save();
  ASSERT_FALSE(told_.empty());
  EXPECT_NE(told_.back().find("lineups are kept"), std::string::npos) << told_.back();
  EXPECT_FALSE(TrimBlanks(ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "L"))[1].Name).empty());
}

// A line the lineup reader would refuse is refused in the window, naming
// the place and what it takes; neither file is written.
TEST_F(TeamWindows, LineupsRefuseALineNoReaderTakes) {
  LineupsWindow window(*ui_, nullptr);
  Pick(window.Rosters, "YANKEES");
  window.Load();
  const fs::path left = LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "L");
  const fs::path right = LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "R");
  const std::string leftBefore = ReadWholeFile(left), rightBefore = ReadWholeFile(right);
  struct Case {
    QLineEdit* box;
    const char* text;
    const char* refusal;
  } cases[] = {
      {window.PRR[2], "1",
       "Place 3 of the lineup vs righties holds the position 1, expected 2 to 9, or 0 or 10 "
       "for the designated hitter"},
      {window.PLL[8], "11",
       "Place 9 of the lineup vs lefties holds the position 11, expected 2 to 9, or 0 or 10 "
       "for the designated hitter"},
      {window.LUR[0], "ABCDEFGHIJKLMNOPQRSTU",
       "Place 1 of the lineup vs righties holds a player name of 21 "
       "characters (\"ABCDEFGHIJKLMNOPQRSTU\"), expected at most 20"},
      {window.LUL[4], "A\"B", "Place 5 of the lineup vs lefties holds a player name with a double quote: \"A\"B\""},
  };
  for (const Case& c : cases) {
    const QString kept = c.box->text();
    c.box->setText(c.text);
    told_.clear();
    window.Save();
    EXPECT_EQ(told_, std::vector<std::string>{"TVR Diveved: Input Error: Please Input New Settings (" +
                                              std::string(c.refusal) + "; nothing was saved)"});
    EXPECT_EQ(ReadWholeFile(left), leftBefore) << c.text;
    EXPECT_EQ(ReadWholeFile(right), rightBefore) << c.text;
    c.box->setText(kept);
  }
  told_.clear();
  window.Save();  // as loaded: saved, and read back
  EXPECT_TRUE(told_.empty());
  EXPECT_NO_THROW(ReadLineupFile(left));
  EXPECT_NO_THROW(ReadLineupFile(right));
}

TEST_F(TeamWindows, LineupsOfAClubWithoutFilesAndOfTheAllStars) {
  LineupsWindow window(*ui_, nullptr);
  Pick(window.Rosters, "YANKEES");
  window.Load();
  QStringList shown;
  for (const auto* boxes : {&window.LUL, &window.PLL, &window.LUR, &window.PRR})
    for (const QLineEdit* box : *boxes) shown << box->text();
  // The all-star clubs are listed here; their files have the stem "AL All ".
  Pick(window.Rosters, "AL All Stars");
  EXPECT_EQ(d_->state.CurrentTeam, "AL All Stars");
  EXPECT_EQ(LineupFilePath(d_->SeasonFolderPath(), "AL All Stars", "L").filename(), "LAL All ");
  for (const fs::path& file : {LineupFilePath(d_->SeasonFolderPath(), "AL All Stars", "L"),
                               LineupFilePath(d_->SeasonFolderPath(), "AL All Stars", "R")})
    fs::remove(file);
  told_.clear();
  window.Load();
  EXPECT_EQ(told_, std::vector<std::string>{"DIVEVED: No Lineups Exist For Team"});
  EXPECT_EQ(icons_.back(), QMessageBox::Warning);
  QStringList after;
  for (const auto* boxes : {&window.LUL, &window.PLL, &window.LUR, &window.PRR})
    for (const QLineEdit* box : *boxes) after << box->text();
  EXPECT_EQ(after, shown);
}

// Load and Save before any club is picked (DIVEVED's start leaves none)
// say why they do nothing: no club has files to load, or to write.
TEST_F(TeamWindows, LineupsBeforeAClubIsPickedSayWhy) {
  d_->state.CurrentTeam.clear();
  LineupsWindow window(*ui_, nullptr);
  window.LUL[0]->setText("DMATTNGL");
  const struct {
    const char* command;
    QPushButton* LineupsWindow::*button;
    const char* said;
  } kCommands[] = {{"Load Existing Lineups", &LineupsWindow::llineups, "DIVEVED: No Lineups Exist For Team"},
                   {"Save Lineups", &LineupsWindow::slineups, "DIVEVED: Please Select Team"}};
  for (const auto& c : kCommands) {
    told_.clear();
    icons_.clear();
    (window.*c.button)->click();
    EXPECT_EQ(told_, std::vector<std::string>{c.said}) << c.command;
    EXPECT_EQ(icons_, std::vector<QMessageBox::Icon>{QMessageBox::Warning}) << c.command;
  }
  EXPECT_EQ(window.LUL[0]->text(), "DMATTNGL");
}

TEST_F(TeamWindows, ManualRostersActivateEveryPlayerAndFlagsAreSetOneByOne) {
  const fs::path folder = d_->SeasonFolderPath();
  const fs::path tigers = PlayerFileName(folder, "TIGERS", TeamFile::Roster);
  Roster roster = ReadRoster(tigers);
  roster.Pitchers[2].ActiveRosterFlag = 0;
  roster.Hitters.back().ActiveRosterFlag = 0;  // a pitcher's batter record
  roster.Hitters.back().BatterStatus = 1;
  roster.Pitchers[2].PitcherStatus = 0;
  WriteRoster(tigers, roster);
  // The all-star clubs are left alone.
  const fs::path allStars = PlayerFileName(folder, "AL All Stars", TeamFile::Roster);
  fs::create_directories(allStars.parent_path());
  Roster stars;
  stars.Hitters.push_back(roster.Hitters.front());
  stars.Hitters.front().ActiveRosterFlag = 0;
  WriteRoster(allStars, stars);

  RosterSettingsWindow window(*ui_, nullptr);
  window.show();
  EXPECT_TRUE(window.OptRostersAutomatic->isChecked());
  EXPECT_FALSE(window.SSTab1->isTabEnabled(1));
  // The wait shown while the players are activated reads whole: a bold line
  // over a bar that counts the league's clubs from 1.
  const int clubs = static_cast<int>(FillSelectTeamList(*d_).size());
  bool waitSeen = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* shown : QApplication::topLevelWidgets())
      if (auto* wait = qobject_cast<FrmSta11*>(shown); wait != nullptr && wait->isVisible()) {
        EXPECT_EQ(wait->windowTitle(), "Please Wait...");
        EXPECT_EQ(wait->lblMessage->text(), "Activating All Players");
        EXPECT_TRUE(wait->lblMessage->font().bold());
        EXPECT_EQ(wait->ProgressBar1->minimum(), 1);
        EXPECT_EQ(wait->ProgressBar1->maximum(), clubs);
        EXPECT_GE(wait->ProgressBar1->value(), 1);
        // Nothing else takes input meanwhile: the Roster Management window
        // closed while its players are activated went with the wait in it.
        EXPECT_EQ(QApplication::activeModalWidget(), wait);
        testing_support::LookAt(*wait, "diveved_please_wait");
        waitSeen = true;
      }
  });
  window.OptRostersManual->click();
  EXPECT_TRUE(waitSeen);
  EXPECT_TRUE(d_->state.ManualRosterFlags[1]);
  EXPECT_EQ(ReadRoster(tigers).Pitchers[2].ActiveRosterFlag, 1);
  EXPECT_EQ(ReadRoster(tigers).Hitters.back().ActiveRosterFlag, 1);
  EXPECT_EQ(ReadRoster(tigers).Hitters.back().BatterStatus, 1);  // statuses stay
  EXPECT_EQ(ReadRoster(tigers).Pitchers[2].PitcherStatus, 0);
  EXPECT_EQ(ReadRoster(allStars).Hitters.front().ActiveRosterFlag, 0);
  GameState saved;
  HandOverExtras extras;
  LoadDivevedState(saved, extras, root_);
  EXPECT_TRUE(saved.ManualRosterFlags[1]);

  d_->state.CurrentTeam = "TIGERS";
  window.ShowClub();
  EXPECT_TRUE(window.SSTab1->isTabEnabled(2));
  EXPECT_EQ(window.ListPitchers->count(), static_cast<int>(roster.Pitchers.size()));
  // The batter records of the pitchers are not listed as hitters.
  EXPECT_EQ(window.ListHitters->count(), static_cast<int>(roster.Hitters.size() - roster.Pitchers.size()));
  window.ListPitchers->setCurrentRow(2);
  window.OptPitcherOff->click();
  const int hitterCount = static_cast<int>(roster.Hitters.size());
  EXPECT_EQ(ReadRosterRecord(tigers, hitterCount + 3).ActiveRosterFlag, 0);
  // Manual again, or the window shown again: nobody is activated again.
  const std::string written = ReadWholeFile(tigers);
  window.OptRostersManual->click();
  window.hide();
  window.show();
  EXPECT_TRUE(window.OptRostersManual->isChecked());
  EXPECT_EQ(ReadWholeFile(tigers), written);
  // A flag neither 0 nor 1 leaves the options as they were.
  RosterRecord odd = ReadRosterRecord(tigers, 2);
  odd.ActiveRosterFlag = 2;
  WriteRosterRecord(tigers, 2, odd);
  window.ListHitters->setCurrentRow(0);
  window.OptHitterOff->click();
  window.ListHitters->setCurrentRow(1);
  EXPECT_TRUE(window.OptHitterOff->isChecked());
  EXPECT_EQ(ReadRosterRecord(tigers, 2).ActiveRosterFlag, 2);
  window.OptHitterOn->click();
  Screenshot(window, "diveved_roster_settings");
  window.OptRostersAutomatic->click();
  EXPECT_FALSE(d_->state.ManualRosterFlags[1]);
  EXPECT_EQ(ReadRoster(tigers).Pitchers[2].ActiveRosterFlag, 0);  // no roster file changes
}

// Each time Roster Management becomes active it selects the season's roster
// mode again, and the choice runs: automatic rosters are saved at once with
// the state DIVEVED holds; manual rosters stand and nothing is written.
TEST_F(TeamWindows, RosterManagementSelectsTheModeAgainWheneverItIsActivated) {
  const auto savedTeam = [this] {
    GameState saved;
    HandOverExtras extras;
    LoadDivevedState(saved, extras, root_);
    return saved.CurrentTeam;
  };
  RosterSettingsWindow window(*ui_, nullptr);
  d_->state.CurrentTeam = "TIGERS";
  window.Activated();
  EXPECT_TRUE(window.OptRostersAutomatic->isChecked());
  EXPECT_EQ(savedTeam(), "TIGERS");

  // The mode set meanwhile (another Roster Management window) is shown.
  d_->state.ManualRosterFlags[1] = true;
  d_->state.CurrentTeam = "YANKEES";
  window.Activated();
  EXPECT_TRUE(window.OptRostersManual->isChecked());
  EXPECT_EQ(savedTeam(), "TIGERS");
}

// The printed eligibility list, on a device of a printer's resolution: each
// text at its print column (column n starts n - 1 character cells from the
// left edge) and on its line from its block's twips down, in the font the
// printer has; the heads underlined, and only they.
TEST(EligibilityListPrint, EachTextStandsAtItsColumnAndTwipsInThePrintersFont) {
  testing_support::EnsureQtApplication();
  Roster roster;
  for (const auto& [code, flag] : {std::pair{"DEJONES", 1}, {"BOSMITH", 0}, {"CYYOUNG", 1}}) {
    RosterRecord hitter;
    hitter.BatterCode = code;
    hitter.ActiveRosterFlag = flag;
    roster.Hitters.push_back(hitter);
  }
  RosterRecord pitcher = roster.Hitters.back();  // the pitcher's batter record is not listed as a hitter
  pitcher.PitcherCode = "CYYOUNG";
  roster.Pitchers.push_back(pitcher);

  constexpr int kDotsPerInch = 1200;
  testing_support::PaintedTexts device(kDotsPerInch);
  QPainter painter(&device);
  const QFont printers = painter.font();
  PaintEligibilityList(painter, EligibilityListPage("ANGELS", roster));
  painter.end();

  struct Case {
    const char* text;
    int column;
    int top;   // twips
    int line;  // of its block
    bool underlined;
  };
  const Case cases[] = {
      {"**** ANGELS Eligibility List ****", 46, 50, 0, false},
      {"Hitters", 2, 300, 0, true},
      {"Available", 32, 300, 0, true},
      {"Not Available", 45, 300, 0, true},
      {"Pitchers", 62, 300, 0, true},
      {"Available", 92, 300, 0, true},
      {"Not Available", 105, 300, 0, true},
      {"DEJONES", 2, 500, 0, false},
      {"X", 37, 500, 0, false},
      {"BOSMITH", 2, 500, 1, false},
      {"X", 51, 500, 1, false},
      {"CYYOUNG", 62, 500, 0, false},
      {"X", 97, 500, 0, false},
  };
  const auto& texts = device.Texts();
  ASSERT_EQ(texts.size(), std::size(cases));
  for (size_t i = 0; i < texts.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.text);
    EXPECT_EQ(texts[i].text.trimmed().toStdString(), c.text);
    EXPECT_EQ(texts[i].font.family(), printers.family());
    EXPECT_EQ(texts[i].font.pointSizeF(), printers.pointSizeF());
    EXPECT_EQ(texts[i].font.underline(), c.underlined);
    const QFontMetricsF metrics(texts[i].font, &device);
    EXPECT_NEAR(texts[i].at.x() / metrics.averageCharWidth(), c.column - 1, 1e-6);
    const double top = c.top * kDotsPerInch / 1440.0 + c.line * metrics.lineSpacing();
    EXPECT_NEAR(texts[i].at.y(), top + metrics.ascent(), 1e-6);
  }
}

// A text whose column lies left of where its line has got to goes on the
// next line, at its column.
TEST(EligibilityListPrint, AColumnPassedGoesOnTheNextLine) {
  testing_support::EnsureQtApplication();
  testing_support::PaintedTexts device(600);
  QPainter painter(&device);
  PaintEligibilityList(painter, {PrintedLines{.top = 1440, .lines = {{{2, "BARRYBONDS"}, {4, "X"}}, {{2, "NEXT"}}}}});
  const QFontMetricsF metrics(painter.font(), &device);
  painter.end();
  const auto& texts = device.Texts();
  ASSERT_EQ(texts.size(), 3u);
  const double first = 600 + metrics.ascent();
  EXPECT_NEAR(texts[0].at.y(), first, 1e-6);
  EXPECT_NEAR(texts[1].at.y(), first + metrics.lineSpacing(), 1e-6);
  EXPECT_NEAR(texts[1].at.x() / metrics.averageCharWidth(), 3, 1e-6);
  EXPECT_NEAR(texts[2].at.y(), first + 2 * metrics.lineSpacing(), 1e-6);
}

// "Print Team Eligible List" asks for the printer: Cancel prints nothing;
// a printer chosen gets the club's list in its own face.
TEST_F(TeamWindows, TheEligibilityListPrintsInThePrintersOwnFace) {
  RosterSettingsWindow window(*ui_, nullptr);
  d_->state.CurrentTeam = "TIGERS";
  window.ShowClub();
  ASSERT_TRUE(window.CmdPrint->isEnabled());
  const fs::path pdf = root_ / "eligibility.pdf";
  std::vector<QString> errors;
  window.ShowError = [&errors](const QString& text, const QString&) { errors.push_back(text); };
  for (const bool chosen : {false, true}) {
    window.AskPrinter = [&pdf, chosen](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      return chosen;
    };
    window.CmdPrint->click();
    EXPECT_EQ(fs::exists(pdf), chosen);
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(told_.empty()) << told_.front();
  const std::string printed = ReadWholeFile(pdf);
  fs::remove(pdf);
  testing_support::ExpectOnlyThePrintersOwnFace(printed);
}

TEST_F(TeamWindows, ActualLineupsBoxesStandForTheirSeasons) {
  d_->state.ActualLineupFlags[5] = true;
  ActualLineupsWindow window(*ui_, nullptr);
  EXPECT_TRUE(window.chb_actuallineups[4]->isChecked());  // 1971 AL, shown but fixed
  EXPECT_FALSE(window.chb_actuallineups[4]->isEnabled());
  window.chb_actuallineups[2]->setChecked(true);  // "1969 AL"
  EXPECT_TRUE(d_->state.ActualLineupFlags[12]);
  EXPECT_FALSE(d_->state.ActualLineupFlags[11]);
  window.chb_actuallineups[16]->setChecked(true);  // "1962 NL"
  EXPECT_TRUE(d_->state.ActualLineupFlags[19]);
  // The leagues of a season are apart, and 1997 has no box.
  window.chb_actuallineups[6]->setChecked(true);  // "1995 AL"
  EXPECT_TRUE(d_->state.ActualLineupFlags[1]);
  EXPECT_FALSE(d_->state.ActualLineupFlags[2]);
  d_->state.ActualLineupFlags[17] = true;
  for (QCheckBox* box : window.chb_actuallineups) box->setChecked(!box->isChecked());
  EXPECT_TRUE(d_->state.ActualLineupFlags[17]);
  EXPECT_FALSE(d_->state.ActualLineupFlags[18]);
  Screenshot(window, "diveved_actual_lineups");
}

}  // namespace
}  // namespace tvr
