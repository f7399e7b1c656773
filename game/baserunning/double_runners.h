#pragma once
// The runners on a double to the outfield. The lead runners from second and
// third score (a runner from second may misread a ball that came out of an
// outfield check and reach only third); the runner from first scores, stops
// at third or is sent home against a throw; the batter ends on second unless
// the arm check's low band throws him out there.
//
// The routines that take a base state receive the one of the moment the
// double was hit (1, 4, 5 or 7) and pass it on.

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// The last step of the double routines: the runners by BaseState.
void AdvanceRunnersOnDouble(Game& g);
void AdvanceRunnerOnDoubleFirstOnly(Game& g);
void AdvanceRunnersOnDoubleFirstAndThird(Game& g);
void AdvanceRunnersOnDoubleBasesLoaded(Game& g);
void ScoreRunnerFromFirstOnHitAndRunDouble(Game& g);
void ResolveMisreadOnDoubleSecondOnly(Game& g);
void ResolveMisreadOnDoubleSecondAndThird(Game& g);

// Whether the runner from second misread the ball (base states 2 and 6), and
// whether the runner from first behind scoring runners is sent by the
// third-to-home chart (base states 4, 5 and 7).
bool MisreadTestHolds(const Game& g);
bool TrailingRunnerTestHolds(const Game& g);

// The runner from first.
void SendRunnerFromFirstOnDouble(Game& g, int16_t baseState);
void HoldRunnerAtThirdOnDouble(Game& g, int16_t baseState);
void ScoreFastRunnerFromFirstOnDouble(Game& g, int16_t baseState);
void ScoreRunnerFromFirstOnDouble(Game& g, int16_t baseState);
void AdvanceRunnerFromFirstOnRangeCheckDouble(Game& g);
void SendTrailingRunnerHomeOnDouble(Game& g);

}  // namespace tvr
