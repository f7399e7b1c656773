#pragma once
// The real league totals of the 22 league-seasons: what the invented players
// of a demo league are drawn around, so that a league of their cards plays
// close to the real league of that year.

#include <span>

#include "common/formats/season_catalogue.h"

namespace tvr::demo {

// One league-season's totals, summed over its clubs. Rates are per at-bat
// (avg, slg) or per plate appearance (obp); counts are per team game.
struct LeagueRates {
  int year;
  League league;
  int teams;
  double runsPerGame;
  double avg;
  double obp;
  double slg;
  double homeRunsPerGame;
  double walksPerGame;
  double strikeoutsPerGame;
  double stolenBasesPerGame;
  double era;
  // Hit batsmen and sacrifice flies per team game, where the league's totals
  // are known (the seasons before 1971); 0 where they are not.
  double hitByPitchPerGame = 0;
  double sacrificeFliesPerGame = 0;
};

// All 22 rows, oldest season first.
std::span<const LeagueRates> AllLeagueRates();

// The row of a league-season code 1..22; std::out_of_range for any other code.
const LeagueRates& LeagueRatesOf(int leagueSeasonCode);

}  // namespace tvr::demo
