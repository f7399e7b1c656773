#pragma once
// Posting a game's lines into the season totals (with one HitterStats or
// PitcherStats row per rostered player holding his totals after the game and
// the game's appearances), or throwing the game's lines away.

#include <cstdint>
#include <vector>

#include "common/storage/posting.h"
#include "statistics/posting/season_files.h"
#include "statistics/posting/stats_program.h"

namespace tvr::stats {

enum class PostOrDiscard : int { Post = 0, Discard = 1 };

// Works on the home team, then the visitors (CurrentTeam keeps the visitors'
// name afterwards). Posting adds the rows to `rows` and then counts the
// appearances; discarding zeroes the game lines only. Any other mode does
// nothing. The clubs' league ranks are refreshed by the caller once the
// posting is stored, since they are computed from the files.
void PostOrDiscardGame(StatsProgram& p, SeasonFileSet& files, std::vector<RowToInsert>& rows, int mode,
                       int16_t gameNumber, int16_t month);

// The team named by CurrentTeam: every rostered player's game line goes into
// his season line (hitting streaks first), a row per player with the new
// totals, and the team's double plays and men left on base.
void PostTeamGameStats(StatsProgram& p, SeasonFileSet& files, std::vector<RowToInsert>& rows, int16_t gameNumber,
                       int16_t month);

// Zeroes the game lines of the team named by CurrentTeam.
void ClearGameLines(StatsProgram& p, SeasonFileSet& files);

// True when a player or the team of either club holds a line of the game;
// false when its lines were thrown away (or posted) already.
bool HoldsGameLines(StatsProgram& p, SeasonFileSet& files);

// Games played for each hitter of both teams listed among the players used
// (once each), games pitched for every pitchers-used entry and a game
// started for each side's first.
void AddGamesPlayed(StatsProgram& p, SeasonFileSet& files);

}  // namespace tvr::stats
