// Every window of DIVEVED has the frame its design gives it, and keeps to
// it where a window manager draws buttons the frame lacks; and it opens where
// its design places it.

#include "common/ui/window_frame.h"

#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/backdrop_window.h"
#include "common/ui/design_screen_test_support.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/please_wait_window.h"
#include "common/ui/window_controls_test_support.h"
#include "common/ui/window_frame_test_support.h"
#include "common/ui/window_geometry_test_support.h"
#include "common/ui/window_place_test_support.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/other_games.h"
#include "diveved/ui/diveved_windows.h"
#include "diveved/ui/recap_windows.h"
#include "diveved/ui/team_windows.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

using testing_support::ExpectedFrame;
using testing_support::FrameCase;
using testing_support::FrameDifferences;

// A close box, no other button, and the person cannot move the window.
constexpr ExpectedFrame kFixedInPlace{.movable = false};
constexpr ExpectedFrame kNoControlBoxInPlace{.closeBox = false, .movable = false};

class DivevedWindowFrames : public DivevedSeason {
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
  // DIVEVED's windows but Select Team (which lives in its own modal loop)
  // and Please Wait, each with the frame its design gives it; the main
  // window stands over `backdrop`, Set Game# over `schedule`.
  std::vector<FrameCase> Windows(TVRFrame& backdrop, ScheduleWindow& schedule) {
    DivevedUi& ui = *ui_;
    return {
        {"frmPre1",
         [&] { return std::make_unique<DivevedMainWindow>(ui, &backdrop); },
         {.minimizeBox = true, .movable = false}},
        // A border with no caption and no buttons: no title bar.
        {"frmTVRSplash",
         [] { return std::make_unique<SplashWindow>(); },
         {.titleBar = false, .closeBox = false, .anyKeyCloses = true, .taskBar = false}},
        {"frmPre2",
         [&] {
           BeginOtherGame(ui.dv, false);
           return std::make_unique<PickTeamsWindow>(ui, false, nullptr);
         },
         kFixedInPlace},
        {"frmPre3", [&] { return std::make_unique<RosterManagementWindow>(ui, nullptr); }, kFixedInPlace},
        {"frmPre4", [&] { return std::make_unique<PlayerRatingsWindow>(ui, nullptr); }, kFixedInPlace},
        {"frmPre5", [&] { return std::make_unique<LineupsWindow>(ui, nullptr); }, kFixedInPlace},
        {"frmPre6", [&] { return std::make_unique<ScheduleWindow>(ui, nullptr); }, kFixedInPlace},
        {"frmPre7", [&] { return std::make_unique<SetGameWindow>(ui, schedule); }, kNoControlBoxInPlace},
        // No border at all: it is left through its menu.
        {"frmPre8",
         [&] { return std::make_unique<PlayGameWindow>(ui, nullptr); },
         {.titleBar = false, .closeBox = false, .movable = false, .taskBar = false}},
        {"frmPre9", [&] { return std::make_unique<GameConditionsWindow>(ui, nullptr); }, kNoControlBoxInPlace},
        // Sizeable, without minimise or maximise button.
        {"frmPre12", [&] { return std::make_unique<FrmPre12>(ui.dv.DatabaseFile(), 7); }, {.fixedSize = false}},
        {"frmPre13", [&] { return std::make_unique<RosterSettingsWindow>(ui, nullptr); }, kFixedInPlace},
        {"frmPre15", [&] { return std::make_unique<AllStarDraftWindow>(ui, nullptr); }, {.taskBar = false}},
        {"frmPre16", [&] { return std::make_unique<ActualLineupsWindow>(ui, nullptr); }, {}},
        {"frmPre17", [&] { return std::make_unique<SeasonGridWindow>(ui, nullptr); }, {}},
        {"frmPre18", [&] { return std::make_unique<AutoPlayWindow>(ui, nullptr); }, kNoControlBoxInPlace},
        {"frmPre19", [&] { return std::make_unique<FrmPre19>(ui.dv.DatabaseFile(), 1, 7); }, {}},
        {"frmPre20", [&] { return std::make_unique<FrmPre20>(ui.dv.DatabaseFile(), 1); }, {.taskBar = false}},
    };
  }

