#include "common/pages/score_sheet_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "game/boxscore/golden_test_support.h"

namespace tvr {
namespace {

// Codes as the score sheet recorder writes them: 8 characters, blank-padded.
std::string Code(std::string text) {
  text.resize(kScoreSheetCodeWidth, ' ');
  return text;
}

GameState TwoClubs() {
  GameState s;
  s.VisitorTeamName = "BLUE JAYS";
  s.HomeTeamName = "YANKEES";
  for (int slot = 1; slot <= 9; ++slot) {
    s.GamePlayersUsed[static_cast<size_t>(slot)] = "V.VISITOR" + std::to_string(slot) + "          ";
    s.GamePlayersUsed[static_cast<size_t>(slot + 9)] = "H.HOME" + std::to_string(slot);
  }
  return s;
}

// Cell (inning, slot) of a sheet.
std::array<std::string, 3>& Cell(ScoreSheetTable& sheet, int inning, int slot) {
  return sheet[static_cast<size_t>((inning - 1) * 9 + slot)];
}

TEST(ScoreSheetGrid, CodesSecondRowsAndSubstitutes) {
  GameState s = TwoClubs();
  Cell(s.VisitorScoreSheet, 1, 1)[0] = Code("K");
  Cell(s.VisitorScoreSheet, 1, 2)[0] = Code("1B");
  Cell(s.VisitorScoreSheet, 1, 3)[0] = Code("6-3");
  Cell(s.VisitorScoreSheet, 2, 4)[0] = Code("HR");
  // Batting around in the 12th gives slot 4 a second code there: its second
  // row opens in every inning.
  Cell(s.VisitorScoreSheet, 12, 4)[0] = Code("BB");
  Cell(s.VisitorScoreSheet, 12, 4)[1] = Code("F8");
  Cell(s.HomeScoreSheet, 1, 1)[0] = Code("BB");  // never on the visitors' sheet
  s.VisitorSubstitutionLog[0] = {"J.BENCHSS", " 9", " 6.5"};
  s.VisitorSubstitutionLog[1] = {"R.RELIEF", " 9", " 0"};
  s.VisitorSubstitutionLog[2] = {"M.FOURTHOF", " 4", " 8.5"};
  const ReportGrid grid = DrawScoreSheet(s, Side::Visitors);
  testing_support::ExpectGolden("score_sheet_visitors.txt", ReportGridText(grid, 14));
  EXPECT_EQ(grid.At(0, 31).Text, "30");  // all 30 innings are there
  EXPECT_TRUE(grid.At(1, 2).Red);
  EXPECT_TRUE(grid.At(1, 0).Bold);
  // Name and letter of slot 4 span its two shown rows.
  EXPECT_EQ(grid.MergedSpan(10, 0), std::make_pair(10, 11));
  EXPECT_EQ(grid.MergedSpan(10, 1), std::make_pair(10, 11));
  // Two substitutes in one slot after each other share one letter cell.
  EXPECT_EQ(grid.MergedSpan(29, 1), std::make_pair(29, 30));
}

TEST(ScoreSheetGrid, FifteenSubstitutesFillTheGrid) {
  GameState s = TwoClubs();
  for (int i = 0; i < 15; ++i)
    s.HomeSubstitutionLog[static_cast<size_t>(i)] = {"X.SUB" + std::to_string(i), " 1", " " + std::to_string(i)};
  const ReportGrid grid = DrawScoreSheet(s, Side::Home);
  EXPECT_EQ(grid.At(28, 0).Text, "Pinch Hitter/Subs");
  EXPECT_EQ(grid.At(29, 0).Text, "SUB0");
  EXPECT_EQ(grid.At(43, 0).Text, "SUB14");
  EXPECT_EQ(grid.At(43, 2).Text, "15");
  EXPECT_EQ(grid.At(1, 0).Text, "HOME1");
}

TEST(ScoreSheetGrid, NoSubstitutesLeaveTheirRowsEmpty) {
  const ReportGrid grid = DrawScoreSheet(TwoClubs(), Side::Home);
  EXPECT_EQ(grid.RowHeights[28], 500);
  for (int r = 29; r < kScoreSheetRows; ++r) EXPECT_EQ(grid.At(r, 0).Text, "") << r;
}

TEST(ScoreSheetGrid, SlotLetters) {
  const std::pair<int16_t, const char*> cases[] = {{1, "A"}, {9, "I"}, {0, ""}, {10, ""}, {-1, ""}};
  for (const auto& [code, letter] : cases) EXPECT_EQ(GetCode(code), letter) << code;
}

}  // namespace
}  // namespace tvr
