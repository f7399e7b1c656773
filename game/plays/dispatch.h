#pragma once
// The two result dispatchers: DispatchHitCode for the hit codes (after the
// hit was credited) and DispatchBattedBallCode for every other code. Both
// draw the hitting flip card and read the fielder from the cell the code
// names.
//
// A cell that names no fielder the family has a play for gives the family's
// usual fielder (shortstop, center fielder, catcher on a foul pop), so that
// a damaged flip card still plays the ball out.
// A code that no dispatcher knows is a DataFileError naming the card cell it
// came from.

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// The hit codes' routing is in hit_dispatch.cpp.
void DispatchHitCode(Game& g);
// pitcherCardFlag: -1 for a code read from the pitcher's card, else 0. The
// outs' routing is in batted_ball_dispatch.cpp.
void DispatchBattedBallCode(Game& g, int16_t pitcherCardFlag);

// ---- Routines of the wild-pitch, rare-play and computer manager
// subsystems that the card-result routes call.

// With runners on: the pitcher's wild-pitch rating and the decision die
// against the catcher's range; true when a pitch gets away (a new decision
// die then says which: wild_pitches.cpp).
bool CheckWildPitchPassedBall(Game& g);
// A decision die 0..7 is a wild pitch charged to the pitcher, 8..9 a passed
// ball charged to the catcher; every runner moves up one base and a runner
// on third scores (unearned on a passed ball).
void ResolveWildPitchOrPassedBall(Game& g);
// The rare-play chart of "RP/+WP" (rare_plays.cpp).
void RunRarePlayChart(Game& g);
// The computer manager's infield (infield_positioning.cpp).
void DecideCmInfieldPositioning(Game& g);

}  // namespace tvr
