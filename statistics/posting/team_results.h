#pragma once
// The game's result in both teams' files (wins, losses and the game-by-game
// results) and the pitchers' rest counts.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "statistics/posting/season_files.h"
#include "statistics/posting/stats_program.h"

namespace tvr::stats {

// A posting that cannot be made as a whole; the message is for the user.
// Nothing has been written when it is thrown.
class PostingRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The home team wins and the visitors lose: each team's next result entry.
// A team whose file already holds 162 results is refused (PostingRefused)
// before either file changes.
void RecordHomeWin(StatsProgram& p, SeasonFileSet& files);
// The visitors win and the home team loses.
void RecordVisitorWin(StatsProgram& p, SeasonFileSet& files);

// For every rostered pitcher of the team: 0 games rested when he is in the
// side's pitchers-used list (side 0 visitors, 1 home), else one more, the
// latter only when posting. Any other side changes nothing.
void UpdatePitcherWorkload(StatsProgram& p, SeasonFileSet& files, const std::string& teamName, int side,
                           StatsMode mode);

}  // namespace tvr::stats
