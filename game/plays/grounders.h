#pragma once
// Ground balls to the infielders and back to the pitcher: the hard grounder
// (HG), the routine grounder (RG) and the infield single (SN-inf).
//
// An entry routine does what every grounder shares (the error check, with
// the error moved to the pivot man on a die of 0; the fielding pitcher's
// endurance; the drawn-in infield and run on contact; the situation chart)
// and then settles the play by the bases: the double-play try with a runner
// on first, the hit and run, the drawn-in infield that holds or cuts down the
// runner on third, the run that scores on the out at first. Every play is
// finished inside the call: the narration first (it reads the bases as they
// were), then the runners, the runs and the outs, the last out recorded last.
//
// The first out of a double play is counted directly (Outs + 1 and the
// pitcher's out); a double play is only tried with fewer than two outs.

#include <cstdint>
#include <optional>

#include "game/engine/game.h"

namespace tvr {

// ---- Entry routines. The caller has set ErrorCheckFlag (1: check for an
// error); for the pitcher also FielderPosition[0] = 1.
void ResolveHardGrounderToFirst(Game& g);
void ResolveHardGrounderToSecond(Game& g);
void ResolveHardGrounderToThird(Game& g);
void ResolveHardGrounderToShort(Game& g);
void ResolveRoutineGrounderToFirst(Game& g);
void ResolveRoutineGrounderToSecond(Game& g);
void ResolveRoutineGrounderToThird(Game& g);
void ResolveRoutineGrounderToShort(Game& g);
void ResolveHardGrounderToPitcher(Game& g);
void ResolveRoutineGrounderToPitcher(Game& g);

// The infield single: the single booked, the fielder picked by a fresh
// decision die unless a range check chose him, the runners moved up and the
// batter on first. The callers count the hit for the batting side.
void ResolveInfieldSingle(Game& g);

// Chart 15 (InFieldInCheck), waited for; nothing in quick play.
void ShowInfieldInChart(Game& g);

// ---- Double plays. The row is the batter's speed (RunnerSpeedLetter, set
// by the caller's speed check), the column the fielder's group (first or
// third baseman, second baseman or shortstop). The decision die plus the
// pivot man's double-play rating must lie from -1 to the chart's limit.
enum class GrounderKind { Hard, Routine };
// The limit of the chart's cell; nothing for a speed other than A to C or a
// fielder other than 3 to 6 (no double play).
std::optional<int16_t> DoublePlayLimit(GrounderKind kind, int16_t speedLetter, int16_t fielder);
// Chart 13 with the cell of the batter's speed and the fielder marked, then
// the wait; in quick play nothing at all.
void ShowHardGrounderDoublePlayChart(Game& g);
void ShowRoutineGrounderDoublePlayChart(Game& g);
// True when the double play is made. Reads the fielding side's pivot man's
// rating (which may send a middle infielder to second himself); changes no
// runner or out.
bool CheckHardGrounderDoublePlay(Game& g);
bool CheckRoutineGrounderDoublePlay(Game& g);

}  // namespace tvr
