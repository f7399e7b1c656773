#pragma once
// Infield pop-ups (PU): the batter is out. With runners on first and second,
// or the bases loaded, and fewer than two outs the umpire calls the infield
// fly rule and no error can happen; otherwise the fielder may drop the ball
// (the error check) before the catch is told. No runner moves on a caught
// pop-up.

#include "game/engine/game.h"

namespace tvr {

void ResolvePopUpToCatcher(Game& g);
void ResolvePopUpToFirst(Game& g);
void ResolvePopUpToSecond(Game& g);
void ResolvePopUpToThird(Game& g);
void ResolvePopUpToShort(Game& g);

// Tells the infield fly, lowers the fielding pitcher's endurance and writes
// "PO (if)"; the caller records the out. Nothing with two outs.
void ApplyInfieldFlyRule(Game& g);

}  // namespace tvr
