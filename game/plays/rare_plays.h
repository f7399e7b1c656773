#pragma once
// The rare-play chart (chart 4) of the card result "RP/+WP": a first roll of
// the white and black dice picks a play around the pitcher and the catcher;
// 11 to 16 roll again, and the second roll picks one of the wild plays of
// wild_plays.h. Both rolls go through tables, from the roll to the routine
// that plays it.

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// Rolls the chart, shows it with the rolled row marked (not in quick play)
// and plays the row; 11 to 16 go on to the second roll. Declared with the
// dispatchers in dispatch.h, where the plate appearance reaches it.
void RunRarePlayChart(Game& g);

// The chart's own first-roll plays; FielderPosition[0] is set by the chart.
void ResolveRarePlayRollerToCatcher(Game& g);
void ResolveRarePlayRollerToPitcher(Game& g);
void ResolveRarePlayLineOutToPitcher(Game& g);

// Plays one second roll (11..66) on the current bases and outs, as the
// chart does after its own second roll; the chart's text override included.
void PlayRarePlaySecondRoll(Game& g, int16_t secondRoll);

// The row of the chart picture for a first roll (its top pixel row).
int RarePlayChartRowTop(int16_t firstRoll);

}  // namespace tvr
