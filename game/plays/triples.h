#pragma once
// Triples to the three outfielders: the pitcher charged, the triple
// recorded and called, the outfielder's error check, then every runner
// scores and the batter stands on third.

#include "game/engine/game.h"

namespace tvr {

// ErrorCheckFlag as the dice left it (1 after a red 0). An error found on
// the triple finishes the play in the error routines.
void ResolveTripleToCenter(Game& g);
// A triple to center from a starred ballpark result (the park's own line).
void ResolveTripleToCenter(Game& g, int16_t starredParkPlay);
void ResolveTripleToLeft(Game& g);
void ResolveTripleToRight(Game& g);

// The runners of the base state score, lead runner first, each checked for
// the end of the game (the winning run stops the play: the runners behind
// it stay where they are); the batter goes to third.
void AdvanceRunnersOnTriple(Game& g);

}  // namespace tvr
