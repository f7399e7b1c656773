// Where DIVEVED's windows open, on a screen of the designs' size: the main
// window, the splash and every window their designs put "centred on the
// screen" in the middle of the screen; those that open over the re-cap (the
// stored box score and its notes) there too, wherever the person moved the
// re-cap.

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "common/ui/backdrop_window.h"
#include "common/ui/design_screen_test_support.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_place_test_support.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/other_games.h"
#include "diveved/ui/diveved_windows.h"
#include "diveved/ui/recap_windows.h"
#include "diveved/ui/team_windows.h"

namespace tvr {
namespace {

using testing_support::CentredOnTheScreen;

class DivevedWindowPlaces : public DivevedSeason {
 public:
  void SetUp() override {
    DivevedSeason::SetUp();
    testing_support::EnsureQtApplication();
    view_.pauseMs = 0;
    Start(1);
    ui_ = std::make_unique<DivevedUi>(*d_, view_);
    ui_->tell = [](QWidget*, QMessageBox::Icon, const std::string&, const std::string&) {};
    ui_->endProgram = [] {};
  }

  QtDivevedView view_;
  std::unique_ptr<DivevedUi> ui_;
};

TEST_F(DivevedWindowPlaces, EveryWindowDesignedForTheMiddleOfTheScreenOpensThere) {
  if (!testing_support::RunsOnTheDesignScreen()) return;
  DivevedUi& ui = *ui_;
  SplashWindow splash;
  splash.show();
  EXPECT_TRUE(CentredOnTheScreen(splash));
  TVRFrame backdrop;
  DivevedMainWindow main(ui, &backdrop);
  main.show();
  EXPECT_TRUE(CentredOnTheScreen(main));

  // Over the main window, which stays where it opened; Set Game# over the
  // schedule, Auto Play over Play Game, each of those in its place.
  ScheduleWindow schedule(ui, &main);
  schedule.show();
  PlayGameWindow play(ui, &main);
  play.show();
  const struct {
    const char* id;
    std::function<std::unique_ptr<QWidget>()> make;
  } kWindows[] = {
      {"frmPre2",
       [&] {
         BeginOtherGame(ui.dv, false);
         return std::make_unique<PickTeamsWindow>(ui, false, &main);
       }},
      {"frmPre3", [&] { return std::make_unique<RosterManagementWindow>(ui, &main); }},
      {"frmPre4", [&] { return std::make_unique<PlayerRatingsWindow>(ui, &main); }},
      {"frmPre5", [&] { return std::make_unique<LineupsWindow>(ui, &main); }},
      {"frmPre6", [&] { return std::make_unique<ScheduleWindow>(ui, &main); }},
      {"frmPre7", [&] { return std::make_unique<SetGameWindow>(ui, schedule); }},
      {"frmPre8", [&] { return std::make_unique<PlayGameWindow>(ui, &main); }},
      {"frmPre9", [&] { return std::make_unique<GameConditionsWindow>(ui, &main); }},
      {"frmPre12", [&] { return std::make_unique<FrmPre12>(ui.dv.DatabaseFile(), 7, &main); }},
      {"frmPre13", [&] { return std::make_unique<RosterSettingsWindow>(ui, &main); }},
      {"frmPre15", [&] { return std::make_unique<AllStarDraftWindow>(ui, &main); }},
      {"frmPre16", [&] { return std::make_unique<ActualLineupsWindow>(ui, &main); }},
      {"frmPre17", [&] { return std::make_unique<SeasonGridWindow>(ui, &main); }},
      {"frmPre18", [&] { return std::make_unique<AutoPlayWindow>(ui, &play); }},
  };
  for (const auto& w : kWindows) {
    const std::unique_ptr<QWidget> window = w.make();
    window->show();
    EXPECT_TRUE(CentredOnTheScreen(*window)) << w.id;
  }
  ::testing::AssertionResult selectTeam = ::testing::AssertionFailure() << "frmPre10 did not open";
  const auto watch = testing_support::WhenModalShown<QDialog>([&](QDialog* window) {
    selectTeam = CentredOnTheScreen(*window);
    window->reject();
  });
  ShowSelectTeamWindow(ui, &play);
  EXPECT_TRUE(selectTeam);

  // Over the re-cap, which can be moved and sized.
  FrmPre12 recap(ui.dv.DatabaseFile(), 7, &main);
  recap.show();
  recap.move(30, 20);
  FrmPre19 stored(ui.dv.DatabaseFile(), 1, 7, &recap);
  stored.show();
  EXPECT_TRUE(CentredOnTheScreen(stored));
  stored.move(40, 30);
  FrmPre20 notes(ui.dv.DatabaseFile(), 1, &stored);
  notes.show();
  EXPECT_TRUE(CentredOnTheScreen(notes));
}

}  // namespace
}  // namespace tvr
