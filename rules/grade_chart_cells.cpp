/*
 * Turns a roll into the rectangle to mark on a chart picture. Chart 41 takes its row straight from
 * the die, while chart 43 first gets the face for the grade and roll, then finds that text among
 * its rows. Both give nullopt when no row matches.
 */
#include "rules/grade_chart_cells.h"

#include <array>
#include <string>
#include <string_view>

#include "rules/card_codes.h"

namespace tvr {

namespace {

// Chart 41: one row per out of the chart.
constexpr std::array<int, 10> kSpOutsRowTop = {
    56,             // 0 HG3
    73,  73,  73,   // 1-3 RG2
    90,             // 4 RG3
    107,            // 5 LF2
    124, 124, 124,  // 6-8 NF1
    141,            // 9 SF3
};
// The zero top is a placeholder, replaced by the die's row.
constexpr ChartCell kSpOutsColumn = {89, 0, 42, 17};

// Chart 43: the grade's column, the face's row.
constexpr int kLowAverageFirstX = 74;
// Half a grade moves 44, exactly one cell width: grade 2.5 starts at 74 + 220 = 294.
constexpr int kLowAverageColumnSpacing = 88;  // per whole grade point
constexpr int kLowAverageCellWidth = 44;
constexpr int kLowAverageFirstY = 72;
constexpr int kLowAverageRowHeight = 19;
// Index sets the height, so order matters: "0" is row 4, at 72 + 76 = 148.
constexpr std::array<std::string_view, 8> kLowAverageFaceRows = {"R", "-3", "-2", "-1", "0", "1", "2", "3"};

}  // namespace

std::optional<ChartCell> SpOutsChartCell(int16_t decisionDie) {
  if (decisionDie < 0 || decisionDie > 9) return std::nullopt;
  ChartCell cell = kSpOutsColumn;
  cell.top = kSpOutsRowTop[static_cast<size_t>(decisionDie)];
  return cell;
}

std::optional<ChartCell> LowAverageBatterChartCell(float grade, int16_t diceRoll) {
  const std::string face = LowAverageBatterFace(grade, diceRoll);
  for (size_t row = 0; row < kLowAverageFaceRows.size(); ++row) {
    if (kLowAverageFaceRows[row] != face) continue;
    return ChartCell{kLowAverageFirstX + static_cast<int>(kLowAverageColumnSpacing * grade),
                     kLowAverageFirstY + kLowAverageRowHeight * static_cast<int>(row), kLowAverageCellWidth,
                     kLowAverageRowHeight};
  }
  return std::nullopt;
}

}  // namespace tvr
