#pragma once
// The league lists (teams, hitters, pitchers of a league-season) that every
// leader report builds on, and DERIZOZ's update of the league leaders file
// (common/formats/leaders_file.h): the ten leaders of seven hitting
// categories, which GAME shows beside a batter.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/leaders_file.h"
#include "common/storage/database.h"
#include "statistics/leaders/progress.h"

namespace tvr::stats {

// ------------------------------------------------------------ league lists

inline constexpr int kMaxLeagueTeams = 16;
inline constexpr int kMaxLeaguePlayers = 600;

// True for an all-star club: the last five characters, upper-cased, read "STARS".
bool IsAllStarTeam(std::string_view team);

// The league-season's clubs in the order of the Teams table, all-star clubs
// left out. More than 16 clubs is a DatabaseError naming the league-season.
std::vector<std::string> ListLeagueTeams(Database& db, int leagueSeasonCode);

// The hitters of the clubs, team by team in roster order: roster records
// 1..A-B (the last B batter records of a roster are not listed), codes with
// trailing blanks removed. A missing or damaged roster is a DataFileError
// naming it; more than 600 hitters a DataFileError naming the last roster
// read.
std::vector<LeaguePlayer> ListLeagueHitters(const std::filesystem::path& seasonFolder,
                                            const std::vector<std::string>& teams);
// The pitchers: roster records A+1..A+B by pitcher code.
std::vector<LeaguePlayer> ListLeaguePitchers(const std::filesystem::path& seasonFolder,
                                             const std::vector<std::string>& teams);

// ------------------------------------------------------------ leaders file

// Rebuilds the league's hitter list and writes the seven categories into the
// half of the league of `leagueSeasonCode`. The other half and every entry no
// update reaches keep their names. The file is replaced whole (a missing one
// starts blank); a file that is not 2800 bytes is a DataFileError naming it
// and is left as it was. A code outside 1..22 writes nothing. The progress
// bar runs to hitters x 7.
void UpdateLeaders(Database& db, const std::filesystem::path& seasonFolder, int leagueSeasonCode,
                   StatsProgress* progress = nullptr);

}  // namespace tvr::stats
