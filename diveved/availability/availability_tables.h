#pragma once
// Who belonged to a club when: before a game the season's batter table may
// take a batter off the active roster and pace his playing time over his own
// share of the season; the pitcher table takes a pitcher off for a game
// number. The rows are the season's (common/formats/season_availability.h).

#include <string>

#include "common/formats/player_files.h"
#include "common/formats/season_availability.h"

namespace tvr {

// The season's batter table on the batter of `record` at the club
// `currentTeam`: every row of his code, in order, may clear ActiveRosterFlag
// and replaces the games played and the season length he is paced over.
void ApplyBatterAvailability(const SeasonAvailabilityTable& table, const std::string& currentTeam, RosterRecord& record,
                             int16_t& teamGamesPlayed, int16_t& seasonLength);

// The season's pitcher table on the pitcher of `record` for the game
// `gameOffset` games after the club's next one: a row whose test holds clears
// ActiveRosterFlag. An empty `club` stands for `currentTeam`.
void ApplyPitcherAvailability(const SeasonAvailabilityTable& table, int16_t gameOffset, const std::string& club,
                              const std::string& currentTeam, RosterRecord& record, int16_t teamGamesPlayed);

}  // namespace tvr
