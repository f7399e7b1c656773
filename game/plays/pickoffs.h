#pragma once
// The pitcher against the runners between pitches: the balk, which moves
// every runner up one base, and the pickoff of the lead runner. The steal
// attempt decides when either happens; these carry it out.

#include "game/engine/game.h"

namespace tvr {

// Every runner one base on, a runner on third scoring (charged to the
// pitcher, no run batted in). Marks the steal as settled (StealThrowMade).
void ResolveBalk(Game& g);
// The lead runner is out. As the third out it ends the half-inning on the
// bases: the batter at the plate then leads off next time, unless his plate
// appearance is already over (a strikeout on a hit and run).
void ResolvePickoffOfLeadRunner(Game& g);

}  // namespace tvr
