// The Charts window, the Ball Park Card window and the player-card prompt on
// a demo game.

#include "game/screen/chart_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "common/ui/window_geometry_test_support.h"
#include "game/cards/ballpark_card.h"
#include "game/engine/waits.h"
#include "game/screen/ballpark_card_window.h"
#include "game/screen/card_view_test_support.h"
#include "game/screen/main_window.h"
#include "game/screen/player_card_prompt.h"
#include "rules/chart_table.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::CardViewTest;

// Finds the messages by object name among the application's top-level widgets. Only visible ones
// count, so a message that was closed but still exists is left out.
int MissingPictureMessages() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "MissingPictureMessage" && w->isVisible()) ++count;
  return count;
}

void CloseMissingPictureMessages() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "MissingPictureMessage") w->close();
  // Lets the events queued by closing run before the test goes on.
  QApplication::processEvents();
}

TEST_F(CardViewTest, AChartIsShownAtItsSizeAndACellIsMarkedByInversion) {
  ShowChart(g(), 41);
  FrmCharts* chart = screen().ChartWindow();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_EQ(chart->windowTitle(), "Charts");
  // 4050 x 2865 twips at 15 twips a pixel, under the window's own caption.
  EXPECT_EQ(testing_support::window_geometry::Inside(*chart), QSize(270, 191));
  ASSERT_FALSE(chart->Picture().isNull());
  EXPECT_EQ(chart->Picture().size(), QSize(270, 191));

  // The marked rectangle covers x 89 to 130 and y 56 to 72. The first point, (119, 64), lies in
  // it; the second, (119, 73), is in the first row below it and would show a height that is one
  // pixel too large.
  const QPoint inside(89 + 30, 56 + 8), outside(89 + 30, 56 + 17);
  const QRgb before = chart->Picture().pixel(inside), beside = chart->Picture().pixel(outside);
  g().state.DecisionDieValue = 0;
  screen().InvertChartRectangle(89, 56, 42, 17);
  // The mask drops the top byte, which the inversion leaves unchanged while ~before flips it.
  EXPECT_EQ(chart->Picture().pixel(inside) & 0xFFFFFF, ~before & 0xFFFFFF);
  EXPECT_EQ(chart->Picture().pixel(outside), beside);
  Snap(*chart, "chart_41_die_0");
  screen().InvertChartRectangle(89, 56, 42, 17);
  EXPECT_EQ(chart->Picture().pixel(inside), before);

  // A second chart takes the first one's place in the same window.
  ShowChart(g(), 5);
  EXPECT_EQ(screen().ChartWindow(), chart);
  // Differs from chart 41 in both width and height, so a window that kept its old size would fail
  // here.
  EXPECT_EQ(testing_support::window_geometry::Inside(*chart), QSize(191, 604));

  g().screen.CloseChart();
  EXPECT_EQ(screen().ChartWindow(), nullptr);
}

// The pitcher's error-description chart with the row of a die 9 marked as
// the error routine marks it, runners on second and third: the lower of the
// two 9 rows.
TEST_F(CardViewTest, AnErrorDescriptionRowIsMarkedOnItsChart) {
  ShowChart(g(), 57);
  FrmCharts* chart = screen().ChartWindow();
  ASSERT_NE(chart, nullptr);
  ASSERT_FALSE(chart->Picture().isNull());
  const std::optional<ChartRect> cell = ErrorDescriptionChartCell(57, 9, 6);
  ASSERT_TRUE(cell);
  // Tells the two rows for a die of 9 apart; the pixel checks below would pass on either of them.
  EXPECT_EQ(cell->top, 164);
  // Four pixels in from the cell's right edge and halfway down, so the point moves with whatever
  // rectangle the table gives.
  const QPoint inside(cell->left + cell->width - 4, cell->top + cell->height / 2);
  const QRgb before = chart->Picture().pixel(inside);
  screen().InvertChartRectangle(cell->left, cell->top, cell->width, cell->height);
  EXPECT_EQ(chart->Picture().pixel(inside) & 0xFFFFFF, ~before & 0xFFFFFF);
  Snap(*chart, "chart_57_die_9_second_and_third");
  g().screen.CloseChart();
}

