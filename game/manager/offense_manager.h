#pragma once
// The offense computer manager's steps behind DecideCmOffense
// (computer_manager.h). Each step leaves its own letter in DecisionLetter or
// nothing: "S" steal, "R" hit and run, "B" bunt, "H" hit away, "C" a
// substitution that restarts the pitch. The tables themselves are in
// rules/offense_play_tables.h and rules/offense_pinch_tables.h.

#include "common/formats/game_side.h"
#include "game/engine/game.h"
#include "rules/offense_play_tables.h"

namespace tvr {

// The batting side's situation as the tables read it, with the roll that
// stands in PhraseRollValue.
OffenseSituation CurrentOffenseSituation(const Game& g);

// The first four characters of the batter's lineup entry are his own
// team's pitcher's.
bool IsBatterOwnPitcher(const GameState& s);

// A fresh roll 0..99 into PhraseRollValue, from the game's dice stream: the
// manager's choice changes the play, so showing a game must not change it.
void DrawOffenseRoll(Game& g);

// ---- The entry's own steps.
// "H" late in the game when the batting side trails by too much.
void DecideCmHitAwayWhenBehind(Game& g);
// RunnerStealGrade from the card of the runner on first, with a runner on
// first alone or first and third.
void LoadRunnerOnFirstStealGrade(Game& g);

// ---- The play chooser by base state: one of "S", "R", "B", "H".
void ChooseCmPlay(Game& g);
// RunnerSpeedLetter of the player in SpeedCheckName (RunnerName): A, B or C;
// any other letter leaves it as it was.
void LoadBatterSpeedLetter(Game& g);
void DecideCmStealFirstAndThird(Game& g, double composite, int16_t stealGrade, int runDifference);
// The steal of second with a runner on first alone; the late table decides
// when the early one did not call the steal.
void DecideCmStealSecond(Game& g);
void DecideCmStealSecondLate(Game& g);
void DecideCmHitAndRunOnFirst(Game& g, double composite, int16_t stealGrade, int runDifference);
void DecideCmHitAndRunOnFirstByGrade(Game& g, double composite, int16_t stealGrade, int runDifference);
void DecideCmHitAndRunFirstAndThird(Game& g, double composite, int16_t stealGrade, int runDifference);
void DecideCmHitAndRunFirstAndSecond(Game& g, double composite, int16_t stealGrade, int runDifference);

// ---- Bunts.
void DecideCmSacrificeBunt(Game& g);
void DecideCmPitcherBuntRunnerOnFirst(Game& g);
void DecideCmPitcherBuntRunnerOnSecond(Game& g);
void DecideCmPitcherBuntFirstAndSecond(Game& g);

// ---- Pinch runners: a slow runner on first or second late in a close game.
void ChoosePinchRunner(Game& g, Side side);
inline void ChooseVisitorPinchRunner(Game& g) { ChoosePinchRunner(g, Side::Visitors); }
inline void ChooseHomePinchRunner(Game& g) { ChoosePinchRunner(g, Side::Home); }

// ---- Pinch hitters for a hitter, from the seventh inning on.
void DecideCmPinchHitter(Game& g);
void PlanPinchHitter(Game& g, Side side);
inline void PlanVisitorPinchHitter(Game& g) { PlanPinchHitter(g, Side::Visitors); }
inline void PlanHomePinchHitter(Game& g) { PlanPinchHitter(g, Side::Home); }

// ---- Pinch hitter for the pitcher due up.
void DecideCmPinchHitForPitcher(Game& g);
// Newer seasons: a small late lead wants the closer, if one is ready.
void DecideCmPinchHitForCloser(Game& g);
void FindAvailableCloser(Game& g, Side side);
inline void FindVisitorAvailableCloser(Game& g) { FindAvailableCloser(g, Side::Visitors); }
inline void FindHomeAvailableCloser(Game& g) { FindAvailableCloser(g, Side::Home); }

}  // namespace tvr
