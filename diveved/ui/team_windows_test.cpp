#include "diveved/ui/team_windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

#include "common/player_files.h"
#include "common/ui/dialog_test_support.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/teams/player_ratings.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

void Screenshot(QWidget& window, const char* name) {
  if (const char* folder = std::getenv("TVR_SCREENSHOT_DIR"))
    window.grab().save(QString::fromStdString((fs::path(folder) / (std::string(name) + ".png")).string()));
}

class TeamWindows : public DivevedSeason {
 protected:
  void SetUp() override {
    DivevedSeason::SetUp();
    testing_support::EnsureQtApplication();
    view_.pauseMs = 0;
    d_ = std::make_unique<Diveved>(root_, view_, launcher_);
    EXPECT_TRUE(ChooseSeason(*d_, "1995 AL"));
    ui_ = std::make_unique<DivevedUi>(*d_, view_);
  }
  static void Pick(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchStartsWith);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found.front());
  }
  QtDivevedView view_;
  std::unique_ptr<DivevedUi> ui_;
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

}  // namespace
}  // namespace tvr