  QtDivevedView view_;
  std::unique_ptr<DivevedUi> ui_;
};

// The main window's toolbar and the recap windows' take their pictures from
// their image lists.
TEST_F(DivevedWindowFrames, EveryToolbarOfDivevedHasThePicturesOfItsDesign) {
  TVRFrame backdrop;
  ScheduleWindow schedule(*ui_, nullptr);
  EXPECT_EQ(
      testing_support::ToolbarPictureDifferences(Windows(backdrop, schedule), {"frmPre1", "frmPre12", "frmPre19"}), "");
}

TEST_F(DivevedWindowFrames, EveryWindowOfDivevedHasItsFrame) {
  DivevedUi& ui = *ui_;
  TVRFrame backdrop;
  ScheduleWindow schedule(ui, nullptr);
  std::string differences = FrameDifferences(Windows(backdrop, schedule));

  // Select Team lives in its own modal loop.
  const auto watch = testing_support::WhenModalShown<QDialog>([&](QDialog* selectTeam) {
    differences += FrameDifferences("frmPre10", *selectTeam, kFixedInPlace);
    selectTeam->reject();
  });
  ShowSelectTeamWindow(ui, nullptr);
  EXPECT_TRUE(watch->opened);
  EXPECT_EQ(differences, "");
}

// The entries a family of accepted copies reads of every window of DIVEVED,
// Select Team (in its own modal loop) with them.
std::vector<testing_support::AcceptedEntry> DivevedWindowsEntries(
    DivevedWindowFrames& test, DivevedUi& ui,
    const std::function<std::vector<testing_support::AcceptedEntry>(const std::string&, QWidget&)>& read,
    const std::function<std::vector<testing_support::AcceptedEntry>(const std::vector<FrameCase>&)>& readAll) {
  TVRFrame backdrop;
  ScheduleWindow schedule(ui, nullptr);
  std::vector<testing_support::AcceptedEntry> entries = readAll(test.Windows(backdrop, schedule));
  const auto watch = testing_support::WhenModalShown<QDialog>([&](QDialog* selectTeam) {
    const std::vector<testing_support::AcceptedEntry> own = read("frmPre10", *selectTeam);
    entries.insert(entries.end(), own.begin(), own.end());
    selectTeam->reject();
  });
  ShowSelectTeamWindow(ui, nullptr);
  EXPECT_TRUE(watch->opened);
  return entries;
}

// Every window's size, and the places, sizes and font sizes of the controls
// whose designs give them: the main window, the splash, the schedule window
// with Set Game# and the season grid, and the recap and box score windows.
// (The designs of the team and play windows, frmPre2 to frmPre5, frmPre8 to
// frmPre10, frmPre13, frmPre15, frmPre16 and frmPre18, give no sizes.)
TEST_F(DivevedWindowFrames, EveryWindowOfDivevedHasTheSizesOfItsDesign) {
  using testing_support::DesignedSize;
  constexpr int kNotGiven = DesignedSize::kNotGiven;
  std::vector<DesignedSize> rows = {
      {"frmPre1", "frmPre1", kNotGiven, kNotGiven, 15120, 11220},
      {"frmTVRSplash", "frmTVRSplash", kNotGiven, kNotGiven, 7380, 4245},
      {"frmTVRSplash/Frame1/QLabel", "lblProductName", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 32.25},
      {"frmTVRSplash/Frame1/QLabel#2", "lblVersion", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 12},
      {"frmPre6", "frmPre6", kNotGiven, kNotGiven, 6165, 5970, 8.25},
      {"frmPre6/QLabel", "future_game(5)", kNotGiven, kNotGiven, 5490},
      {"frmPre6/QLabel#3", "future_game(0)", kNotGiven, kNotGiven, 5490},
      {"frmPre6/QLabel#4", "future_game(1)", kNotGiven, kNotGiven, 5490},
      {"frmPre6/QLabel#5", "future_game(2)", kNotGiven, kNotGiven, 5490},
      {"frmPre6/QLabel#6", "future_game(3)", kNotGiven, kNotGiven, 5490},
      {"frmPre6/QLabel#7", "future_game(4)", kNotGiven, kNotGiven, 5490},
      {"frmPre7", "frmPre7", kNotGiven, kNotGiven, 2580, 960},
      {"frmPre12", "frmPre12", kNotGiven, kNotGiven, 11535, 7935},
      {"frmPre17", "frmPre17", kNotGiven, kNotGiven, 10215, 7905},
      {"frmPre19", "frmPre19", kNotGiven, kNotGiven, 13200, 10815},
      {"frmPre20", "frmPre20", kNotGiven, kNotGiven, 4680, 3195},
  };
  const std::vector<DesignedSize> frame = testing_support::BoxScoreFrameDesign("frmPre19", 468, 0);
  rows.insert(rows.end(), frame.begin(), frame.end());
  TVRFrame backdrop;
  ScheduleWindow schedule(*ui_, nullptr);
  EXPECT_EQ(testing_support::ControlSizeDifferences(Windows(backdrop, schedule), rows), "");
}

