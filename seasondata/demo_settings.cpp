/*
 * Writes the starting game state of a league-season: a default GameState gets its code, its folder
 * and the demo's options, and SaveDivevedState stores it under the data root.
 */
#include "seasondata/demo_settings.h"

#include <stdexcept>

#include "common/formats/game_state_file.h"
#include "common/formats/season_catalogue.h"

namespace tvr::demo {

void ApplyDemoSettings(GameState& state) {
  // "Play by Play Text": a first game tells its plays.
  state.AnnouncerTextOn = true;
}

void WriteDemoSettings(const std::filesystem::path& dataRoot, int leagueSeasonCode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  // An unknown code must stop here, since the folder name is taken from the season found.
  if (!season) throw std::invalid_argument("no league-season " + std::to_string(leagueSeasonCode));
  GameState state;
  HandOverExtras extras;
  state.LeagueSeasonCode = static_cast<int16_t>(leagueSeasonCode);
  state.SeasonFolder = SeasonFolderName(*season) + "/";
  ApplyDemoSettings(state);
  SaveDivevedState(state, extras, dataRoot);
}

}  // namespace tvr::demo
