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

// Every window's size, and the places, sizes and font sizes of the controls
// whose designs give them, in the windows a game goes through most: the main
// window, the decision windows, the Exit Game window and the card view. (The
// substitution windows' designs size only their grids' columns, held with
// the other grids; frmTVR63's and the chart window's give no size.)
TEST_F(CardViewTest, EveryWindowOfGameHasTheSizesOfItsDesign) {
  constexpr int kNotGiven = testing_support::DesignedSize::kNotGiven;
  const char* const kCaption =
      "widened to the width its caption needs: a title bar would cut the caption of so narrow a window";
  const std::vector<testing_support::DesignedSize> main = {
      {"frmTVR1", "frmTVR1", kNotGiven, kNotGiven, 15270, 11520},
      // The window's own font, which its controls take.
      {"frmTVR1/QWidget", "frmTVR1", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 9.75},
      {"frmTVR1/QWidget/Toolbar2", "Toolbar2", kNotGiven, kNotGiven, kNotGiven, 840},
      {"frmTVR1/QWidget/PitcherSheet", "PitcherSheet", 135, 840, 6855, 5130},
      {"frmTVR1/QWidget/HitterSheet", "HitterSheet", 7050, 840, 6855, 5130},
      {"frmTVR1/QWidget/FraTopMarker", "FraTopMarker", 10080, 7920},
      {"frmTVR1/QWidget/txtPlayByPlay", "txtPlayByPlay", 10095, 9135, 5115, 2385, 9},
      {"frmTVR1/QWidget/lineup", "lineup", kNotGiven, kNotGiven, 5025, 2895},
      {"frmTVR1/QWidget/lineup/QLabel#2", "lb_rankings(0)", 2535, 15},
      // The fielding side's column: lup(9 + k - 1) and lbl_defratings(k - 1)
      // for k = 1 to 9, 296 twips apart from 255, the last row at 2625.
      {"frmTVR1/QWidget/lineup/QLabel#5", "lup(9)", 2535, 255, kNotGiven, kNotGiven, 8.25},
      {"frmTVR1/QWidget/lineup/QLabel#9", "lup(10)", 2535, 551, kNotGiven, kNotGiven, 8.25},
      {"frmTVR1/QWidget/lineup/QLabel#13", "lup(11)", 2535, 847, kNotGiven, kNotGiven, 8.25},
      {"frmTVR1/QWidget/lineup/QLabel#17", "lup(12)", 2535, 1143, kNotGiven, kNotGiven, 8.25},
      {"frmTVR1/QWidget/lineup/QLabel#21", "lup(13)", 2535, 1439, kNotGiven, kNotGiven, 8.25},
      {"frmTVR1/QWidget/lineup/QLabel#25", "lup(14)", 2535, 1735, kNotGiven, kNotGiven, 8.25},
      {"frmTVR1/QWidget/lineup/QLabel#29", "lup(15)", 2535, 2031, kNotGiven, kNotGiven, 8.25},
      {"frmTVR1/QWidget/lineup/QLabel#33", "lup(16)", 2535, 2327, kNotGiven, kNotGiven, 8.25},
      {"frmTVR1/QWidget/lineup/QLabel#37", "lup(17)", 2535, 2625, kNotGiven, kNotGiven, 8.25},
      {"frmTVR1/QWidget/lineup/QLabel#6", "lbl_defratings(0)", 3735, 255},
      {"frmTVR1/QWidget/lineup/QLabel#10", "lbl_defratings(1)", 3735, 551},
      {"frmTVR1/QWidget/lineup/QLabel#14", "lbl_defratings(2)", 3735, 847},
      {"frmTVR1/QWidget/lineup/QLabel#18", "lbl_defratings(3)", 3735, 1143},
      {"frmTVR1/QWidget/lineup/QLabel#22", "lbl_defratings(4)", 3735, 1439},
      {"frmTVR1/QWidget/lineup/QLabel#26", "lbl_defratings(5)", 3735, 1735},
      {"frmTVR1/QWidget/lineup/QLabel#30", "lbl_defratings(6)", 3735, 2031},
      {"frmTVR1/QWidget/lineup/QLabel#34", "lbl_defratings(7)", 3735, 2327},
      {"frmTVR1/QWidget/lineup/QLabel#38", "lbl_defratings(8)", 3735, 2625},
  };
  const std::vector<testing_support::DesignedSize> others = {
      {"frmTVR3", "frmTVR3", kNotGiven, kNotGiven, 15270, 11220},
      {"frmTVR4", "frmTVR4", kNotGiven, kNotGiven, 11205, 7950},
      {"frmTVR9", "frmTVR9", kNotGiven, kNotGiven, 2670, 1785, 0, "width", 235, kCaption},
      {"frmTVR24", "frmTVR24", kNotGiven, kNotGiven, 2610, 1875, 0, "width", 235, kCaption},
      {"frmTVR25", "frmTVR25", kNotGiven, kNotGiven, 2490, 1965, 0, "width", 235, kCaption},
      {"frmTVR22", "frmTVR22", kNotGiven, kNotGiven, 2415, 2370, 0, "width", 205, kCaption},
      {"frmInfieldIn", "frmInfieldIn", kNotGiven, kNotGiven, 2340, 1005, 0, "width", 216, kCaption},
      {"frmInfieldIn/QPushButton", "Yes", kNotGiven, kNotGiven, 735, 615},
      {"frmInfieldIn/QPushButton#2", "No", kNotGiven, kNotGiven, 735, 615},
      // The Yes/No windows' question, yellow on black in Times New Roman 9.
      {"frmTVR9/QPlainTextEdit", "DECISION", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 9},
      {"frmTVR24/QPlainTextEdit", "DECISION", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 9},
      {"frmTVR25/QPlainTextEdit", "DECISION", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 9},
      {"frmTVR14", "frmTVR14", kNotGiven, kNotGiven, 9060, 6540},
      {"frmTVR14/QFrame/QLabel", "COMMESG", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 9},
      {"frmTVR20", "frmTVR20", kNotGiven, kNotGiven, 2715, 2970, 0, "width", 195, kCaption},
      {"DialogExit", "DialogExit", kNotGiven, kNotGiven, 3810, 2055},
      {"DialogExit/QPushButton", "btnExit1", 279, 187, 3252, 705},
      {"DialogExit/QPushButton#2", "btnExit2", 279, 1162, 3252, 705},
      {"frmTVR53", "frmTVR53", kNotGiven, kNotGiven, 6945, 1140},
      {"frmTVR10", "frmTVR10", kNotGiven, kNotGiven, 7590, kNotGiven, 0, "width", 508,
       "grown to what its toolbar and diagram need"},
      {"frmTVR10", "frmTVR10", kNotGiven, kNotGiven, kNotGiven, 8085, 0, "height", 542,
       "grown to what its toolbar and diagram need"},
      {"frmTVR11", "frmTVR11", kNotGiven, kNotGiven, 7605, 7650},
      {"frmTVR27", "frmTVR27", kNotGiven, kNotGiven, 13155, 10605, 0, "height", 713,
       "grown where its menu bar leaves the page's scroll bars too little room"},
      {"frmTVR27/QWidget/PicScoreSheetFrame", "PicScoreSheetFrame", 0, 0, 12765, 10230},
      {"frmTVR27/QWidget/PicScoreSheetFrame/PicScoreSheet", "PicScoreSheet", 0, 0, 12630, 15840},
      {"frmTVR27/QWidget/VscScoreSheet", "VscScoreSheet", 12690, 0, 252, 10215},
      {"frmTVR27/QWidget/HscScoreSheet", "HscScoreSheet", -30, 10200, 12975, 228},
      {"frmTVR64", "frmTVR64", kNotGiven, kNotGiven, 12990, 660, 0, "width", 1058,
       "widened where the carried face is wider than the design's, so that the last columns are not cut"},
      {"OutOfTown", "OutOfTown", kNotGiven, kNotGiven, 8070, 2130},
      {"frmPlayerCardPrompt", "frmPlayerCardPrompt", kNotGiven, kNotGiven, 3195, 450},
      {"frmTVR59", "frmTVR59", kNotGiven, kNotGiven, 10785, 8670},
      {"frmTVR60", "frmTVR60", kNotGiven, kNotGiven, 7230, 5475},
      {"frmTVR60/CardSheet", "CardSheet", 190, 172, 6850, 5130},
  };
  EXPECT_EQ(testing_support::ControlSizeDifferences("frmTVR1", screen().Window(), main) +
                testing_support::ControlSizeDifferences(GameWindows(g()), others),
            "");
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
