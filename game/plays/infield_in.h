#pragma once
// A ground ball to an infielder with the whole infield drawn in, a runner on
// third going on contact and first base open (runner on third, or on second
// and third): the play at the plate. The runner's speed, the defence's
// choice to throw home and the speed roll decide whether he scores while the
// batter is out at first, is safe at the plate (the batter on by a fielder's
// choice) or is out at the plate (the batter on first).
//
// The calling grounder routine has set FielderPosition[0] (3 to 6), made the
// error check and charged the pitcher's endurance for the out; this routine
// records the out itself where there is one.

#include <cstdint>
#include <string>

#include "game/engine/game.h"

namespace tvr {

// The kinds of ground ball; the kind chooses the call and shifts the
// runner's roll (a hard grounder takes 3 off the die, a slow roller adds 5).
inline constexpr int16_t kHardGrounderKind = 1;
inline constexpr int16_t kRoutineGrounderKind = 2;
inline constexpr int16_t kSlowRollerKind = 3;

// `ResolveInfieldInPlayAtPlate`: the whole play. A slow roller with a runner
// of speed A or B scores him without a throw. With two outs before the play
// an out at first ends the half-inning before the runner can score.
void ResolveInfieldInPlayAtPlate(Game& g, int16_t kind);
// The name the ground-ball routines use for it.
inline void ResolveInfieldInGrounder(Game& g, int16_t kind) { ResolveInfieldInPlayAtPlate(g, kind); }

// The calls of the outcomes: lines outside quick play, the score-sheet code
// always.
void NarrateHardGrounderOutAtPlate(Game& g);
void NarrateRoutineGrounderOutAtPlate(Game& g);
void NarrateSlowRollerOutAtPlate(Game& g);
void NarrateHardGrounderFielderChoiceAtPlate(Game& g);
void NarrateRoutineGrounderFielderChoiceAtPlate(Game& g);
void NarrateSlowRollerFielderChoiceAtPlate(Game& g);
// No throw home: the call, then the run (unless the out ends the
// half-inning) and the out at first.
void ResolveSureOutAtFirst(Game& g, int16_t kind);
void NarrateSureOutAtFirst(Game& g, int16_t kind);
// A slow roller with a fast runner: no play at the plate.
void NarrateNoPlayAtPlate(Game& g);

// "IT'S NOW <higher> TO <lower>" with the run being scored counted for the
// batting side.
std::string NewScoreLine(const GameState& s);

}  // namespace tvr
