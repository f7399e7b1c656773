#pragma once
// The settings a new player of the demo season starts with: activeDir names
// the first season made, and that season's game-state file holds no game but
// the options of GAME's Game Settings window as a first game should show
// them (the play-by-play text on).

#include <filesystem>

#include "common/formats/game_state.h"

namespace tvr::demo {

// The options of a new player.
void ApplyDemoSettings(GameState& state);

// Writes activeDir for league-season `leagueSeasonCode` and its game-state
// file with the demo's settings.
void WriteDemoSettings(const std::filesystem::path& dataRoot, int leagueSeasonCode);

}  // namespace tvr::demo
