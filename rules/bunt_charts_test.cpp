/*
 * Pins the bunt, squeeze, home run depth and grade chart lookups to literal results, so that a
 * moved limit or cell position shows up as a named case. Many cases sit on both sides of a limit:
 * the last roll of one outcome and the first of the next. The row and cell lookups are expected to
 * give nullopt off their charts, while the fielder lookup gives 0. A failed EXPECT_EQ does not end
 * its loop, so one run reports the other bad cases too.
 */
#include "rules/bunt_charts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rules/grade_chart_cells.h"
#include "rules/home_run_depth.h"

namespace tvr {
namespace {

using Row = SacrificeBuntRow;
using Squeeze = SqueezeOutcome;

// For Vg, Sacrifice ends at 55, SpeedCheck holds at 56 and 63, and 64, 65 and 66 each move on to
// another row.
TEST(BuntCharts, TheSacrificeChartByRatingAndRoll) {
  const struct {
    const char* rating;
    int16_t roll;
    // nullopt lets the same loop check input without a row: 10 and 67 lie just outside the rolls
    // 11 to 66.
    std::optional<Row> row;
  } cases[] = {
      {"Ex", 11, Row::Sacrifice},
      {"Ex", 63, Row::Sacrifice},
      {"Ex", 64, Row::SpeedCheck},
      {"Ex", 65, Row::SpeedCheck},
      {"Ex", 66, Row::PopUpOrDoublePlay},  // Ex: no out, no strikeout
      {"Vg", 55, Row::Sacrifice},
      {"Vg", 56, Row::SpeedCheck},
      {"Vg", 63, Row::SpeedCheck},
      {"Vg", 64, Row::LeadRunnerOut},
      {"Vg", 65, Row::Strikeout},
      {"Vg", 66, Row::PopUpOrDoublePlay},
      {"Fr", 51, Row::Sacrifice},
      {"Fr", 52, Row::SpeedCheck},
      {"Fr", 56, Row::LeadRunnerOut},
      {"Fr", 62, Row::LeadRunnerOut},
      {"Fr", 63, Row::Strikeout},
      {"Md", 42, Row::Sacrifice},
      {"Md", 43, Row::SpeedCheck},
      {"Md", 46, Row::SpeedCheck},
      {"Md", 51, Row::LeadRunnerOut},
      {"Md", 61, Row::LeadRunnerOut},
      {"Md", 62, Row::Strikeout},
      {"Pr", 21, Row::Sacrifice},
      {"Pr", 22, Row::SpeedCheck},
      {"Pr", 25, Row::SpeedCheck},
      {"Pr", 26, Row::LeadRunnerOut},
      {"Pr", 43, Row::LeadRunnerOut},
      {"Pr", 56, Row::LeadRunnerOut},
      {"Pr", 61, Row::Strikeout},
      {"Pr", 65, Row::Strikeout},
      {"Pr", 66, Row::PopUpOrDoublePlay},
      // Only the five ratings, exactly as written, are on the chart.
      {"EX", 11, std::nullopt},
      {"ex", 11, std::nullopt},
      {"", 11, std::nullopt},
      {"Ex ", 11, std::nullopt},
      {"Ex", 10, std::nullopt},
      {"Ex", 67, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SacrificeBuntChartRow(c.rating, c.roll), c.row) << c.rating << " " << c.roll;
}

// The last scoring roll falls with the rating, from 43 for Ex to 41, 35, 33 and 31 for Pr, and the
// next roll is already MissedRunnerOut. Pr at 53 and Ex at 54 bracket the start of the part shared
// by the ratings.
TEST(BuntCharts, TheSqueezeChartByRatingAndRoll) {
  const struct {
    const char* rating;
    int16_t roll;
    std::optional<Squeeze> outcome;
  } cases[] = {
      {"Ex", 43, Squeeze::RunScores},
      {"Ex", 44, Squeeze::MissedRunnerOut},
      {"Vg", 41, Squeeze::RunScores},
      {"Vg", 42, Squeeze::MissedRunnerOut},
      {"Fr", 35, Squeeze::RunScores},
      {"Fr", 36, Squeeze::MissedRunnerOut},
      {"Md", 33, Squeeze::RunScores},
      {"Md", 34, Squeeze::MissedRunnerOut},
      {"Pr", 31, Squeeze::RunScores},
      {"Pr", 32, Squeeze::MissedRunnerOut},
      {"Pr", 53, Squeeze::MissedRunnerOut},
      // The bottom of the chart is the same for every rating.
      {"Ex", 54, Squeeze::RunnerOutAtHome},
      {"Pr", 55, Squeeze::RunnerOutAtHome},
      {"Md", 56, Squeeze::Strikeout},
      {"Fr", 64, Squeeze::Strikeout},
      {"Vg", 65, Squeeze::DoublePlay},
      {"Ex", 66, Squeeze::DoublePlay},
      {"Pr", 66, Squeeze::DoublePlay},
      {"XX", 43, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SuicideSqueezeChartOutcome(c.rating, c.roll), c.outcome) << c.rating << " " << c.roll;
}

TEST(BuntCharts, TheLeadRunnerIsPutOutBelowHisSpeedsLimit) {
  const struct {
    // A character code held as a number; 0 and 'E' check what a speed outside A to D gives.
    int16_t speed;
    int16_t die;
    bool out;
  } cases[] = {
      {'A', 1, true},  {'A', 2, false}, {'B', 4, true}, {'B', 5, false}, {'C', 7, true},
      {'C', 8, false}, {'D', 9, true},  {'D', 0, true}, {0, 9, true},    {'E', 9, true},
  };
  // An int16_t is streamed as a number, so a failure for speed 'A' is reported as 65.
  for (const auto& c : cases) EXPECT_EQ(BuntLeadRunnerPutOut(c.speed, c.die), c.out) << c.speed << " " << c.die;
}

TEST(BuntCharts, TheRedDieSendsTheBuntToAFielder) {
  // Indexed by the die: 0 goes with 1 to fielder 5, not with 9 to fielder 2.
  const int16_t fielders[10] = {5, 5, 1, 1, 1, 3, 3, 2, 2, 2};
  for (int16_t die = 0; die <= 9; ++die) EXPECT_EQ(BuntFielderForDie(die), fielders[die]) << die;
  // Off the die the answer is 0, which is no fielder number in the table above.
  EXPECT_EQ(BuntFielderForDie(10), 0);
  EXPECT_EQ(BuntFielderForDie(-1), 0);
}

TEST(BuntCharts, TheCellsOfBothCharts) {
  // The second number grows by 17 a row: SpeedCheck 79, LeadRunnerOut 96, and PopUpOrDoublePlay
  // two rows further down at 130.
  EXPECT_EQ(SacrificeBuntChartCell("Ex", Row::SpeedCheck), (ChartCell{14, 79, 58, 17}));
  EXPECT_EQ(SacrificeBuntChartCell("Pr", Row::PopUpOrDoublePlay), (ChartCell{245, 130, 42, 17}));
  EXPECT_EQ(SacrificeBuntChartCell("Md", Row::LeadRunnerOut), (ChartCell{187, 96, 58, 17}));
  EXPECT_EQ(SacrificeBuntChartCell("xx", Row::Sacrifice), std::nullopt);
  // From RunScores to DoublePlay is four rows of 17, so 68 becomes 136. The cells are 18 high and
  // overlap by a pixel.
  EXPECT_EQ(SuicideSqueezeChartCell("Vg", Squeeze::RunScores), (ChartCell{73, 68, 52, 18}));
  EXPECT_EQ(SuicideSqueezeChartCell("Pr", Squeeze::DoublePlay), (ChartCell{232, 136, 52, 18}));
  EXPECT_EQ(SuicideSqueezeChartCell("", Squeeze::DoublePlay), std::nullopt);
}

// A pulled die is replaced by one that reads a depth shallower in the same power band. At power 5
// a 6 is DeepInTheSeats and becomes 4, which is IntoTheStands; a die that is already JustOver
// stays as it is. Power -1 has no band and leaves the die alone.
TEST(HomeRunDepth, ThePulledBallIsReadShallower) {
  const struct {
    int16_t power;
    int16_t die;
    int16_t pulled;
  } cases[] = {
      {0, 7, 7}, {1, 8, 0}, {1, 9, 0}, {2, 2, 2}, {2, 3, 1}, {3, 7, 1}, {3, 8, 4}, {3, 9, 4},
      {4, 1, 1}, {4, 2, 0}, {5, 5, 0}, {5, 6, 4}, {5, 7, 4}, {4, 8, 4}, {9, 9, 7}, {-1, 9, 9},
  };
  for (const auto& c : cases) EXPECT_EQ(PulledHomeRunDie(c.power, c.die), c.pulled) << c.power << " " << c.die;
}

TEST(HomeRunDepth, DepthByPowerAndDie) {
  using D = HomeRunDepth;
  const D j = D::JustOver, s = D::IntoTheStands, d = D::DeepInTheSeats, m = D::Monster;
  const D expected[3][10] = {
      {j, j, j, j, j, j, j, j, s, s},  // power 0-1
      {j, j, j, s, s, s, s, s, d, d},  // power 2-3
      {j, j, s, s, s, s, d, d, d, m},  // power 4 and more
  };
  // Two powers for each row of expected; 7 shows that the last band goes on above 4.
  const int16_t powers[3][2] = {{0, 1}, {2, 3}, {4, 7}};
  for (int band = 0; band < 3; ++band)
    for (int16_t power : powers[band])
      for (int16_t die = 0; die <= 9; ++die)
        EXPECT_EQ(HomeRunDepthFor(power, die), expected[band][die]) << power << " " << die;
  EXPECT_EQ(HomeRunDepthFor(-1, 5), std::nullopt);
  EXPECT_EQ(HomeRunDepthFor(4, 10), std::nullopt);
}

// The row follows the depth, 19 pixels a step from JustOver at 362 to Monster at 419, and the
// column follows the power band.
TEST(HomeRunDepth, TheLocatorCells) {
  // The left-hand locator: power 4 and a die read as 7 is its third row.
  EXPECT_EQ(HomeRunLocatorCell(4, 7, true), (ChartCell{130, 400, 44, 19}));
  // The left-hand columns stand at 38, 86 and 130, so they have no single step between them.
  EXPECT_EQ(HomeRunLocatorCell(1, 8, true), (ChartCell{38, 381, 44, 19}));
  EXPECT_EQ(HomeRunLocatorCell(3, 0, true), (ChartCell{86, 362, 44, 19}));
  // The right-hand locator's columns stand one cell apart.
  EXPECT_EQ(HomeRunLocatorCell(0, 7, false), (ChartCell{440, 362, 44, 19}));
  EXPECT_EQ(HomeRunLocatorCell(2, 9, false), (ChartCell{484, 400, 44, 19}));
  EXPECT_EQ(HomeRunLocatorCell(6, 9, false), (ChartCell{528, 419, 44, 19}));
  EXPECT_EQ(HomeRunLocatorCell(-2, 9, false), std::nullopt);
}

TEST(GradeChartCells, TheSpOutsRowOfEachDie) {
  // Equal neighbours are dice that share an out: 1 to 3 and 6 to 8 each mark one row.
  const int tops[10] = {56, 73, 73, 73, 90, 107, 124, 124, 124, 141};
  for (int16_t die = 0; die <= 9; ++die) EXPECT_EQ(SpOutsChartCell(die), (ChartCell{89, tops[die], 42, 17})) << die;
  EXPECT_EQ(SpOutsChartCell(10), std::nullopt);
}

// Columns are 44 apart by half grade and rows 19 apart by face. Grade 2.5 is the sixth column, 74
// + 5 * 44 = 294, and "-2" the third face, 72 + 2 * 19 = 110.
TEST(GradeChartCells, TheLowAverageCellOfGradeAndRoll) {
  const struct {
    float grade;
    int16_t roll;
    std::optional<ChartCell> cell;
  } cases[] = {
      {4.0f, 14, ChartCell{426, 72, 44, 19}},   // "R"
      {4.0f, 15, ChartCell{426, 91, 44, 19}},   // "-3"
      {4.0f, 66, ChartCell{426, 205, 44, 19}},  // "3"
      {0.0f, 11, ChartCell{74, 148, 44, 19}},   // "0"
      {0.5f, 36, ChartCell{118, 167, 44, 19}},  // "1"
      {2.5f, 11, ChartCell{294, 110, 44, 19}},  // "-2"
      {4.5f, 11, std::nullopt},                 // off the chart
      {1.25f, 11, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LowAverageBatterChartCell(c.grade, c.roll), c.cell) << c.grade << " " << c.roll;
}

}  // namespace
}  // namespace tvr
