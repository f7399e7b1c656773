#pragma once
// Line drives to an infielder (LO): caught for an out, never an error. A
// runner who left his base may be doubled off: the runner on third who broke
// on contact against the drawn-in infield, the runner of a hit and run, or on
// a low decision die the runner at the fielder's own base. Against the
// drawn-in infield a liner may also get through for a single.

#include "game/engine/game.h"

namespace tvr {

void ResolveLineDriveToFirst(Game& g);
void ResolveLineDriveToSecond(Game& g);
void ResolveLineDriveToThird(Game& g);
void ResolveLineDriveToShort(Game& g);

// `ResolveLineDriveDoublePlay`: after the catch, the lead runner of a hit and
// run is doubled off (first, second or third by the bases) and his out
// recorded; the fielding pitcher gains 0.33 of endurance. With the bases
// empty only the out is recorded.
void ResolveLineDriveDoublePlay(Game& g);

}  // namespace tvr
