#pragma once
// The runners on base: flags and names by base (1 first, 2 second, 3 third)
// and the bookkeeping of a run that scores.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

int16_t& RunnerFlag(GameState& s, int base);
std::string& RunnerName(GameState& s, int base);

// A lineup name as the play-by-play shows it: trimmed, without its
// two-character prefix.
std::string Surname(std::string_view lineupName);

// A run: the runner's run scored, the run charged to the pitcher (unearned
// when `unearned` says so), the batting side's run and, when earned by the
// batter, his run batted in.
void ScoreRun(Game& g, const std::string& runner, bool runBattedIn, int16_t unearned);

}  // namespace tvr