// The size of every window, the place and size of its controls and the
// widths of its grids' columns, as the designs give them.
TEST_F(DivevedWindowFrames, EveryWindowOfDivevedKeepsItsAcceptedGeometry) {
  testing_support::ExpectAcceptedCopies(
      "diveved/ui/testdata/window_geometry.txt",
      DivevedWindowsEntries(
          *this, *ui_, [](const std::string& id, QWidget& w) { return testing_support::WindowGeometry(id, w); },
          [](const std::vector<FrameCase>& c) { return testing_support::WindowGeometry(c); }),
      "The geometry of DIVEVED's windows");
}

// What every window of DIVEVED shows and lets the person do for the chosen
// season: its controls' captions, states, fonts and colours, its lists and
// grids, and its commands.
TEST_F(DivevedWindowFrames, EveryWindowOfDivevedKeepsItsAcceptedControls) {
  testing_support::ExpectAcceptedCopies(
      "diveved/ui/testdata/window_controls.txt",
      DivevedWindowsEntries(
          *this, *ui_, [](const std::string& id, QWidget& w) { return testing_support::WindowControls(id, w); },
          [](const std::vector<FrameCase>& c) { return testing_support::WindowControls(c); }),
      "The controls of DIVEVED's windows");
}

// "Please Wait..." while manual rosters activate every player of the
// league: no control box.
TEST_F(DivevedWindowFrames, ThePleaseWaitWindowOfTheRosterSettingsHasNoControlBox) {
  RosterSettingsWindow settings(*ui_, nullptr);
  settings.show();
  std::string differences;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* wait = qobject_cast<FrmSta11*>(w); wait && wait->isVisible()) {
        seen = true;
        differences += FrameDifferences("frmPre14", *wait, {.closeBox = false});
      }
  });
  settings.OptRostersManual->click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(differences, "");
}

// Where DIVEVED's windows open, on a screen of the designs' size: the main
// window, the splash and every window their designs put "centred on the
// screen" in the middle of the screen; those that open over the re-cap (the
// stored box score and its notes) there too, wherever the person moved the
// re-cap.
TEST_F(DivevedWindowFrames, EveryWindowDesignedForTheMiddleOfTheScreenOpensThere) {
  if (!testing_support::RunsOnTheDesignScreen()) return;
  DivevedUi& ui = *ui_;
  SplashWindow splash;
  splash.show();
  EXPECT_TRUE(testing_support::CentredOnTheScreen(splash));
  TVRFrame backdrop;
  DivevedMainWindow main(ui, &backdrop);
  main.show();
  EXPECT_TRUE(testing_support::CentredOnTheScreen(main));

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
    EXPECT_TRUE(testing_support::CentredOnTheScreen(*window)) << w.id;
  }
  ::testing::AssertionResult selectTeam = ::testing::AssertionFailure() << "frmPre10 did not open";
  const auto watch = testing_support::WhenModalShown<QDialog>([&](QDialog* window) {
    selectTeam = testing_support::CentredOnTheScreen(*window);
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
  EXPECT_TRUE(testing_support::CentredOnTheScreen(stored));
  stored.move(40, 30);
  FrmPre20 notes(ui.dv.DatabaseFile(), 1, &stored);
  notes.show();
  EXPECT_TRUE(testing_support::CentredOnTheScreen(notes));
}

}  // namespace
}  // namespace tvr
