// The hitter and pitcher card views on a demo game: the main window's two
// grids and the Card Image window for a player the user picks.

#include "game/screen/card_view_window.h"

#include <QLabel>
#include <QTableWidget>
#include <optional>
#include <string>

#include "common/formats/game_side.h"
#include "common/formats/number_format.h"
#include "common/storage/file_io.h"
#include "common/storage/team_city.h"
#include "common/ui/shown_colours_test_support.h"
#include "common/ui/window_units.h"
#include "game/cards/weather.h"
#include "game/engine/stat_recorders.h"
#include "game/screen/card_view_test_support.h"
#include "game/screen/main_window.h"

namespace tvr {
namespace {

using testing_support::CardViewTest;
using testing_support::WhenModalShown;

std::string CellText(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? item->text().toStdString() : "";
}

bool HasPicture(const QTableWidget& grid, int row, int column) {
  const auto* label = qobject_cast<const QLabel*>(grid.cellWidget(row, column));
  return label != nullptr && !label->pixmap().isNull();
}

// The main window's two card grids as the batter of the first decision
// sees them.
void CheckTheMainWindowsCards(Game& g, FrmTVR1& w) {
  const GameState& s = g.state;
  const QTableWidget& hitter = *w.HitterSheet;
  ASSERT_FALSE(hitter.isHidden());
  EXPECT_EQ(hitter.rowCount(), 23);
  EXPECT_EQ(hitter.columnCount(), 11);
  // The batter at the plate by his full name across columns 2-7, the halves
  // and their headings.
  const std::string batter = TrimBlanks(BatterAtPlate(g));
  EXPECT_FALSE(CellText(hitter, 1, 2).empty());
  EXPECT_EQ(hitter.columnSpan(1, 2), 6);
  EXPECT_EQ(CellText(hitter, 1, 8).substr(0, 2), "B/") << "bats text of " << batter;
  EXPECT_EQ(CellText(hitter, 5, 2), "Vs Left");
  EXPECT_EQ(CellText(hitter, 7, 2), "Vs Right");
  EXPECT_EQ(CellText(hitter, 7, 4).substr(0, 7), "stats: ");
  EXPECT_EQ(CellText(hitter, 9, 2), "Vs L");
  EXPECT_EQ(CellText(hitter, 9, 9), "Vs R");
  EXPECT_EQ(CellText(hitter, 3, 5).substr(0, 3), "E: ");
  EXPECT_EQ(CellText(hitter, 4, 2).substr(0, 4), "BR: ");
  // The rolls 11-66 beside their results, which are all filled.
  EXPECT_EQ(CellText(hitter, 10, 1), "11");
  EXPECT_EQ(CellText(hitter, 15, 4), "36");
  EXPECT_EQ(CellText(hitter, 16, 4), "41");
  EXPECT_EQ(CellText(hitter, 21, 7), "66");
  for (int row = 10; row <= 21; ++row)
    for (int column : {2, 3, 5, 6, 8, 9}) EXPECT_FALSE(CellText(hitter, row, column).empty()) << row << "," << column;
  // The club's logo over the two logo cells of rows 3 and 4.
  EXPECT_TRUE(HasPicture(hitter, 3, 8));
  EXPECT_TRUE(HasPicture(hitter, 4, 8));

  const QTableWidget& pitcher = *w.PitcherSheet;
  ASSERT_FALSE(pitcher.isHidden());
  EXPECT_FALSE(CellText(pitcher, 1, 2).empty()) << TrimBlanks(s.HomePitcher);
  EXPECT_EQ(CellText(pitcher, 3, 2), "P");
  EXPECT_EQ(CellText(pitcher, 3, 5).substr(0, 3), "E: ");
  EXPECT_EQ(CellText(pitcher, 4, 2), "Games: ");
  EXPECT_EQ(CellText(pitcher, 5, 2), "ERA: ");
  EXPECT_EQ(CellText(pitcher, 5, 5), "WL: ");
  EXPECT_EQ(CellText(pitcher, 5, 8), "SV's:");
  EXPECT_EQ(CellText(pitcher, 6, 5).substr(0, 9), "Fatigue: ");
  EXPECT_EQ(CellText(pitcher, 6, 8).substr(0, 4), "WP: ");
  EXPECT_EQ(CellText(pitcher, 7, 2), "Early:");  // a 1995 game
  EXPECT_EQ(CellText(pitcher, 8, 2), "Vs Lefties");
  EXPECT_EQ(CellText(pitcher, 9, 2), "Vs Righties");
  EXPECT_EQ(CellText(pitcher, 8, 8).substr(0, 4), "HR: ");
  EXPECT_EQ(CellText(pitcher, 11, 2), "HIT RATING");
  EXPECT_EQ(pitcher.columnSpan(11, 2), 2);
  EXPECT_EQ(CellText(pitcher, 11, 5), "WALK RATING");
  EXPECT_EQ(CellText(pitcher, 11, 8), "K'S RATING");
  EXPECT_EQ(CellText(pitcher, 13, 2), "Vs L");
  EXPECT_EQ(CellText(pitcher, 13, 9), "Vs R");
  // Die labels: -3..3 beside HIT, -2..3 beside WALK, -3..2 beside K'S.
  EXPECT_EQ(CellText(pitcher, 14, 1), "-3");
  EXPECT_EQ(CellText(pitcher, 20, 1), "3");
  EXPECT_EQ(CellText(pitcher, 14, 4), "");
  EXPECT_EQ(CellText(pitcher, 15, 4), "-2");
  EXPECT_EQ(CellText(pitcher, 20, 4), "3");
  EXPECT_EQ(CellText(pitcher, 14, 7), "-3");
  EXPECT_EQ(CellText(pitcher, 20, 7), "");
}

// The loop's refresh draws the batter's card and the pitcher facing him on
// the main window, uncovered once the batter is up.
TEST_F(CardViewTest, TheMainWindowShowsTheBattersAndThePitchersCards) {
  AtTheFirstDecision([&] {
    FrmTVR1& w = screen().Window();
    CheckTheMainWindowsCards(g(), w);
    Snap(w, "main_window_first_batter");
    Snap(*w.HitterSheet, "hitter_card");
    Snap(*w.PitcherSheet, "pitcher_card");
  });
}

// A card cell marked for the play turns yellow, and only that cell; each
// mark stays until its own cell is cleared to white; the pitcher card's last
// mark is cleared wherever its grid's current cell moved since.
TEST_F(CardViewTest, EachMarkedCardCellAloneIsYellowUntilItIsCleared) {
  AtTheFirstDecision([&] {
    FrmTVR1& w = screen().Window();
    const QColor yellow(255, 255, 0), white(Qt::white);
    const auto backOf = [](QTableWidget* grid, int row, int column) {
      const QTableWidgetItem* item = grid->item(row, column);
      return item ? item->background().color() : QColor();
    };
    const auto yellowCells = [&](QTableWidget* grid) {
      int n = 0;
      for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) n += backOf(grid, r, c) == yellow;
      return n;
    };
    for (const auto& [sheet, grid] :
         {std::pair{CardSheet::Hitter, w.HitterSheet}, std::pair{CardSheet::Pitcher, w.PitcherSheet}}) {
      SCOPED_TRACE(grid->objectName().toStdString());
      const int before = yellowCells(grid);
      screen().PaintCardSheetCell(sheet, 5, 2, true);
      screen().PaintCardSheetCell(sheet, 9, 5, true);
      EXPECT_EQ(backOf(grid, 5, 2), yellow);
      EXPECT_EQ(backOf(grid, 9, 5), yellow);
      // As painted, where the person looks for the play on the card.
      EXPECT_EQ(testing_support::PaintedBackOf(*grid, 5, 2), yellow);
      EXPECT_EQ(testing_support::PaintedBackOf(*grid, 9, 5), yellow);
      EXPECT_EQ(yellowCells(grid), before + 2);
      screen().PaintCardSheetCell(sheet, 5, 2, false);
      EXPECT_EQ(backOf(grid, 5, 2), white);
      EXPECT_EQ(testing_support::PaintedBackOf(*grid, 5, 2), white);
      EXPECT_EQ(backOf(grid, 9, 5), yellow);
      EXPECT_EQ(yellowCells(grid), before + 1);
      screen().PaintCardSheetCell(sheet, 9, 5, false);
      EXPECT_EQ(yellowCells(grid), before);
    }
    screen().PaintCardSheetCell(CardSheet::Pitcher, 7, 4, true);
    screen().PaintCardSheetCell(CardSheet::Pitcher, 12, std::nullopt, false);
    screen().ClearPitcherSheetHighlight();
    EXPECT_EQ(backOf(w.PitcherSheet, 7, 4), white);
  });
}

TEST_F(CardViewTest, TheCardImageWindowShowsAPickedPlayerEvenWithCardsHidden) {
  GameState& s = g().state;
  s.HidePlayerCardsOn = true;
  const std::string team = TrimBlanks(s.VisitorTeamName);
  const std::string pitcher = TrimBlanks(s.VisitorPitcher);
  std::string shownName, fatigue, hitRating;
  bool gridShown = false, logo = false;
  QSize size;
  QColor back;
  QRect grid;
  auto watch = WhenModalShown<FrmTVR60>([&](FrmTVR60* window) {
    size = window->size();
    back = window->palette().color(QPalette::Window);
    grid = window->CardSheet->geometry();
    gridShown = window->CardSheet->isVisible();
    shownName = CellText(*window->CardSheet, 1, 2);
    fatigue = CellText(*window->CardSheet, 6, 5);
    hitRating = CellText(*window->CardSheet, 11, 2);
    logo = HasPicture(*window->CardSheet, 3, 8);
    Snap(*window, "card_image_pitcher");
    window->accept();
  });
  ShowCardImageWindow(g(), CardKind::Pitcher, pitcher, team, &screen().Window());
  EXPECT_TRUE(watch->opened);
  // The card in the green window of its design.
  EXPECT_EQ(size, TwipsSize(7230, 5475));
  EXPECT_EQ(back, QColor(0, 128, 0));
  EXPECT_EQ(grid, TwipsRect(190, 172, 6850, 5130));
  EXPECT_TRUE(gridShown);
  EXPECT_FALSE(shownName.empty());
  EXPECT_EQ(fatigue.substr(0, 9), "Fatigue: ");
  EXPECT_EQ(hitRating, "HIT RATING");
  EXPECT_TRUE(logo);
}

TEST_F(CardViewTest, ACardThatCannotBeReadIsToldInTheWindow) {
  std::string problem;
  bool problemShown = false;
  auto watch = WhenModalShown<FrmTVR60>([&](FrmTVR60* window) {
    problemShown = window->lblProblem->isVisible();
    problem = window->lblProblem->text().toStdString();
    window->accept();
  });
  ShowCardImageWindow(g(), CardKind::Hitter, "ZZNOBODY", TrimBlanks(g().state.HomeTeamName), &screen().Window());
  EXPECT_TRUE(watch->opened);
  EXPECT_TRUE(problemShown);
  EXPECT_NE(problem.find("ZZNOBOD"), std::string::npos) << problem;  // the file stem
}

// A club without a logo shows the season year over its city: one with no
// stem, or an empty stem whose bare-side pictures are not there.
TEST_F(CardViewTest, WithoutALogoTheCardShowsTheYearAndTheCity) {
  GameState& s = g().state;
  const std::string team = TrimBlanks(s.VisitorTeamName);
  for (const std::optional<std::string>& stem : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    SCOPED_TRACE(stem ? "empty stem" : "no stem");
    g().database->Execute("UPDATE Teams SET CardLogo = ? WHERE Team = ?", {stem ? DbValue{*stem} : DbValue{}, team});
    const CardSheetModel m = HitterCardSheet(g(), TrimBlanks(s.VisitorLineup[1]), team);
    g().database->Execute("UPDATE Teams SET CardLogo = ? WHERE Team = ? AND ScheduleID IS NOT NULL",
                          {demo::CardLogoStem(team), team});
    const std::string city = LookUpTeamCity(*g().database, team, s.LeagueSeasonCode).value_or("?");
    const std::string blanks(static_cast<size_t>(RoundHalfEven(city.size() / 2.0)), ' ');
    EXPECT_EQ(m.Cells[3][8].Text, blanks + GetSeasonYear(s.LeagueSeasonCode));
    EXPECT_TRUE(m.Cells[3][8].Picture.empty());
    EXPECT_EQ(m.Cells[4][9].Text, city);
  }
}

}  // namespace
}  // namespace tvr
