#pragma once
// Singles to the outfield. One routine per outfielder records the single,
// tells it, checks for an error on the hit and hands the runners on. Before
// that it may run the outfield check: when the flip card's singles-advance
// code for the runners carries "OF CK", the outfielder's range or arm decides
// whether the batter is held to a single, takes second (the single becomes a
// double) or is thrown out stretching.
//
// The callers count the hit for the batting side before they call, and set
// FielderPosition[0] to the outfielder.

#include "game/engine/game.h"

namespace tvr {

// `ballpark` is true only for a starred ballpark-card single.
void ResolveSingleToLeft(Game& g, bool ballpark);
void ResolveSingleToCenter(Game& g, bool ballpark);
void ResolveSingleToRight(Game& g, bool ballpark);

// The arm form of the outfield check, shared with the doubles: by the
// decision die against the fielder's arm the batter reaches second (the
// double routine of the fielder runs), is held to a single (the single
// routine runs again, completely), or is thrown out stretching
// (OutfieldCheck.ArmCheckLowBand set; the caller goes on with its own hit).
void CheckOutfieldArm(Game& g);

// The batter thrown out at second trying to stretch his single, once the
// runners have moved.
void NailBatterStretchingSingle(Game& g);

// A double held to a single whose outfield check carried the Z marker: with
// a speed-A runner on first every runner scores and the batter stands on
// first (true); otherwise nothing is done (false).
bool ScoreRunnerOnZMarkerFirst(Game& g);
bool ScoreRunnersOnZMarkerFirstAndThird(Game& g);
bool ScoreRunnersOnZMarkerFirstAndSecond(Game& g);
bool ScoreRunnersOnZMarkerBasesLoaded(Game& g);

}  // namespace tvr
