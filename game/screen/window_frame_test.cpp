// Every window of GAME has the frame its design gives it, and keeps to it
// where a window manager draws buttons the frame lacks.

#include "common/ui/window_frame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/window_controls_test_support.h"
#include "common/ui/window_frame_test_support.h"
#include "common/ui/window_geometry_test_support.h"
#include "game/screen/ballpark_card_window.h"
#include "game/screen/base_running_question_window.h"
#include "game/screen/board_game_window.h"
#include "game/screen/card_sheets.h"
#include "game/screen/card_view_test_support.h"
#include "game/screen/card_view_window.h"
#include "game/screen/chart_window.h"
#include "game/screen/computer_manager_window.h"
#include "game/screen/defensive_ratings_window.h"
#include "game/screen/double_steal_question_window.h"
#include "game/screen/double_steal_throw_window.h"
#include "game/screen/exit_game_window.h"
#include "game/screen/game_settings_window.h"
#include "game/screen/hitter_substitution_window.h"
#include "game/screen/infield_in_window.h"
#include "game/screen/main_window.h"
#include "game/screen/manual_dice_window.h"
#include "game/screen/out_of_town_window.h"
#include "game/screen/pitcher_substitution_window.h"
#include "game/screen/player_card_prompt.h"
#include "game/screen/quick_play_line_score.h"
#include "game/screen/runner_substitution_window.h"
#include "game/screen/season_stats_window.h"
#include "game/screen/settings_exit_window.h"
#include "game/screen/steal_question_window.h"
#include "game/screen/stretch_for_triple_window.h"
#include "game/screen/substitution_menu_window.h"
#include "rules/chart_table.h"

