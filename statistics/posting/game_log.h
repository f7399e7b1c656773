#pragma once
// The season's game log: one QPLog row per posted game with the score, the
// pitchers of record and up to ten home-run hitters.

#include <cstdint>
#include <string>

#include "common/storage/posting.h"
#include "statistics/posting/season_files.h"
#include "statistics/posting/stats_program.h"

namespace tvr::stats {

// The month (3..10) of a game number from the season's schedule file. A game
// number below 1, or one the schedule does not hold, is refused
// (PostingRefused naming the file) so that nothing of the game is posted.
int16_t GetScheduledMonth(const StatsProgram& p, int gameNumber);

// A home-run hitter as the game log lists him: the code, a blank, the game's
// home runs and in brackets the season's including this game, each number
// with a blank in place of a plus sign ("JBAGWELL  2( 17)").
std::string HomeRunHitterText(const std::string& code, int gameHomeRuns, int seasonHomeRuns);

// The game log row of the game, read from the hand-over, the pitchers of
// record and the hitters' game lines before they are posted.
RowToInsert WriteGameLogRow(const StatsProgram& p, SeasonFileSet& files, int16_t gameNumber, int16_t month);

}  // namespace tvr::stats
