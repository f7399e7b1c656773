#pragma once
// The error checks of a play. A check runs when ErrorCheckFlag is 1 (the
// decision die showed 0); afterwards ErrorCheckFlag is 0 without an error,
// 1 after a one-base error and 2 after a two-base error, and the error
// routines have moved the batter and the runners. The calling play stops
// when it is 1 or 2.

#include "game/engine/game.h"

namespace tvr {

// A base hit: the fielder at FielderPosition[0] may let the ball get by.
void CheckErrorOnHit(Game& g);
// The fielder at FielderPosition[0] may drop a throw during a base-running
// play (never a two-base error); an error sets ErrorCheckFlag to 1.
void CheckDroppedThrowError(Game& g);
// A triple: the outfielder at FielderPosition[0] may bobble the ball or
// throw it past third; the error routines then score the batter.
void CheckErrorOnTriple(Game& g);
// A double to the outfield: a one-base or two-base error by the outfielder
// at FielderPosition[0], the batter and every runner placed by the error.
void CheckOutfieldErrorOnDouble(Game& g);
// A ground ball, pop-up or foul pop to the fielder at FielderPosition[0]; a
// dropped foul pop (FoulPopPlay set) goes to ResolveDroppedFoulPop.
void CheckGroundBallError(Game& g);
// A fly ball to the outfielder at FielderPosition[0]; one-base and two-base
// errors are played alike.
void CheckFlyBallError(Game& g);
// The fielder's throw on a bunt (`throwToAnotherBase` 0 to first, 1 to
// another base): every runner and the batter one or two bases on.
void CheckBuntError(Game& g, int16_t throwToAnotherBase);
// A steal's throw: the catcher's (or, on a decision die of 0, the covering
// fielder's) rating against the STL value, never a two-base error; the
// runners take the bases of a bad throw and the batter stays at the plate.
void CheckStolenBaseError(Game& g);
// The pitcher's pickoff throw (the pickoff routine has set the pickoff flag
// and PlayCode "PKOFF"): the runners take one or two bases; the batter stays
// at the plate.
void CheckPickoffThrowError(Game& g);
// The calls of a dropped long fly and of a dropped deep fly; each plays the
// error to its end, the runners included.
void NarrateErrorOnFairlyDeepFly(Game& g);
void NarrateErrorOnDeepFly(Game& g);

}  // namespace tvr
