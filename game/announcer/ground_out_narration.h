#pragma once
// The announcer's calls of ground-ball outs: hard and routine grounders to
// the infielders and the pitcher, their double plays, forces and the double
// play that the batter beats. Each call runs before the play routine moves a
// runner or records an out, so Outs still counts the outs before the play.
// Besides its lines a call keeps the play's bookkeeping in every mode: the
// score-sheet code, the out line where its rule asks for one (display only),
// and for a double play the fielding team's double play and the flag that
// tells the out line the double play ends the half-inning. It moves no
// runner and records no out or run.

#include "game/engine/game.h"

namespace tvr {

// ---- Shared by the ground-ball calls.
// The short remark after a play with runners moving: "ONE DOWN", "TWO AWAY"
// and the like, or the out line at two outs. Display only.
void NarrateOutsRemark(Game& g);
// A double play tried and not made: "FC 3-6", "FC 4-6", "FC 5-4" or
// "FC 6-4" by the fielder who fielded the ball; no out line.
void NarrateRelayBeaten(Game& g);

// ---- Hard grounders, one out.
// Bases empty or two outs: the opener (with the two-out force at second on
// chart 48, display only) and its continuation, the out at first.
void NarrateHardGrounderToSecond(Game& g);
void NarrateHardGrounderToSecondContinued(Game& g);
void NarrateHardGrounderToThird(Game& g);
void NarrateHardGrounderToThirdContinued(Game& g);
void NarrateHardGrounderToShort(Game& g);
void NarrateHardGrounderToShortContinued(Game& g);
// "GO 3-1" (decision die 0-1, the pitcher covers) or "GO 3U"; chart 49.
void NarrateHardGrounderToFirst(Game& g);
void NarrateHardGrounderToPitcher(Game& g);
// Hit and run: the runners move up while the batter is out.
void NarrateHardGrounderToSecondRunnersAdvance(Game& g);
void NarrateHardGrounderToThirdRunnersAdvance(Game& g);
void NarrateHardGrounderToShortRunnersAdvance(Game& g);
void NarrateHardGrounderToFirstRunnersAdvance(Game& g);
// The infield drawn in holds the runner on third.
void NarrateHardGrounderToSecondRunnerHolds(Game& g);
void NarrateHardGrounderToThirdRunnerHolds(Game& g);
void NarrateHardGrounderToShortRunnersHold(Game& g);
void NarrateHardGrounderToFirstRunnersHold(Game& g);
// Bases loaded, infield in: the force at the plate alone.
void NarrateHardGrounderToSecondForceAtHome(Game& g);
void NarrateHardGrounderToThirdForceAtHome(Game& g);
void NarrateHardGrounderToShortForceAtHome(Game& g);
void NarrateHardGrounderToFirstForceAtHome(Game& g);
// Runner on second alone: he moves up to third, or stays.
void NarrateHardGrounderToSecondRunnerToThird(Game& g);
void NarrateHardGrounderToFirstRunnerToThird(Game& g);
void NarrateHardGrounderToThirdRunnerStays(Game& g);
void NarrateHardGrounderToShortRunnerStays(Game& g);

// ---- Hard-grounder double plays.
void NarrateHardGrounderToSecondDoublePlay(Game& g);
void NarrateHardGrounderToShortDoublePlay(Game& g);
void NarrateHardGrounderToThirdDoublePlay(Game& g);
void NarrateHardGrounderToFirstDoublePlay(Game& g);
// Bases loaded, infield in: home, then the catcher to first.
void NarrateHardGrounderToSecondDoublePlayHomeFirst(Game& g);
void NarrateHardGrounderToThirdDoublePlayHomeFirst(Game& g);
void NarrateHardGrounderToShortDoublePlayHomeFirst(Game& g);
void NarrateHardGrounderToFirstDoublePlayHomeFirst(Game& g);
// Back to the pitcher: runners on first and second, first and third, and
// first alone or the bases loaded ("DP 163" or "DP 123" by the bases).
void NarrateHardGrounderToPitcherDoublePlay143(Game& g);
void NarrateHardGrounderToPitcherDoublePlay163(Game& g);
void NarrateHardGrounderToPitcherDoublePlay(Game& g);

// ---- Routine grounders, one out.
void NarrateRoutineGrounderToFirst(Game& g);
void NarrateRoutineGrounderToSecond(Game& g);
void NarrateRoutineGrounderToSecondContinued(Game& g);
void NarrateRoutineGrounderToThird(Game& g);
void NarrateRoutineGrounderToThirdContinued(Game& g);
void NarrateRoutineGrounderToShort(Game& g);
void NarrateRoutineGrounderToShortContinued(Game& g);
// Fewer than two outs with runners on: the out at first.
void NarrateRoutineGrounderToFirstOutAtFirst(Game& g);
void NarrateRoutineGrounderToSecondOutAtFirst(Game& g);
void NarrateRoutineGrounderToThirdOutAtFirst(Game& g);
void NarrateRoutineGrounderToShortOutAtFirst(Game& g);
void NarrateRoutineGrounderToPitcher(Game& g);
// What the runners do on the out at first (display only).
void NarrateRunnerRemark(Game& g);

// ---- Routine-grounder double plays and forces.
void NarrateRoutineGrounderToSecondDoublePlay(Game& g);
void NarrateRoutineGrounderToThirdDoublePlay(Game& g);
void NarrateRoutineGrounderToShortDoublePlay(Game& g);
void NarrateRoutineGrounderToFirstDoublePlay(Game& g);
void NarrateRoutineGrounderToSecondForceOnly(Game& g);
void NarrateRoutineGrounderToThirdForceOnly(Game& g);
void NarrateRoutineGrounderToShortForceOnly(Game& g);
void NarrateRoutineGrounderToFirstForceOnly(Game& g);
void NarrateRoutineGrounderToSecondForceAtHome(Game& g);
void NarrateRoutineGrounderToThirdForceAtHome(Game& g);
void NarrateRoutineGrounderToShortForceAtHome(Game& g);
void NarrateRoutineGrounderToFirstForceAtHome(Game& g);
void NarrateRoutineGrounderToPitcherForceAtSecond(Game& g);
void NarrateRoutineGrounderToPitcherForceAtHome(Game& g);

}  // namespace tvr
