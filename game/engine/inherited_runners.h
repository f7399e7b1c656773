#pragma once
// Inherited runners. A run is first charged to the pitcher on the mound;
// when a reliever came in with runners on base and one of them scores later,
// the run (and the earned run, when it was earned) moves back to the
// pitcher who faced that runner. The runners on base are remembered at each
// pitching change with the runs each had scored; after every plate
// appearance a runner whose runs have grown since has scored.

#include <cstdint>
#include <string_view>

#include "common/formats/game_side.h"
#include "game/engine/game.h"

namespace tvr {

// The name that stands for an empty base in the remembered runners.
inline constexpr std::string_view kEmptyBaseRunner = "DUMMY";

// At a pitching change, once the new pitcher is in place: remembers the
// batting side's runners on first, second and third and their game runs.
void StoreInheritedRunners(Game& g);

// After every plate appearance (and before the game ends): moves the runs of
// remembered runners who have scored since, then, after a change of sides,
// empties the tables of the half-inning that ended.
void CheckInheritedRunnerRuns(Game& g);

// Moves one run of this runner among one side's pitchers: to the latest
// pitcher who faced him, from the latest pitcher it was charged to.
// `scoredOnError` not 0: the run is unearned.
void ReassignInheritedRun(Game& g, Side pitchers, std::string_view runner, int16_t scoredOnError);

}  // namespace tvr
