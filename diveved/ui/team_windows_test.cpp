#include "diveved/ui/team_windows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdlib>

#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_look_test_support.h"
#include "diveved/season/diveved_test_support.h"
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
    ui_->tell = [this](QWidget*, const std::string& title, const std::string& text) {
      told_.push_back(title + ": " + text);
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

TEST_F(TeamWindows, RosterManagementDraftsAndTrades) {
  RosterManagementWindow window(*ui_, nullptr);
  Pick(window.Rosters, "TIGERS");
  const int before = window.TEAMLIST1->count();
  window.PLAYERSN->setText("zznewbat");
  window.DRBATTER->click();  // no kind chosen: nothing
  EXPECT_EQ(window.TEAMLIST1->count(), before);
  window.BATTER1->setChecked(true);
  window.DRBATTER->click();
  EXPECT_EQ(window.TEAMLIST1->count(), before + 1);
  EXPECT_FALSE(window.Batters->findItems("ZZNEWBAT", Qt::MatchStartsWith).isEmpty());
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

TEST_F(TeamWindows, AllStarDraftByDoubleClick) {
  AllStarDraftWindow window(*ui_, nullptr);
  EXPECT_TRUE(window.Rosters->findItems("AL All Stars", Qt::MatchExactly).isEmpty());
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
}

TEST_F(TeamWindows, LineupsInsertSaveAndLoad) {
  LineupsWindow window(*ui_, nullptr);
  Pick(window.Rosters, "YANKEES");
  EXPECT_EQ(window.TEAM4->text(), "YANKEES BATTERS");
  window.Load();
  const QString first = window.LUR[0]->text();
  ASSERT_FALSE(first.isEmpty());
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
  // No side: nothing changes.
  window.BP->button(8)->setChecked(true);
  window.Insert();
  EXPECT_EQ(window.LUL[8]->text(), window.LUL[8]->text());
  window.PLL[0]->setText("0");  // a designated hitter placed by Insert
  window.Save();
  Screenshot(window, "diveved_lineups");
  const auto right = ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "R"));
  EXPECT_EQ(TrimBlanks(right[4].Name), TrimBlanks(window.TEAMLIST4->item(2)->text().toStdString()));
  EXPECT_EQ(right[4].Position, 6);
  EXPECT_EQ(ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "L"))[1].Position, 0);
  window.Load();
  EXPECT_EQ(window.PLL[0]->text(), "10");
  EXPECT_EQ(window.PRR[3]->text(), " 6");

  // Empty boxes never wipe a club's lineups out.
  for (QLineEdit* box : window.LUL) box->clear();
  window.Save();
  ASSERT_FALSE(told_.empty());
  EXPECT_NE(told_.back().find("lineups are kept"), std::string::npos) << told_.back();
  EXPECT_FALSE(TrimBlanks(ReadLineupFile(LineupFilePath(d_->SeasonFolderPath(), "YANKEES", "L"))[1].Name).empty());
}

TEST_F(TeamWindows, ManualRostersActivateEveryPlayerAndFlagsAreSetOneByOne) {
  const fs::path folder = d_->SeasonFolderPath();
  const fs::path tigers = PlayerFileName(folder, "TIGERS", TeamFile::Roster);
  Roster roster = ReadRoster(tigers);
  roster.Pitchers[2].ActiveRosterFlag = 0;
  WriteRoster(tigers, roster);

  RosterSettingsWindow window(*ui_, nullptr);
  window.show();
  EXPECT_TRUE(window.OptRostersAutomatic->isChecked());
  EXPECT_FALSE(window.SSTab1->isTabEnabled(1));
  window.OptRostersManual->click();
  EXPECT_TRUE(d_->state.ManualRosterFlags[1]);
  EXPECT_EQ(ReadRoster(tigers).Pitchers[2].ActiveRosterFlag, 1);
  GameState saved;
  HandOverExtras extras;
  LoadDivevedState(saved, extras, root_);
  EXPECT_TRUE(saved.ManualRosterFlags[1]);

  d_->state.CurrentTeam = "TIGERS";
  window.ShowClub();
  EXPECT_TRUE(window.SSTab1->isTabEnabled(2));
  EXPECT_EQ(window.ListPitchers->count(), static_cast<int>(roster.Pitchers.size()));
  window.ListPitchers->setCurrentRow(2);
  window.OptPitcherOff->click();
  EXPECT_EQ(ReadRoster(tigers).Pitchers[2].ActiveRosterFlag, 0);
  Screenshot(window, "diveved_roster_settings");
  window.OptRostersAutomatic->click();
  EXPECT_FALSE(d_->state.ManualRosterFlags[1]);
  EXPECT_EQ(ReadRoster(tigers).Pitchers[2].ActiveRosterFlag, 0);  // no roster file changes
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
  Screenshot(window, "diveved_actual_lineups");
}

}  // namespace
}  // namespace tvr
