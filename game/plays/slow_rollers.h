#pragma once
// Slow rollers (SG): a weak ground ball that the infielder has to charge.
// One entry routine per infielder does what every slow roller shares (the
// error check, the fielding pitcher's endurance, the play at the plate when
// the drawn-in infield meets a runner going on contact, the runner chart)
// and then settles the play by the bases. A slow roller makes one out at
// most: the batter at first, or a lead runner forced or thrown out while
// the batter reaches on a fielder's choice. It is never a hit or a double
// play.

#include "game/engine/game.h"

namespace tvr {

void ResolveSlowRollerToFirst(Game& g);
void ResolveSlowRollerToSecond(Game& g);
void ResolveSlowRollerToThird(Game& g);
void ResolveSlowRollerToShort(Game& g);

// Whether the fielder (3 to 6) is drawn in for a slow roller: the corners
// for InfieldIn 1 or CornersIn, the middle infielders for InfieldIn 1
// without CornersIn; the second baseman with the bases loaded whenever
// InfieldIn is set.
bool SlowRollerFielderPlaysIn(const GameState& s, int16_t fielder);

}  // namespace tvr
