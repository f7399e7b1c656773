#include "common/formats/season_catalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvr {
namespace {

// Every reader that pairs a code with its other league (the schedule, the
// all-star game, the export) takes the same year's other league.
TEST(SeasonCatalogue, EveryCodePairsWithTheSameYearsOtherLeague) {
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    const int other = OtherLeagueCode(code);
    const auto season = FindLeagueSeason(code);
    const auto partner = FindLeagueSeason(other);
    ASSERT_TRUE(season && partner) << code;
    EXPECT_EQ(partner->year, season->year) << code;
    EXPECT_NE(partner->league, season->league) << code;
    EXPECT_EQ(OtherLeagueCode(other), code) << code;
    // A year's facts are one: both leagues play by the same cards and rules.
    EXPECT_EQ(partner->facts, season->facts) << code;
    EXPECT_EQ(LeagueSeasonCodeOf(season->year, season->league), code) << code;
  }
}

TEST(SeasonCatalogue, ACombinedScheduleJoinsBothLeaguesLowerCodeFirst) {
  struct Case {
    int code;
    std::vector<int> codes;
    int partner;
  };
  const Case cases[] = {
      {7, {7, 8}, 8}, {8, {7, 8}, 7}, {13, {13, 14}, 14}, {14, {13, 14}, 13}, {1, {1}, 1},
      {17, {17}, 17}, {22, {22}, 22}, {0, {0}, 0},        {23, {23}, 23},     {-1, {-1}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScheduleCodes(c.code), c.codes) << c.code;
    EXPECT_EQ(SchedulePartnerCode(c.code), c.partner) << c.code;
  }
}

TEST(SeasonCatalogue, ACodeOutsideTheCatalogueHasNoFacts) {
  for (int code : {0, -1, kLeagueSeasonCount + 1}) {
    EXPECT_FALSE(FindLeagueSeason(code)) << code;
    EXPECT_FALSE(SeasonHas(code, &SeasonFacts::olderRules)) << code;
    EXPECT_FALSE(SeasonHas(code, &SeasonFacts::scheduled)) << code;
    EXPECT_FALSE(SeasonHas(code, &SeasonFacts::interleagueOffersOtherLeague)) << code;
  }
  EXPECT_TRUE(SeasonHas(kLeagueSeasonCount, &SeasonFacts::olderRules));
  EXPECT_TRUE(SeasonHas(1, &SeasonFacts::scheduled));
}

// The season choosers of DIVEVED, DERIZOZ and Scorvex list the years in this order.
TEST(SeasonCatalogue, YearsComeNewestFirstEachOnce) {
  EXPECT_EQ(SeasonYearsNewestFirst(),
            (std::vector<int>{2004, 2002, 1997, 1996, 1995, 1977, 1971, 1969, 1964, 1962, 1956}));
}

}  // namespace
}  // namespace tvr
