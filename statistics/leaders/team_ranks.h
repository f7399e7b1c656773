#pragma once
// Per-team season totals of a league, summed from the players' statistics
// files, and the clubs' league ranks by runs scored and by ERA, which the
// Teams table keeps (RunsScored, ERA) for GAME to show.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/storage/database.h"
#include "statistics/leaders/progress.h"

namespace tvr::stats {

// The team slots a league-season ranks and shows (a fixed table by code);
// 0 for a code outside 1..22.
int LeagueSlotCount(int leagueSeasonCode);

// One club's season totals. Sums are 16-bit in the files; they are kept wider
// here so a sum cannot wrap.
struct TeamTotalsSlot {
  // Whole, as the Teams table holds it: a name cut to twelve characters
  // would never find its row again and keep stale ranks.
  std::string TeamName;
  // Hitting.
  int AtBats = 0;  // at-bats less walks
  int Hits = 0;
  int Doubles = 0;
  int Triples = 0;
  int HomeRuns = 0;
  int Walks = 0;
  int Strikeouts = 0;
  int StolenBases = 0;
  int CaughtStealing = 0;
  int RunsBattedIn = 0;
  int Runs = 0;
  int Errors = 0;
  float BattingAverage = 0;
  // Pitching.
  float InningsPitched = 0;
  int EarnedRuns = 0;
  float Era = 0;
  float HitsPerNine = 0;
  float BaserunnersPerNine = 0;
  int HomeRunsAllowed = 0;
  int Shutouts = 0;
  int CompleteGames = 0;
  int Saves = 0;
};

// Sums over every club totalled since the caller last cleared them.
struct LeagueTotals {
  // Hitting half.
  int64_t AtBats = 0;
  int Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Walks = 0, Strikeouts = 0, CaughtStealing = 0, StolenBases = 0,
      RunsBattedIn = 0, Runs = 0, Errors = 0;
  // Pitching half.
  int64_t EarnedRuns = 0;
  float InningsPitched = 0;
  int HitsAllowed = 0, WalksAllowed = 0, HomeRunsAllowed = 0, Shutouts = 0, CompleteGames = 0, Saves = 0;

  void ClearHitting();
  void ClearPitching();
};

// Fill `slot` from the club's roster and its players' statistics files and
// add to `league`. Missing or damaged files are DataFileErrors naming them.
void AddTeamHittingTotals(const std::filesystem::path& seasonFolder, const std::string& team, TeamTotalsSlot& slot,
                          LeagueTotals& league);
void AddTeamPitchingTotals(const std::filesystem::path& seasonFolder, const std::string& team, TeamTotalsSlot& slot,
                           LeagueTotals& league);

// One slot per club of the league-season (Teams order, all-star clubs left
// out), hitting or pitching totals filled. The progress value is the count of
// clubs done.
std::vector<TeamTotalsSlot> ComputeLeagueTeamTotals(Database& db, const std::filesystem::path& seasonFolder,
                                                    int leagueSeasonCode, bool pitching, LeagueTotals& league,
                                                    StatsProgress* progress = nullptr);

// Ranks with ties sharing the best rank of their group and the following
// ranks skipped (700, 650, 650, 600 -> 1, 2, 2, 4). Element i is the rank of
// values[i]. `ascending`: the lowest value ranks first.
std::vector<int> SharedRanks(const std::vector<float>& values, bool ascending);

// Rewrite Teams.RunsScored (most runs first) or Teams.ERA (lowest ERA first)
// for the clubs of the league-season. Only the clubs present are ranked (at
// most LeagueSlotCount of them); rows of other leagues and every other column
// stay as they are. All rows of one column change together or not at all.
void RankTeamRunsScored(Database& db, const std::filesystem::path& seasonFolder, int leagueSeasonCode,
                        StatsProgress* progress = nullptr);
void RankTeamEra(Database& db, const std::filesystem::path& seasonFolder, int leagueSeasonCode,
                 StatsProgress* progress = nullptr);
// Both, runs first.
void UpdateTeamRanks(Database& db, const std::filesystem::path& seasonFolder, int leagueSeasonCode,
                     StatsProgress* progress = nullptr);

}  // namespace tvr::stats
