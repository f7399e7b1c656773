#pragma once
// Foul pops (FP) caught by the catcher or an infielder, and the two skied
// fouls down the outfield lines of the rare-play chart. A dropped foul pop
// is an error but no at-bat: the batter stays at the plate.
//
// `starredParkPlay` nonzero (-1): the pop is the starred result of the home
// club's ballpark card (its park lines).

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

void ResolveFoulPopToCatcher(Game& g, int16_t starredParkPlay);
void ResolveFoulPopToFirst(Game& g, int16_t starredParkPlay);
void ResolveFoulPopToSecond(Game& g);
void ResolveFoulPopToThird(Game& g, int16_t starredParkPlay);
void ResolveFoulPopToShort(Game& g);

void ResolveSkiedFoulDownLeftLine(Game& g);
void ResolveSkiedFoulDownRightLine(Game& g);

// Called by the error check on a dropped foul pop: the error is told and
// scored, and the batting side's slot steps back one so that the same
// batter comes up again.
void ResolveDroppedFoulPop(Game& g);

}  // namespace tvr
