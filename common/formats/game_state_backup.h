#pragma once
// The one-play backup: before every play GAME copies items 1 to 191 of the
// game state, then a short tail (the pitcher counts the screen last showed,
// the four steal-signal slots and the lead runner's qualified signal), into
// "TVRRVAL" + two-digit year + league in the season folder, so that the last
// play can be taken back. The side at bat's batting slot is written one less,
// so that the next batter after a take-back is the same batter again.
//
// Both directions give up silently: a take-back is simply not possible then.

#include <filesystem>
#include <optional>
#include <string>

#include "common/formats/game_state.h"

namespace tvr {

inline constexpr int kBackupItemCount = 191;
inline constexpr int kBackupFileLines = 3008;

// "TVRRVAL" + two-digit year + "al"/"nl" for LeagueSeasonCode 1..22.
std::optional<std::string> GameStateBackupFileName(int leagueSeasonCode);

// Rewrites activeDir and then the backup file of the current season. Does
// nothing in quick play (AnnouncerSpeed 1). Any failure gives up without a
// message; a backup that could not be renewed is removed, so that a later
// take-back cannot bring back an older play. Returns true when the backup
// now holds this state.
bool SaveGameStateBackup(const GameState& state, const std::filesystem::path& dataRoot);

// Reads the backup of the season named in activeDir into the state. Returns
// false, leaving the state untouched, in quick play and when the file is
// missing, short or damaged or the season code names no file.
bool LoadGameStateBackup(GameState& state, const std::filesystem::path& dataRoot);

}  // namespace tvr
