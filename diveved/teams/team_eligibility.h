#pragma once
// Who may play in a season with automatic rosters: before each game every
// player's card at-bats or innings are pro-rated to the part of the season
// his club has played, and what he has used up decides whether he plays,
// only pinch-hits, or rests; the season's availability table takes players
// off the roster outside their time with the club.

#include <filesystem>
#include <string>

#include "diveved/availability/availability_tables.h"

namespace tvr {

// The games in a club's season, as the season catalogue gives them; 0 for a
// code outside it.
int16_t SeasonLengthOf(int leagueSeasonCode);

// The allowance's widening early in the season by the club's games played:
// 2 from 4 games, 1.5 from 6, 1.25 from 8, 1.1 from 10, 1.07 from 15, 1.03 from
// 20; 0 before 4 games, when no batter is held back anyway.
float PaceFactorOf(int gamesPlayed);

// A batter's status: 0 plays, 1 does not play, 2 pinch-hits only.
int16_t BatterStatusOf(int cardAtBats, int usedAtBats, int teamGamesPlayed, int seasonLength, float paceFactor);
// A pitcher's status: 1 available, 0 not.
int16_t PitcherStatusOf(int cardInnings, float seasonInnings, int restCounter, int teamGamesPlayed, int seasonLength);

// Rewrites the roster of `club` (its players' ActiveRosterFlag, BatterStatus
// and PitcherStatus) for its next game. A missing roster, card or statistics
// file is a DataFileError naming it.
void ComputeTeamEligibility(const std::filesystem::path& seasonFolder, int leagueSeasonCode, const std::string& club,
                            const SeasonAvailability& availability);

}  // namespace tvr