TEST_F(CardViewTest, AChartNumberWithoutAChartShowsAnEmptyWindow) {
  // These numbers must still open a window, but without the message that a missing picture file
  // brings.
  for (int16_t number : {0, 17, 18}) {
    ShowChart(g(), number);
    ASSERT_NE(screen().ChartWindow(), nullptr);
    EXPECT_TRUE(screen().ChartWindow()->Picture().isNull());
    EXPECT_EQ(MissingPictureMessages(), 0);
  }
  g().screen.CloseChart();
}

TEST_F(CardViewTest, AMissingChartPictureIsToldOnceAndTheGameGoesOn) {
  // The picture is moved out of the way under another name, so the chart is known but its file
  // cannot be read.
  const fs::path file = Root() / "Strikeouts.gif", aside = Root() / "Strikeouts.gif.aside";
  fs::rename(file, aside);
  ShowChart(g(), 3);
  ShowChart(g(), 3);
  // Put back before the first assertion, because a failed ASSERT leaves the test at once and the
  // file would stay renamed.
  fs::rename(aside, file);
  ASSERT_NE(screen().ChartWindow(), nullptr);
  EXPECT_TRUE(screen().ChartWindow()->Picture().isNull());
  // The window keeps the chart's own size although there is no picture to take it from.
  EXPECT_EQ(testing_support::window_geometry::Inside(*screen().ChartWindow()), QSize(310, 120));
  // Two failed showings of the same chart, one message.
  EXPECT_EQ(MissingPictureMessages(), 1);
  CloseMissingPictureMessages();
  g().screen.CloseChart();
}

TEST_F(CardViewTest, EnterPressedOnTheChartEndsTheWaitAndTheChartCloses) {
  g().state.ManualChartsOn = true;
  ShowChart(g(), 41);
  FrmCharts* chart = screen().ChartWindow();
  ASSERT_NE(chart, nullptr);
  // Must be queued before the wait starts, since the call below returns only once Enter has
  // arrived. With the chart as the timer's context, the key is not sent if the chart is destroyed
  // first.
  QTimer::singleShot(20, chart, [chart] { QTest::keyClick(chart, Qt::Key_Return); });
  WaitForEnterAndCloseChart(g());
  EXPECT_EQ(screen().ChartWindow(), nullptr);
  EXPECT_TRUE(screen().Window().lbl_continue->text().isEmpty());
}

TEST_F(CardViewTest, QuickPlayShowsNoChartAndNoBallParkCard) {
  // At this speed the game counts as quick play. ShowChart has to find that out from the game
  // itself, while ShowBallParkCard is handed the answer as an argument.
  g().state.AnnouncerSpeed = 1;
  ShowChart(g(), 41);
  ShowBallParkCard(g().screen, IsQuickPlay(g()), 1, 0);
  EXPECT_EQ(screen().ChartWindow(), nullptr);
  EXPECT_EQ(screen().BallParkCardWindow(), nullptr);
}

TEST_F(CardViewTest, TheBallParkCardMarksTheConsultedCellAndClosesAfterThePause) {
  ShowBallParkCard(g().screen, false, 2, -1);
  FrmTVR59* card = screen().BallParkCardWindow();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isVisible());
  EXPECT_EQ(card->windowTitle(), "Ball Bark Card");
  const std::string caption = card->lblCaption1->text().toStdString();
  EXPECT_NE(caption.find(" - "), std::string::npos);
  EXPECT_NE(caption.find("    (1995)"), std::string::npos) << caption;
  // The first 27 characters are the padded label up to and including "= ", the same length for
  // left and right, so the number after it is free to vary.
  EXPECT_EQ(card->lblHrLefties->text().left(27), "Left Handed Batters      = ");
  EXPECT_EQ(card->lblHrRighties->text().left(27), "Right Handed Batters     = ");
  EXPECT_FALSE(card->img_ballparks->pixmap().isNull());
  // BP -1 is index 5 of the Doubles column; nothing else is yellow.
  for (int k = 0; k < 3; ++k)
    for (int n = 0; n < 9; ++n) {
      QLabel* cell = (k == 0 ? card->Result1 : k == 1 ? card->Result2 : card->Result3)[n];
      EXPECT_FALSE(cell->text().isEmpty());
      EXPECT_EQ(cell->styleSheet().contains("#ffff00"), k == 1 && n == 5) << k << "," << n;
    }
  // The card shows the table's entry without its padding blanks, so the expected text is trimmed
  // before comparing.
  EXPECT_EQ(card->Result2[5]->text().toStdString(), TrimBlanks(ParkCardCell(g().ParkCard, 2, -1)));
  // The park's name is never cut at the card's edges.
  EXPECT_LE(QFontMetrics(card->lblCaption1->font()).horizontalAdvance(card->lblCaption1->text()),
            card->lblCaption1->width());
  Snap(*card, "ballpark_card");

  CloseBallParkCard(g().screen, false, false, 100);
  EXPECT_EQ(screen().BallParkCardWindow(), nullptr);
}

