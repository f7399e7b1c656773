/*
 * Checks the league totals table against the season catalogue: each code must find a row of its
 * own, and codes just outside the range must throw.
 */
#include "seasondata/league_rates.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace tvr::demo {
namespace {

TEST(LeagueRatesTest, EveryLeagueSeasonHasItsOwnRow) {
  EXPECT_EQ(AllLeagueRates().size(), 22u);
  // Holds addresses, so two codes sharing one row would leave fewer than 22 entries.
  std::set<const LeagueRates*> rows;
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    const LeagueRates& r = LeagueRatesOf(code);
    const auto season = FindLeagueSeason(code);
    // LeagueRatesOf throws for a code the catalogue lacks, so the season is known to exist here.
    EXPECT_EQ(r.year, season->year) << code;
    EXPECT_EQ(r.league, season->league) << code;
    // The rates hang together: on-base above average, slugging above it.
    EXPECT_GT(r.obp, r.avg) << code;
    EXPECT_GT(r.slg, r.avg) << code;
    rows.insert(&r);
  }
  EXPECT_EQ(rows.size(), 22u);
}

TEST(LeagueRatesTest, KnownRowsAndUnknownCodes) {
  const LeagueRates& al96 = LeagueRatesOf(3);
  EXPECT_DOUBLE_EQ(al96.avg, 0.277);
  EXPECT_DOUBLE_EQ(al96.obp, 0.350);
  EXPECT_DOUBLE_EQ(al96.slg, 0.445);
  EXPECT_DOUBLE_EQ(al96.homeRunsPerGame, 1.210);
  const LeagueRates& nl56 = LeagueRatesOf(21);
  EXPECT_EQ(nl56.year, 1956);
  EXPECT_EQ(nl56.teams, 8);
  // Both 1956 leagues have 8 teams; the ERA tells them apart (4.16 in the other).
  EXPECT_DOUBLE_EQ(nl56.era, 3.77);
  EXPECT_THROW(LeagueRatesOf(0), std::out_of_range);
  EXPECT_THROW(LeagueRatesOf(23), std::out_of_range);
}

}  // namespace
}  // namespace tvr::demo
