#pragma once
// The league's hitting leaders after a board game: the top ten hitters of
// seven categories, written into the half of the season's "Leaders" file
// that belongs to the league (the National League's first), which GAME shows
// beside a batter.

#include <filesystem>
#include <string>
#include <vector>

#include "boardgame/scorvex/progress.h"
#include "common/formats/player_files.h"
#include "common/storage/database.h"

namespace tvr::board {

inline constexpr size_t kLeadersRecordLength = 2800;
inline constexpr size_t kLeaderNameWidth = 20;
inline constexpr int kLeaderRanks = 10;
inline constexpr int kLeaderCategories = 7;
inline constexpr int kMaxLeagueHitters = 600;
inline constexpr int kMaxLeagueClubs = 16;

struct LeagueHitter {
  std::string Name;  // trimmed batter name
  std::string Team;
};

// The league's clubs in Teams order (all-star clubs left out) and their
// hitters: roster records 1 .. hitters - pitchers of each, in roster order.
// More than 16 clubs or 600 hitters is a DataFileError.
std::vector<LeagueHitter> CollectLeagueHitters(Database& db, const std::filesystem::path& season, int code,
                                               std::vector<std::string>* teams = nullptr);

// The value of a hitter in category 1..7 (average, on-base, slugging, home
// runs, runs batted in, current streak, runs); the first three are 0 for a
// hitter whose at-bats plus hit by pitch do not pass `qualifier`.
float BoardLeaderValue(int category, const BattingRecord& record, float qualifier);

// Ranks 1..10 of the values: the highest first, equal values in list order.
std::vector<int> RankLeaders(const std::vector<float>& values);

// Where rank 1 of category 1..7 of the league-season's half lies in the file.
size_t LeaderOffset(int code, int category);

// Rebuilds the hitter list and writes the seven categories. Ranks that no
// hitter reaches, the other categories' names beyond them and the other
// league's half keep what the file held; a missing file starts blank. No
// hitter listed: the file is not touched.
void UpdateBoardLeaders(Database& db, const std::filesystem::path& season, int code, BoardProgress* progress);

}  // namespace tvr::board
