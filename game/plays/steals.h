#pragma once
// The running game between pitches: the steal attempt of the lead runner
// (ResolveStealAttempt, declared in running_game.h), the automatic steal
// check with its signal slots (CheckAutoSteal), the jump chart, the pickoff
// and balk chart, the safe and out outcomes, the double steal and the steal
// of home.
//
// The steal state lives in the game state under these names: RunnerGoing is
// StealAttemptMade, BothRunnersGoing StrikeoutOnPlayFlag, the double-steal
// throw flags DoubleStealChoiceSecond / Third, StealSucceeded StealThrowMade,
// the half-inning ended on the bases InningEndedOnBases, an automatic
// attempt AutoStealActive, a steal a person chose StealChosenByManager, a
// qualified runner StealSignalQualified, the ratings StealPitcherRating
// (pitcher's hold), StealCatcherArm, StealRunnerRating,
// StealRunnerRatingBase (the trailing runner) and StealSbfValue (the steal
// number); the rest is in Game::steal.
//
// A steal is shown only outside quick play and while the out-of-town
// scoreboard is not running the game; every roll, move, run, out and
// statistic is the same either way.

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// Lines, charts and windows of the steal plays appear.
bool StealShown(const Game& g);

// ---- The attempt.
// StealRunnerName and the target base by BaseState: the runner on first with
// a runner on first (also with first and third), on second with second or
// first and second, on third otherwise; nothing with the bases empty.
void SetStealRunnerByBaseState(Game& g);
// The fielding pitcher's hold rating and balk rating, the catcher's arm and
// the lead and trailing runners' steal ratings, for the current batter.
void LoadStealDefenseRatings(Game& g);
// The runner in StealRunnerName: his SBF and SBR, the pitcher's SBF, and the
// steal number (the runner's SBF alone in the 1964 and 1971 seasons).
void LoadStealRatings(Game& g);
// The steal roll: red (a 0 asks for the error check on the throw), white
// and black; a steal of third reads 13 and more one higher.
void RollStealDice(Game& g);
// A pickoff throw looked at for an error before the runner goes; true when
// it went wild and ended the attempt (the error counted here).
bool CheckStealPickoffThrowError(Game& g);
// Ends the attempt with nobody moving.
void EndStealWithRunnerHolding(Game& g);
// Ends an attempt that played a throw, a pickoff or a balk.
void EndStealAttempt(Game& g);
// Marks the row of the steal rating on the stolen-base chart.
void HighlightStolenBaseChart(Game& g, float rating);

// ---- The automatic steal check and the signal slots.
// True: no automatic attempt in this situation.
bool CheckAutoStealSituation(Game& g);
// The runner is a pitcher: true when his SBF lets him steal.
bool CanPitcherRunnerSteal(Game& g);
// The base's part of the steal cell says "NA".
bool IsNoAttemptCode(Game& g);
void LookUpStealSignal(Game& g);
int16_t ReadAutoStealNumber(Game& g);
void RememberStealRunner(Game& g, bool qualified);
// The qualification of an automatic attempt against the automatic steal
// number; false when it ended the attempt with the runner holding.
bool QualifyAutoStealRunner(Game& g, int16_t autoStealNumber, bool askPerson);

// ---- The jump, pickoff and balk charts.
void RollJumpChart(Game& g);
void RollJumpDice(Game& g);
// Plays the pickoff or the balk of the chart; false when the chart gives
// neither.
bool RollPickoffBalkChart(Game& g);

// ---- The outcomes.
// The runner is safe. `forcedError`: the attempt already made the catcher's
// throw an error.
void ResolveStolenBase(Game& g, bool forcedError);
void ResolveCaughtStealing(Game& g);
void NarrateOutAtHomeOnSteal(Game& g);
void NarrateOutAtSecondOnSteal(Game& g);
void NarrateOutAtThirdOnSteal(Game& g);

// ---- Double steals, the throw-through and the steal of home.
// Runners on first and second: both go or the lead runner alone, and the
// defense's throw.
void ResolveDoubleStealChoice(Game& g);
// Runners on first and third, shown games only: the defense's throw through
// to second and the offense's steal of home on it. True when the defense
// held the ball and the attempt is over (the runner from first stole).
bool ResolveThrowThrough(Game& g);
// The steal of home (target base 4); it ends the attempt.
void ResolveStealOfHome(Game& g);
void ShowStealHomeChart(Game& g);

}  // namespace tvr
