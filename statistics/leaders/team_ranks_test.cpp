#include "statistics/leaders/team_ranks.h"

#include <gtest/gtest.h>

#include "common/storage/file_unit.h"
#include "statistics/leaders/league_test_support.h"

namespace tvr::stats {
namespace {

using testing_support::Batting;
using testing_support::FixtureClub;
using testing_support::LeagueFixture;
using testing_support::Pitching;

constexpr int k1956NL = 21;  // nine slots for eight clubs
constexpr int k1956AL = 22;

TEST(SharedRanks, TiesShareTheBestRankAndSkipTheNext) {
  struct Case {
    const char* what;
    std::vector<float> values;
    bool ascending;
    std::vector<int> ranks;
  };
  const Case cases[] = {
      {"runs", {700, 650, 650, 600}, false, {1, 2, 2, 4}},
      {"runs out of order", {600, 650, 700, 650}, false, {4, 2, 1, 2}},
      {"ERA, two lowest tied", {3.5f, 2.25f, 2.25f, 4.0f}, true, {3, 1, 1, 4}},
      {"start of a season", {0, 0, 0}, true, {1, 1, 1}},
      {"no clubs", {}, false, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SharedRanks(c.values, c.ascending), c.ranks) << c.what;
}

TEST(LeagueSlotCount, ByCode) {
  const std::pair<int, int> cases[] = {{1, 14}, {7, 16}, {9, 10}, {16, 12}, {21, 9}, {22, 9}, {0, 0}, {23, 0}};
  for (auto [code, slots] : cases) EXPECT_EQ(LeagueSlotCount(code), slots) << code;
}

class TeamRanks : public LeagueFixture {
 protected:
  // A club with one hitter who scored `runs` and one pitcher with nine
  // innings and `earnedRuns`.
  void AddClubWith(int code, const std::string& team, int runs, int earnedRuns) {
    FixtureClub club{team,
                     {{team.substr(0, 3) + "BAT", Batting(10, 2, 0, 0, 0, runs)}},
                     {{team.substr(0, 3) + "PIT", Pitching(9.0f, earnedRuns)}},
                     {}};
    AddClub(code, club);
  }
};

TEST_F(TeamRanks, RanksTheClubsPresentAndLeavesEveryOtherRow) {
  AddClubWith(k1956NL, "BRAVES", 700, 5);
  AddClubWith(k1956NL, "DODGERS", 650, 2);
  AddClubWith(k1956NL, "GIANTS", 650, 2);
  AddClubWith(k1956NL, "CUBS", 600, 3);
  AddTeamsRow(k1956NL, "NL STARS", 7, 7);
  AddTeamsRow(k1956AL, "YANKEES", 5, 6);

  UpdateTeamRanks(*db, SeasonFolder(k1956NL), k1956NL);

  struct Expected {
    const char* team;
    int runs, era;
  };
  // Nine slots but four clubs: no empty slot's zero ERA ranks ahead of DODGERS.
  const Expected expected[] = {{"BRAVES", 1, 4}, {"DODGERS", 2, 1}, {"GIANTS", 2, 1}, {"CUBS", 4, 3}};
  for (const Expected& e : expected) {
    EXPECT_EQ(RankOf(k1956NL, e.team, "RunsScored"), e.runs) << e.team;
    EXPECT_EQ(RankOf(k1956NL, e.team, "ERA"), e.era) << e.team;
  }
  EXPECT_EQ(RankOf(k1956NL, "NL STARS", "RunsScored"), 7);
  EXPECT_EQ(RankOf(k1956AL, "YANKEES", "ERA"), 6);
}

// With a unit open (as a posting holds one) the league's records are read
// in one batch first: the ranks are those read one by one gives.
TEST_F(TeamRanks, AUnitThatReadsTheLeagueAtOnceGivesTheSameRanks) {
  AddClubWith(k1956NL, "BRAVES", 700, 5);
  AddClubWith(k1956NL, "DODGERS", 650, 2);
  AddClubWith(k1956NL, "CUBS", 600, 3);
  {
    const FileUnitScope unit(nullptr);
    UpdateTeamRanks(*db, SeasonFolder(k1956NL), k1956NL);
  }
  const std::pair<const char*, std::pair<int, int>> expected[] = {
      {"BRAVES", {1, 3}}, {"DODGERS", {2, 1}}, {"CUBS", {3, 2}}};
  for (const auto& [team, ranks] : expected) {
    EXPECT_EQ(RankOf(k1956NL, team, "RunsScored"), ranks.first) << team;
    EXPECT_EQ(RankOf(k1956NL, team, "ERA"), ranks.second) << team;
  }
}

TEST_F(TeamRanks, LongClubNamesAreRankedToo) {
  // A name past twelve characters once never found its row and kept stale ranks.
  AddClubWith(k1956NL, "BROOKLYN DODGERS", 600, 4);
  AddClubWith(k1956NL, "GIANTS", 700, 2);
  UpdateTeamRanks(*db, SeasonFolder(k1956NL), k1956NL);
  EXPECT_EQ(RankOf(k1956NL, "BROOKLYN DODGERS", "RunsScored"), 2);
  EXPECT_EQ(RankOf(k1956NL, "BROOKLYN DODGERS", "ERA"), 2);
}

TEST_F(TeamRanks, CodeOutsideTheSeasonsWritesNothing) {
  AddClubWith(k1956NL, "BRAVES", 700, 5);
  UpdateTeamRanks(*db, SeasonFolder(k1956NL), 0);
  EXPECT_EQ(RankOf(k1956NL, "BRAVES", "RunsScored"), 0);
}

TEST_F(TeamRanks, MissingStatisticsFileIsNamedAndNoRankChanges) {
  AddClubWith(k1956NL, "BRAVES", 700, 5);
  AddClubWith(k1956NL, "CUBS", 600, 3);
  const fs::path lost = PlayerFileName(SeasonFolder(k1956NL), "CUBS", "CUBBAT", PlayerFile::Batting);
  fs::remove(lost);
  // Read one by one, and with a unit open that reads the league at once first.
  for (const bool withUnit : {false, true}) {
    const FileUnitScope unit(nullptr, withUnit);
    try {
      UpdateTeamRanks(*db, SeasonFolder(k1956NL), k1956NL);
      FAIL() << "a missing batting file was passed over, unit " << withUnit;
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), lost) << withUnit;
    }
    EXPECT_EQ(RankOf(k1956NL, "BRAVES", "RunsScored"), 0) << withUnit;
  }
}

TEST_F(TeamRanks, InningsAreSummedInThirds) {
  struct Case {
    float first, second, total;
  };
  const Case cases[] = {{10.33f, 4.67f, 15.0f}, {5.67f, 6.67f, 12.33f}};
  for (const Case& c : cases) {
    const std::string team = "T" + std::to_string(static_cast<int>(c.first * 100));
    AddClub(k1956NL, {team, {}, {{"P1", Pitching(c.first, 3)}, {"P2", Pitching(c.second, 2)}}, {}});
    TeamTotalsSlot slot;
    LeagueTotals league;
    AddTeamPitchingTotals(SeasonFolder(k1956NL), team, slot, league);
    EXPECT_FLOAT_EQ(slot.InningsPitched, c.total);
    EXPECT_FLOAT_EQ(slot.Era, 45.0f / c.total);
    EXPECT_EQ(league.EarnedRuns, 5);
  }
}

// The league's totals are the sums of every field over every club, each
// player counted once.
TEST_F(TeamRanks, TheLeagueTotalsSumEveryFieldOfEveryClub) {
  const auto hitter = [](int k) {
    BattingRecord r = Batting(100 * k, 10 * k, 3 * k, 2 * k, 7 * k, 6 * k);
    r.SeasonDoubles = static_cast<int16_t>(4 * k);
    r.SeasonTriples = static_cast<int16_t>(k);
    r.SeasonStrikeouts = static_cast<int16_t>(9 * k);
    r.SeasonStolenBases = static_cast<int16_t>(5 * k);
    r.SeasonCaughtStealing = static_cast<int16_t>(2 * k + 1);
    r.SeasonErrors = static_cast<int16_t>(k + 2);
    return r;
  };
  const auto pitcher = [](int k) {
    PitchingRecord r = Pitching(10.0f * static_cast<float>(k), 3 * k);
    r.SeasonSinglesAllowed = static_cast<int16_t>(8 * k);
    r.SeasonDoublesAllowed = static_cast<int16_t>(2 * k);
    r.SeasonTriplesAllowed = static_cast<int16_t>(k);
    r.SeasonHomeRunsAllowed = static_cast<int16_t>(k + 1);
    r.SeasonWalks = static_cast<int16_t>(4 * k + 1);
    r.SeasonSaves = static_cast<int16_t>(k);
    r.CompleteGames = static_cast<int16_t>(k + 1);
    r.Shutouts = static_cast<int16_t>(k);
    return r;
  };
  AddClub(k1956NL, {"BRAVES", {{"H1", hitter(1)}, {"H2", hitter(2)}}, {{"P1", pitcher(1)}, {"P2", pitcher(2)}}, {}});
  AddClub(k1956NL, {"CUBS", {{"H4", hitter(4)}}, {{"P4", pitcher(4)}}, {}});
  LeagueTotals league;
  for (const char* team : {"BRAVES", "CUBS"}) {
    TeamTotalsSlot slot;
    AddTeamHittingTotals(SeasonFolder(k1956NL), team, slot, league);
    AddTeamPitchingTotals(SeasonFolder(k1956NL), team, slot, league);
  }
  const int k = 1 + 2 + 4;  // the players' k summed; each field is linear in k
  const int players = 3;
  EXPECT_EQ(league.AtBats, 97 * k);
  EXPECT_EQ(league.Hits, 17 * k);
  EXPECT_EQ(league.Doubles, 4 * k);
  EXPECT_EQ(league.Triples, k);
  EXPECT_EQ(league.HomeRuns, 2 * k);
  EXPECT_EQ(league.Walks, 3 * k);
  EXPECT_EQ(league.Strikeouts, 9 * k);
  EXPECT_EQ(league.StolenBases, 5 * k);
  EXPECT_EQ(league.CaughtStealing, 2 * k + players);
  EXPECT_EQ(league.RunsBattedIn, 7 * k);
  EXPECT_EQ(league.Runs, 6 * k);
  EXPECT_EQ(league.Errors, k + 2 * players);
  EXPECT_FLOAT_EQ(league.InningsPitched, 10.0f * k);
  EXPECT_EQ(league.EarnedRuns, 3 * k);
  EXPECT_EQ(league.HitsAllowed, 12 * k + players);
  EXPECT_EQ(league.WalksAllowed, 4 * k + players);
  EXPECT_EQ(league.HomeRunsAllowed, k + players);
  EXPECT_EQ(league.Saves, k);
  EXPECT_EQ(league.CompleteGames, k + players);
  EXPECT_EQ(league.Shutouts, k);
}

TEST_F(TeamRanks, HittingTotalsCountOfficialAtBats) {
  BattingRecord a = Batting(40, 8, 4, 2, 6, 5);
  a.SeasonDoubles = 3;
  AddClub(k1956NL, {"BRAVES", {{"AARON", a}, {"MATHEWS", Batting(20, 5, 0, 1, 2, 3)}}, {}, {}});
  TeamTotalsSlot slot;
  LeagueTotals league;
  AddTeamHittingTotals(SeasonFolder(k1956NL), "BRAVES", slot, league);
  EXPECT_EQ(slot.AtBats, 56);
  EXPECT_EQ(slot.Hits, 8 + 3 + 2 + 5 + 1);
  EXPECT_EQ(slot.Runs, 8);
  EXPECT_FLOAT_EQ(slot.BattingAverage, 19.0f / 56);
  EXPECT_EQ(league.AtBats, 56);
}

}  // namespace
}  // namespace tvr::stats
