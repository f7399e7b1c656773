#pragma once
// Clearing a league-season's statistics: the season part of every player's
// batting and pitching file and of every club's team file is zeroed (all-star
// clubs excepted) and the league-season's rows of the game archive, the
// players' game rows and the game log go. The game part of the files (a
// finished game not yet posted) keeps its values.

#include <filesystem>

#include "common/formats/player_files.h"
#include "common/storage/database.h"
#include "statistics/leaders/progress.h"

namespace tvr::stats {

// The season fields of one record set to 0. Batting: the current streak, the
// season line, season errors and passed balls, games (the longest streak
// stays). Pitching: the season line with wins, losses and saves, rest count,
// complete games, shutouts, season wild pitches, season runs, games and
// starts. Team: wins, losses, the 162 results, games played, season double
// plays and men left on base.
void ZeroSeasonPart(BattingRecord& record);
void ZeroSeasonPart(PitchingRecord& record);
void ZeroSeasonPart(TeamRecord& record);

// Clears the league-season of `leagueSeasonCode` in `seasonFolder` (the
// season the program shows, never re-read from activeDir). Every new file is
// computed first; then the files are replaced and the rows deleted as one
// posting (common/storage/posting.h), so a failure changes nothing and an
// interruption is finished at the next start. The box-score archive's child
// rows go with their games, and the games' posted marks with them. A missing
// or damaged roster or statistics file is a DataFileError naming it, with
// nothing changed. The progress bar runs over the league's Teams rows.
void ClearSeasonStats(Database& db, const std::filesystem::path& seasonFolder, int leagueSeasonCode,
                      StatsProgress* progress = nullptr);

}  // namespace tvr::stats
