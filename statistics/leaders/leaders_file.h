#pragma once
// The league lists (teams, hitters, pitchers of a league-season) that every
// leader report builds on, and the league leaders file "Leaders" of a season
// folder: the ten leaders of seven hitting categories, which GAME shows
// beside a batter.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/player_files.h"
#include "common/storage/database.h"
#include "statistics/leaders/progress.h"

namespace tvr::stats {

// ------------------------------------------------------------ league lists

inline constexpr int kMaxLeagueTeams = 16;
inline constexpr int kMaxLeaguePlayers = 600;

// A listed player: his code with trailing blanks removed and his team's name
// as the Teams table holds it.
struct LeaguePlayer {
  std::string Name;
  std::string Team;
};

// True for an all-star club: the last five characters, upper-cased, read "STARS".
bool IsAllStarTeam(std::string_view team);

// The league-season's clubs in the order of the Teams table, all-star clubs
// left out. More than 16 clubs is a DatabaseError naming the league-season.
std::vector<std::string> ListLeagueTeams(Database& db, int leagueSeasonCode);

// The hitters of the clubs, team by team in roster order: roster records
// 1..A-B (the last B batter records of a roster are not listed). A missing or
// damaged roster is a DataFileError naming it; more than 600 hitters a
// DataFileError naming the last roster read.
std::vector<LeaguePlayer> ListLeagueHitters(const std::filesystem::path& seasonFolder,
                                            const std::vector<std::string>& teams);
// The pitchers: roster records A+1..A+B by pitcher code.
std::vector<LeaguePlayer> ListLeaguePitchers(const std::filesystem::path& seasonFolder,
                                             const std::vector<std::string>& teams);

// (wins + losses) x 3.1 of the team record of `firstTeam`; a hitter qualifies
// for the rate categories when his at-bats (walks included) plus hit by
// pitch exceed it.
float GetBattingQualifier(const std::filesystem::path& seasonFolder, const std::string& firstTeam);

// ------------------------------------------------------------ leaders file

inline constexpr size_t kLeadersRecordLength = 2800;
inline constexpr size_t kLeadersHalfLength = 1400;
inline constexpr size_t kLeaderNameWidth = 20;
inline constexpr int kLeaderRanks = 10;
inline constexpr int kLeaderCategories = 7;

// The leaders file of a season folder ("Leaders", no extension).
std::filesystem::path LeadersFile(const std::filesystem::path& seasonFolder);

// Offset of a half: the National League's leaders stand in the first half,
// the American League's in the second. Nothing for a code outside 1..22.
std::optional<size_t> LeadersHalfOffset(int leagueSeasonCode);

// Offset within a half of category 1..7's list (1 average, 2 on-base, 3
// slugging, 4 home runs, 5 runs batted in, 6 current hitting streak, 7 runs
// scored); the runs-batted-in list stands before the home-run list.
size_t LeaderListOffset(int category);

// The value of one hitter in category 1..7 (0 for any other); `qualifier`
// is the batting qualifier of the league.
float LeaderCategoryValue(int category, const BattingRecord& record, float qualifier);

// The ranked names of one category: rank 1 first, at most ten, fewer when
// the league lists fewer hitters.
std::vector<std::string> RankLeaderCategory(const std::vector<LeaguePlayer>& hitters, const std::vector<float>& values);

// Rebuilds the league's hitter list and writes the seven categories into the
// half of the league of `leagueSeasonCode`. The other half and every entry no
// update reaches keep their names. The file is replaced whole (a missing one
// starts blank); a file that is not 2800 bytes is a DataFileError naming it
// and is left as it was. A code outside 1..22 writes nothing. The progress
// bar runs to hitters x 7.
void UpdateLeaders(Database& db, const std::filesystem::path& seasonFolder, int leagueSeasonCode,
                   StatsProgress* progress = nullptr);

}  // namespace tvr::stats
