#pragma once
// Medium fly balls caught by an outfielder (NF; SF with ShortFlyFlag 1): the
// batter is out. After a normal fly with fewer than two outs the runner on
// third may tag up and try to score; runners on first and second never move.
// A short fly allows no tag-up.

#include "game/engine/game.h"

namespace tvr {

void ResolveFlyOutToLeft(Game& g);
void ResolveFlyOutToCenter(Game& g);
void ResolveFlyOutToRight(Game& g);

// The runner on third's tag-up by the bases (3, 4, 6, 7), after the batter's
// out with FielderPosition[0] the outfielder: the offense's question, the
// throw, the run or the out at the plate.
void TagUpOnFlyOutThirdOnly(Game& g);
void TagUpOnFlyOutFirstAndThird(Game& g);
void TagUpOnFlyOutSecondAndThird(Game& g);
void TagUpOnFlyOutBasesLoaded(Game& g);

}  // namespace tvr
