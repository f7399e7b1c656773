#pragma once
// How deep a home run went: the red die read on the home-run locator chart
// against the batter's power (a ball pulled down his own line reads
// shallower), then three lines of one of four depths. The home-run calls of
// the announcer tell it after the drive; it changes nothing of the game, so
// its die and its wording come from the wording stream (a side that rolls its
// own dice rolls the die by hand).

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// The calls to the corners and to left and right field (and to left-center
// and right-center when the fielder is the left or right fielder); a nonzero
// `cornerFlag` (down the lines) gives the corner wording of a ball just over.
void DescribeHomeRunDepth(Game& g, int16_t cornerFlag);
// The calls to center field and the other power alleys: no pull.
void DescribeHomeRunDepthUnadjusted(Game& g);

// The four depths, three lines each by PhraseRollValue.
void DescribeHomeRunJustOver(Game& g, int16_t cornerFlag);
void DescribeHomeRunIntoStands(Game& g);
void DescribeHomeRunDeepInSeats(Game& g);
void DescribeHomeRunMonster(Game& g);

}  // namespace tvr
