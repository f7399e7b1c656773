// Where GAME's windows open, on a screen of the designs' size: the main
// window and every window its design puts "centred on the screen" in the
// middle of the screen, the latter whatever window they open over; the board
// game's lineups in the middle of their owner; the Out Of Town Scoreboard,
// the charts and the ball park card at the main window's top left corner,
// wherever that stands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/ui/box_score_window.h"
#include "common/ui/design_screen_test_support.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/score_sheet_window.h"
#include "common/ui/window_place_test_support.h"
#include "game/boxscore/box_score_renderer.h"
#include "game/screen/ballpark_card_window.h"
#include "game/screen/base_running_question_window.h"
#include "game/screen/board_game_window.h"
#include "game/screen/card_view_test_support.h"
#include "game/screen/card_view_window.h"
#include "game/screen/chart_window.h"
#include "game/screen/defensive_ratings_window.h"
#include "game/screen/double_steal_question_window.h"
#include "game/screen/double_steal_throw_window.h"
#include "game/screen/exit_game_window.h"
#include "game/screen/game_settings_window.h"
#include "game/screen/hitter_substitution_window.h"
#include "game/screen/infield_in_window.h"
#include "game/screen/main_window.h"
#include "game/screen/out_of_town_window.h"
#include "game/screen/player_card_prompt.h"
#include "game/screen/qt_game_screen.h"
#include "game/screen/quick_play_line_score.h"
#include "game/screen/season_stats_window.h"
#include "game/screen/settings_exit_window.h"
#include "game/screen/stretch_for_triple_window.h"
#include "game/screen/substitution_menu_window.h"

namespace tvr {
namespace {

using testing_support::AtTheTopLeftOf;
using testing_support::CardViewTest;
using testing_support::CentredOnTheScreen;

// A place away from the middle of the screen, where the person may have
// moved a window.
const QPoint kMovedAside(30, 20);

OutOfTown* OpenScoreboard() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* board = qobject_cast<OutOfTown*>(w); board != nullptr && board->isVisible()) return board;
  return nullptr;
}