namespace tvr {
namespace {

using testing_support::CardViewTest;
using testing_support::CloseFromWindowManager;
using testing_support::ExpectedFrame;
constexpr ExpectedFrame::Stacking kTopmost = ExpectedFrame::Stacking::kTopmost;
using testing_support::FrameCase;
using testing_support::MinimizeFromWindowManager;

constexpr ExpectedFrame kNoControlBox{.closeBox = false};

// GAME's windows but the main window, each with the frame its design gives
// it.
std::vector<FrameCase> GameWindows(Game& game) {
  GameState& s = game.state;
  return {
      {"frmTVR3", [&] { return std::make_unique<FrmTVR3>(game); }, {}},
      {"frmTVR4", [&] { return std::make_unique<FrmTVR4>(game); }, {.movable = false}},
      {"frmTVR9", [&] { return std::make_unique<FrmTVR9>(s); }, kNoControlBox},
      {"frmTVR22", [&] { return std::make_unique<FrmTVR22>(s); }, kNoControlBox},
      {"frmTVR24", [&] { return std::make_unique<FrmTVR24>(s); }, kNoControlBox},
      {"frmTVR25", [&] { return std::make_unique<FrmTVR25>(s); }, kNoControlBox},
      {"frmTVR63", [&] { return std::make_unique<FrmTVR63>(s); }, {.closeBox = false, .taskBar = false}},
      {"frmInfieldIn", [&] { return std::make_unique<FrmInfieldIn>(s); }, kNoControlBox},
      {"frmTVR14", [&] { return std::make_unique<FrmTVR14>(s); }, kNoControlBox},
      {"frmTVR20", [&] { return std::make_unique<FrmTVR20>(); }, kNoControlBox},
      {"DialogExit", [&] { return std::make_unique<DialogExit>(game); }, {.closeBox = false, .taskBar = false}},
      {"frmTVR53", [&] { return std::make_unique<FrmTVR53>(); }, kNoControlBox},
      {"frmTVR11", [&] { return std::make_unique<FrmTVR11>(game); }, kNoControlBox},
      {"frmCharts",
       [&] {
         auto w = std::make_unique<FrmCharts>();
         const ChartTableEntry chart = *LookUpChart(45);
         w->ShowPicture((game.dataRoot / chart.pictureFile).string(), chart.clientWidth, chart.clientHeight);
         return w;
       },
       kNoControlBox},
      // No caption and no buttons: no title bar.
      {"frmPlayerCardPrompt",
       [&] { return std::make_unique<FrmPlayerCardPrompt>(); },
       {.titleBar = false, .closeBox = false}},
      // Kept above every other window while it shows, a range check's or the Help menu's.
      {"frmTVR59", [&] { return std::make_unique<FrmTVR59>(); }, {.movable = false, .stacking = kTopmost}},
      {"frmTVR60",
       [&] {
         auto w = std::make_unique<FrmTVR60>();
         w->Draw(HitterCardSheet(game));
         return w;
       },
       {.taskBar = false}},
      {"frmTVR10", [&] { return std::make_unique<FrmTVR10>(game); }, {}},
      {"frmTVR27", [&] { return std::make_unique<FrmTVR27>(game); }, {}},
      {"frmTVR64", [&] { return std::make_unique<FrmTVR64>(game, true, false, "", ""); }, {.taskBar = false}},
      {"OutOfTown", [&] { return std::make_unique<OutOfTown>(game); }, {}},
      // The substitution windows' designs say nothing of their frame: a
      // dialog's close box, as they have always had.
      {"frmTVR15", [&] { return std::make_unique<FrmTVR15>(game); }, {}},
      {"frmTVR16", [&] { return std::make_unique<FrmTVR16>(game, Side::Visitors); }, {}},
      {"frmTVR17", [&] { return std::make_unique<FrmTVR17>(game, Side::Home); }, {}},
      {"frmTVR18", [&] { return std::make_unique<FrmTVR18>(game); }, {}},
  };
}

TEST_F(CardViewTest, EveryWindowOfGameHasItsFrame) {
  EXPECT_EQ(testing_support::FrameDifferences("frmTVR1", screen().Window(), {.minimizeBox = true, .movable = false}) +
                testing_support::FrameDifferences(GameWindows(g())),
            "");
}

// The main window's toolbar has picture buttons, and Defensive Ratings takes
// its toolbar's pictures from its image list; Settings/Exit's design gives
// its toolbar none.
TEST_F(CardViewTest, EveryToolbarOfGameHasThePicturesOfItsDesign) {
  EXPECT_EQ(testing_support::ToolbarPictureDifferences("frmTVR1", screen().Window(), true) +
                testing_support::ToolbarPictureDifferences(GameWindows(g()), {"frmTVR10"}),
            "");
}

// The size of every window, the place and size of its controls and the
// widths of its grids' columns, as the designs give them.
TEST_F(CardViewTest, EveryWindowOfGameKeepsItsAcceptedGeometry) {
  std::vector<testing_support::AcceptedEntry> entries = testing_support::WindowGeometry("frmTVR1", screen().Window());
  const std::vector<testing_support::AcceptedEntry> others = testing_support::WindowGeometry(GameWindows(g()));
  entries.insert(entries.end(), others.begin(), others.end());
  testing_support::ExpectAcceptedCopies("game/screen/testdata/window_geometry.txt", entries,
                                        "The geometry of GAME's windows");
}

// What every window of GAME shows and lets the person do, made for the
// prepared game: its controls' captions, states, fonts and colours, its
// lists and grids, and its commands.
TEST_F(CardViewTest, EveryWindowOfGameKeepsItsAcceptedControls) {
  const testing_support::window_controls::StandIn root(Root().string(), "<root>");
  const testing_support::window_controls::StandIn clock(QRegularExpression("^\\d{1,2}:\\d{2} [AP]M$"), "<time>");
  std::vector<testing_support::AcceptedEntry> entries = testing_support::WindowControls("frmTVR1", screen().Window());
  const std::vector<testing_support::AcceptedEntry> others = testing_support::WindowControls(GameWindows(g()));
  entries.insert(entries.end(), others.begin(), others.end());
  testing_support::ExpectAcceptedCopies("game/screen/testdata/window_controls.txt", entries,
                                        "The controls of GAME's windows");
}

// What the main window shows and lets the person do at the game's first
// decision, as the routines that fill it for the game leave it: the
// lineups, the scoreboard, the panels and which of their buttons are open.
TEST_F(CardViewTest, TheMainWindowAtTheFirstDecisionKeepsItsAcceptedControls) {
  const testing_support::window_controls::StandIn root(Root().string(), "<root>");
  const testing_support::window_controls::StandIn clock(QRegularExpression("^\\d{1,2}:\\d{2} [AP]M$"), "<time>");
  std::vector<testing_support::AcceptedEntry> entries;
  AtTheFirstDecision([&] { entries = testing_support::WindowControls("frmTVR1@first_decision", screen().Window()); });
  testing_support::ExpectAcceptedCopies("game/screen/testdata/window_controls_first_decision.txt", entries,
                                        "The controls of GAME's main window at the first decision");
}

// "Exit Game" over "Settings/Exit": the window manager's minimise of the one
// (openbox minimises both, the window and the one it stands over) leaves
// neither out of sight, and its close leaves "Exit Game" waiting for an
// answer.
TEST_F(CardViewTest, ExitGameOverSettingsExitIsNeverLeftOutOfSight) {
  FrmTVR3 settings(g());
  settings.show();
  DialogExit exit(g(), &settings);
  exit.show();
  MinimizeFromWindowManager(exit);
  MinimizeFromWindowManager(settings);
  EXPECT_FALSE(exit.isMinimized());
  EXPECT_FALSE(settings.isMinimized());
  EXPECT_FALSE(CloseFromWindowManager(exit));
  EXPECT_TRUE(exit.isVisible());
  EXPECT_TRUE(settings.isVisible());
}

}  // namespace
}  // namespace tvr
