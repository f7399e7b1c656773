#pragma once
// Where the rolled cell lies on the pictures of the SP outs chart (41) and
// the low-average batter chart (43).

#include <cstdint>
#include <optional>

#include "rules/bunt_charts.h"

namespace tvr {

// Chart 41: the row of a red die 0..9.
std::optional<ChartCell> SpOutsChartCell(int16_t decisionDie);

// Chart 43: the cell of a grade (0.0 .. 4.0) and a roll 11..66, by the face
// the roll gives for the grade.
std::optional<ChartCell> LowAverageBatterChartCell(float grade, int16_t diceRoll);

}  // namespace tvr