// The column consulted (singles, doubles, triples) and the BP value's row,
// 4 at the top to -4 at the bottom: that cell alone is yellow, whichever
// cell a card shown before marked.
TEST_F(CardViewTest, TheBallParkCardMarksTheConsultedCellAloneInEveryCorner) {
  // k is the column less one and n is 4 less the BP value: column 3 with BP -4 gives k = 2 and n =
  // 8, the bottom right cell. The cases are the four corners and the middle.
  const struct {
    int column, bp, k, n;
  } kCases[] = {{1, 4, 0, 0}, {3, -4, 2, 8}, {1, -4, 0, 8}, {3, 4, 2, 0}, {2, 0, 1, 4}};
  const auto cellOf = [](FrmTVR59& card, int k, int n) {
    return (k == 0 ? card.Result1 : k == 1 ? card.Result2 : card.Result3)[static_cast<size_t>(n)];
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.bp));
    // The card is not closed between cases, so a mark left from the case before would show up in
    // the check of all 27 cells.
    g().screen.ShowBallParkCard(c.column, c.bp);
    // Asked for again in each round, so the test does not rely on the window being the same object
    // as before.
    FrmTVR59* card = screen().BallParkCardWindow();
    ASSERT_NE(card, nullptr);
    for (int k = 0; k < 3; ++k)
      for (int n = 0; n < 9; ++n)
        EXPECT_EQ(cellOf(*card, k, n)->styleSheet().contains("#ffff00"), k == c.k && n == c.n) << k << "," << n;
    EXPECT_EQ(cellOf(*card, c.k, c.n)->text().toStdString(), TrimBlanks(ParkCardCell(g().ParkCard, c.column, c.bp)));
  }
  g().screen.CloseBallParkCard();
}

TEST_F(CardViewTest, TheHelpMenuShowsTheBallParkCardWithNothingMarked) {
  QAction* item = nullptr;
  for (QAction* a : screen().Window().mnuHelp->actions())
    if (a->text() == "Ball Park Card") item = a;
  ASSERT_NE(item, nullptr);
  // Runs the menu entry's action directly, without opening the menu.
  item->trigger();
  FrmTVR59* card = screen().BallParkCardWindow();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isVisible());
  for (QLabel* cell : card->Result1) EXPECT_FALSE(cell->styleSheet().contains("#ffff00"));
  g().screen.CloseBallParkCard();
}

TEST_F(CardViewTest, ThePlayerCardPromptWaitsForEnter) {
  FrmTVR1& w = screen().Window();
  g().screen.ShowPlayerCardPrompt(true);
  FrmPlayerCardPrompt* prompt = screen().PlayerCardPrompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->isVisible());
  EXPECT_EQ(prompt->Label1->text(), "Press Enter to show Player Cards");
  EXPECT_EQ(prompt->size(), QSize(213, 30));
  Snap(*prompt, "player_card_prompt");
  // Cleared first, so that an Enter noted earlier cannot end the wait before the prompt has
  // received its own.
  w.EnterPressed = false;
  // The key goes to the prompt and not to the main window, so the wait below ends only if the
  // prompt passes it on.
  QTimer::singleShot(20, prompt, [prompt] { QTest::keyClick(prompt, Qt::Key_Return); });
  g().screen.WaitForEnter(true);
  g().screen.ShowPlayerCardPrompt(false);
  EXPECT_EQ(screen().PlayerCardPrompt(), nullptr);
}

}  // namespace
}  // namespace tvr
