#pragma once
// How deep a home run went, by the home-run locator chart (chart 50): the
// batter's power picks a band, the red die a row, and a ball pulled down the
// batter's own line is read a few rows shallower.

#include <cstdint>
#include <optional>

#include "rules/bunt_charts.h"

namespace tvr {

enum class HomeRunDepth : int16_t { JustOver = 0, IntoTheStands = 1, DeepInTheSeats = 2, Monster = 3 };

// The power band of a card's power rating: 0 (0-1), 1 (2-3), 2 (4 and more);
// nothing for a negative rating.
std::optional<int> HomeRunPowerBand(int16_t power);

// The die a pulled home run is read with; a die the band does not move, or
// a negative power, stays.
int16_t PulledHomeRunDie(int16_t power, int16_t decisionDie);

// The depth of a die 0..9 for a power rating; nothing for a negative power
// or a die off the die.
std::optional<HomeRunDepth> HomeRunDepthFor(int16_t power, int16_t decisionDie);

// The locator cell of the power band and the die: the left-hand locator (the
// pulled reading) or the right-hand one (read as rolled).
std::optional<ChartCell> HomeRunLocatorCell(int16_t power, int16_t decisionDie, bool leftHandLocator);

}  // namespace tvr
