#pragma once
// The 22 league-seasons. A league-season is identified everywhere by its
// code 1..22 (the record number of the weather and automatic-series files,
// `Teams.LeagueID`, and part of every file name).

#include <optional>
#include <string>
#include <string_view>

namespace tvr {

enum class League { American, National };

struct LeagueSeason {
  int code;  // 1..22
  int year;  // 1995, 1956, ...
  League league;
  const char* yy;  // two-digit year, "95"
  const char* lg;  // "al" or "nl"
};

constexpr int kLeagueSeasonCount = 22;

// The entry for a code, or nothing outside 1..22.
std::optional<LeagueSeason> FindLeagueSeason(int code);
// The code of a year and league, or nothing.
std::optional<int> LeagueSeasonCodeOf(int year, League league);
// The season folder name shared by both leagues of a year: "TVR95".
std::string SeasonFolderName(const LeagueSeason& ls);
// "AL" or "NL".
std::string LeagueAbbreviation(League league);

}  // namespace tvr