void Close(QWidget* window) {
  window->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The windows that open over the main window, a few over the windows it
// opens, at the main window's corner.
TEST_F(CardViewTest, TheMainWindowIsCentredAndItsBoardsAndChartsOpenAtItsCorner) {
  if (!testing_support::RunsOnTheDesignScreen()) return;
  screen().ShowMainWindow();
  FrmTVR1& main = screen().Window();
  EXPECT_TRUE(CentredOnTheScreen(main));

  for (const QPoint at : {main.pos(), kMovedAside}) {
    SCOPED_TRACE(at.x());
    main.move(at);
    ShowOutOfTownScoreboard(g(), &main);
    OutOfTown* board = OpenScoreboard();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(AtTheTopLeftOf(*board, main));
    Close(board);

    screen().ShowChart(45);
    ASSERT_NE(screen().ChartWindow(), nullptr);
    EXPECT_TRUE(AtTheTopLeftOf(*screen().ChartWindow(), main));
    screen().CloseChart();

    screen().ShowBallParkCardFromMenu();
    ASSERT_NE(screen().BallParkCardWindow(), nullptr);
    EXPECT_TRUE(AtTheTopLeftOf(*screen().BallParkCardWindow(), main));
    screen().CloseBallParkCard();
  }

  // A chart still shown keeps its place when the next is drawn.
  main.move(kMovedAside);
  screen().ShowChart(45);
  screen().ChartWindow()->move(kMovedAside + QPoint(50, 40));
  const QPoint shown = testing_support::PlaceOf(*screen().ChartWindow()).topLeft();
  screen().ShowChart(10);
  EXPECT_EQ(testing_support::PlaceOf(*screen().ChartWindow()).topLeft(), shown);
  screen().CloseChart();

  // The player card prompt stands in the middle of the screen, not of the
  // main window.
  screen().ShowPlayerCardPrompt(true);
  ASSERT_NE(screen().PlayerCardPrompt(), nullptr);
  EXPECT_TRUE(CentredOnTheScreen(*screen().PlayerCardPrompt()));
  screen().ShowPlayerCardPrompt(false);
}

// A window whose design puts it in the middle of the screen, made over its
// owner.
struct CentredWindow {
  const char* id;
  std::function<std::unique_ptr<QWidget>(Game& g, QWidget* owner)> make;
};

// Over the main window in its place: Settings/Exit, the questions of the
// play and Exit Game.
std::vector<CentredWindow> OverTheMainWindow() {
  return {
      {"frmTVR3", [](Game& g, QWidget* owner) { return std::make_unique<FrmTVR3>(g, owner); }},
      {"frmTVR9", [](Game& g, QWidget* owner) { return std::make_unique<FrmTVR9>(g.state, owner); }},
      {"frmTVR22", [](Game& g, QWidget* owner) { return std::make_unique<FrmTVR22>(g.state, owner); }},
      {"frmTVR24", [](Game& g, QWidget* owner) { return std::make_unique<FrmTVR24>(g.state, owner); }},
      {"frmTVR25", [](Game& g, QWidget* owner) { return std::make_unique<FrmTVR25>(g.state, owner); }},
      {"frmInfieldIn", [](Game& g, QWidget* owner) { return std::make_unique<FrmInfieldIn>(g.state, owner); }},
      {"DialogExit", [](Game& g, QWidget* owner) { return std::make_unique<DialogExit>(g, owner); }},
  };
}

// Over a window the person may have moved aside: Settings/Exit, a
// substitution window, a report.
std::vector<CentredWindow> OverAWindowMovedAside() {
  return {
      {"frmTVR4", [](Game& g, QWidget* owner) { return std::make_unique<FrmTVR4>(g, owner); }},
      {"frmTVR10", [](Game& g, QWidget* owner) { return std::make_unique<FrmTVR10>(g, owner); }},
      {"frmTVR12", [](Game& g, QWidget* owner) { return std::make_unique<FrmTVR12>(g.state, owner); }},
      {"frmTVR62", [](Game& g, QWidget* owner) { return std::make_unique<FrmTVR62>(RenderBoxScore(g), owner); }},
      {"frmTVR64",
       [](Game& g, QWidget* owner) {
         return std::make_unique<FrmTVR64>(g, true, false, TrimBlanks(g.state.VisitorLineup[1]),
                                           TrimBlanks(g.state.VisitorTeamName), owner);
       }},
      {"frmConverter", [](Game&, QWidget* owner) { return std::make_unique<FrmConverter>(owner); }},
  };
}

TEST_F(CardViewTest, EveryWindowDesignedForTheMiddleOfTheScreenOpensThere) {
  if (!testing_support::RunsOnTheDesignScreen()) return;
  screen().ShowMainWindow();
  FrmTVR1& main = screen().Window();
  for (const CentredWindow& c : OverTheMainWindow()) {
    const std::unique_ptr<QWidget> window = c.make(g(), &main);
    window->show();
    EXPECT_TRUE(CentredOnTheScreen(*window)) << c.id;
  }

  // The quick-play line score, as quick play first loads it.
  QuickPlayLineScore lineScore;
  lineScore.Refresh(g());
  ASSERT_NE(lineScore.Window(), nullptr);
  EXPECT_TRUE(CentredOnTheScreen(*lineScore.Window()));
  lineScore.Close();

  FrmTVR3 settings(g(), &main);
  settings.show();
  settings.move(kMovedAside);
  for (const CentredWindow& c : OverAWindowMovedAside()) {
    const std::unique_ptr<QWidget> window = c.make(g(), &settings);
    window->show();
    EXPECT_TRUE(CentredOnTheScreen(*window)) << c.id;
  }

  // A player's card, from a substitution window moved aside.
  FrmTVR16 hitters(g(), Side::Visitors, &main);
  hitters.show();
  hitters.move(kMovedAside);
  ::testing::AssertionResult centred = ::testing::AssertionFailure() << "frmTVR60 did not open";
  auto watch = testing_support::WhenModalShown<FrmTVR60>([&](FrmTVR60* card) {
    centred = CentredOnTheScreen(*card);
    card->reject();
  });
  ShowCardImageWindow(g(), CardKind::Hitter, TrimBlanks(g().state.VisitorLineup[1]),
                      TrimBlanks(g().state.VisitorTeamName), &hitters);
  EXPECT_TRUE(centred);

  // The board game's lineups in the middle of the substitution menu, its
  // owner, wherever the menu stands.
  FrmTVR15 menu(g(), &main);
  menu.show();
  menu.move(200, 150);
  ::testing::AssertionResult overTheMenu = ::testing::AssertionFailure() << "frmTVR27 did not open";
  auto lineups = testing_support::WhenModalShown<FrmTVR27>([&](FrmTVR27* window) {
    overTheMenu = testing_support::CentredOver(*window, menu);
    window->reject();
  });
  ShowBoardGameLineupsWindow(g(), &menu);
  EXPECT_TRUE(overTheMenu);
}

}  // namespace
}  // namespace tvr
