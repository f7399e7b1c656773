#pragma once
// The squeeze: a bunt with a runner on third, who breaks for the plate with
// the pitch. The suicide squeeze chart (23) gives one of five outcomes.

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// The batter squares, the chart is read and its outcome played.
void ResolveSqueeze(Game& g);

// Chart 23: rolls, reads the batter's bunt rating and returns the outcome
// 0..4 (0 for a rating the chart does not know). Then a fresh red die (kept
// from the roll when the runner is out at home) picks the fielder.
int16_t ReadSuicideSqueezeChart(Game& g);

// The five outcomes.
void SqueezeScoresRun(Game& g);
void SqueezeMissedRunnerOut(Game& g);
void SqueezeRunnerOutAtHome(Game& g);
void SqueezeBuntStrikeout(Game& g);
void SqueezeDoublePlay(Game& g);

}  // namespace tvr
