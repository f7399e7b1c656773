#pragma once
// The league's hitting leaders after a board game: the top ten hitters of
// seven categories, written into the half of the season's "Leaders" file
// (common/formats/leaders_file.h) that belongs to the league, which GAME
// shows beside a batter.

#include <filesystem>
#include <string>
#include <vector>

#include "boardgame/scorvex/progress.h"
#include "common/formats/leaders_file.h"
#include "common/storage/database.h"

namespace tvr::board {

inline constexpr int kMaxLeagueHitters = 600;
inline constexpr int kMaxLeagueClubs = 16;

// The league's clubs in Teams order (all-star clubs left out) and their
// hitters: roster records 1 .. hitters - pitchers of each, in roster order,
// codes trimmed. More than 16 clubs or 600 hitters is a DataFileError.
std::vector<LeaguePlayer> CollectLeagueHitters(Database& db, const std::filesystem::path& season, int code,
                                               std::vector<std::string>* teams = nullptr);

// Rebuilds the hitter list and writes the seven categories. Ranks that no
// hitter reaches, the other categories' names beyond them and the other
// league's half keep what the file held; a missing file starts blank. No
// hitter listed: the file is not touched.
void UpdateBoardLeaders(Database& db, const std::filesystem::path& season, int code, BoardProgress* progress);

}  // namespace tvr::board
