#pragma once
// Errors on ground balls, pop-ups and infield singles: the one-base and
// two-base resolutions, the runner moves of each, the infielders' own
// one-base advances (read off the die their description chart rolled) and
// the narrations with their description charts. Runs scored on an error's
// advance are unearned and carry no run batted in; the scorer goes into the
// batting side's ErrorRunners (the play's first run in entry 0, its second
// in entry 1).

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// ---- The resolutions the ground-ball and fly-ball checks hand an error to.
// `ResolveOneBaseError`: a ground ball told by its kind (hard, routine or
// slow grounder) and moved by the fielder's own advance (outfielders and
// plays that are no ground ball: one base each); a pop-up told and moved
// one base.
void ResolveOneBaseError(Game& g);
// `ResolveTwoBaseError`: a ground ball or pop-up told, then two bases each;
// a fly ball told and moved by the fly-ball error call.
void ResolveTwoBaseError(Game& g);

// Every runner one base on and the batter on first.
void AdvanceRunnersOneBaseOnError(Game& g);
// Every runner two bases on and the batter on second; with runners on second
// and third a run that ends the game stops the play.
void AdvanceRunnersTwoBasesOnError(Game& g);
// A bad throw on a steal; the batter stays at the plate.
void AdvanceRunnersOnStealError(Game& g);

// ---- Infield singles of a range play: the hit stands and every runner,
// the batter (on first) included, takes one or two more bases.
void ResolveInfieldSingleOneBaseError(Game& g);
void ResolveInfieldSingleTwoBaseError(Game& g);

// ---- The infielders' one-base advances, by DecisionDieValue as the
// description chart left it. Flags are 0 false, -1 true.
void AdvanceRunnersOnPitcherError(Game& g, int16_t slowGrounder);
void AdvanceRunnersOnCatcherError(Game& g);
void AdvanceRunnersOnFirstBaseError(Game& g, int16_t hardGrounder);
void AdvanceRunnersOnSecondBaseError(Game& g, int16_t hardGrounder);
void AdvanceRunnersOnShortstopError(Game& g, int16_t hardGrounder);
void AdvanceRunnersOnThirdBaseError(Game& g, int16_t hardGrounder, int16_t slowGrounder);

// ---- Narration: lines and score-sheet codes only; no runner moves.
// The error on a slow grounder or an infield single (fielder 1 to 6).
void NarrateErrorOnSlowGrounder(Game& g);
// The errors on hard and routine grounders: a one-base error by an
// infielder told by his description chart, then "E1" to "E6".
void NarrateErrorOnHardGrounder(Game& g);
void NarrateErrorOnRoutineGrounder(Game& g);
// The opener of a dropped short fly, by the caller's PhraseRollValue.
void NarrateShortFlyErrorOpener(Game& g);
// How the ball got away and every runner's two bases.
void NarrateTwoBaseErrorOnHardGrounder(Game& g);
// Leaves FielderPosition[0] at the first baseman; the caller puts it back.
void NarrateTwoBaseErrorOnRoutineGrounder(Game& g);
void NarrateTwoBaseErrorOnSlowGrounder(Game& g);
void NarrateTwoBaseErrorOnPopUp(Game& g);
// "E1" to "E6" by FielderPosition[0]; nothing for an outfielder.
void RecordInfieldErrorCode(Game& g);

// ---- The infield error description charts (57 pitcher, 56 catcher, 55
// first, 54 second, 52 third, 53 shortstop): each rolls the decision die
// that the fielder's advance reads, in quick play too. A row that names a
// second fielder leaves FielderPosition[0] at him.
void DescribePitcherError(Game& g, int16_t slowGrounder);
void DescribeCatcherError(Game& g);
void DescribeFirstBaseError(Game& g);
void DescribeSecondBaseError(Game& g);
void DescribeThirdBaseError(Game& g, int16_t slowGrounder);
void DescribeShortstopError(Game& g);

}  // namespace tvr
