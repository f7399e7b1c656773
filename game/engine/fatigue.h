#pragma once
// Pitcher fatigue. Once a pitcher's endurance has fallen to zero or below,
// the fatigue chart decides by the decision die whether he is tired for the
// current plate appearance; a tired pitcher's card does not overrule the
// batter's. The lower the endurance, the more die values tire him.

#include <cstdint>
#include <optional>

#include "game/engine/game.h"

namespace tvr {

// One row of the fatigue chart (chart 10).
struct FatigueBand {
  int band;                 // 1..5
  int16_t highestTiredDie;  // tired when the decision die is 0 .. this
  int rowTop;               // top of the chart row to mark, in pixels
};

// The band of an endurance; none above 0 (no chart).
std::optional<FatigueBand> FatigueBandFor(float endurance);

// Checks the fielding side's pitcher against the decision die; the result is
// in PitcherFatigued. Outside quick play the chart is shown with the band
// marked.
void CheckPitcherFatigue(Game& g);

// Chart 29 (the starter's fatigue adjustment) outside quick play, for an
// argument of 0 or 1; any other argument shows nothing.
void ShowStarterFatigueChart(Game& g, int16_t which);

}  // namespace tvr
