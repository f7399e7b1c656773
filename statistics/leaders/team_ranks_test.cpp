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
  const auto hitter = [](int k) { return testing_support::BattingOfScale(k); };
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
  // The counts a club's slot and the league's totals both keep, for players
  // whose k sum to `k`: each field is linear in k.
  const auto expectSums = [](const auto& t, int k, int players) {
    EXPECT_EQ(t.AtBats, 97 * k);
    EXPECT_EQ(t.Hits, 17 * k);
    EXPECT_EQ(t.Doubles, 4 * k);
    EXPECT_EQ(t.Triples, k);
    EXPECT_EQ(t.HomeRuns, 2 * k);
    EXPECT_EQ(t.Walks, 3 * k);
    EXPECT_EQ(t.Strikeouts, 9 * k);
    EXPECT_EQ(t.StolenBases, 5 * k);
    EXPECT_EQ(t.CaughtStealing, 2 * k + players);
    EXPECT_EQ(t.RunsBattedIn, 7 * k);
    EXPECT_EQ(t.Runs, 6 * k);
    EXPECT_EQ(t.Errors, k + 2 * players);
    EXPECT_FLOAT_EQ(t.InningsPitched, 10.0f * k);
    EXPECT_EQ(t.EarnedRuns, 3 * k);
    EXPECT_EQ(t.HomeRunsAllowed, k + players);
    EXPECT_EQ(t.Saves, k);
    EXPECT_EQ(t.CompleteGames, k + players);
    EXPECT_EQ(t.Shutouts, k);
  };
  LeagueTotals league;
  // Each club's slot holds every field summed over its own players (the
  // rows of the League Totals report), as the league's do over every club.
  const struct {
    const char* team;
    int k;  // its players' k summed
    int players;
  } clubs[] = {{"BRAVES", 1 + 2, 2}, {"CUBS", 4, 1}};
  for (const auto& club : clubs) {
    SCOPED_TRACE(club.team);
    TeamTotalsSlot slot;
    AddTeamHittingTotals(SeasonFolder(k1956NL), club.team, slot, league);
    AddTeamPitchingTotals(SeasonFolder(k1956NL), club.team, slot, league);
    const int k = club.k, players = club.players;
    EXPECT_EQ(slot.TeamName, club.team);
    expectSums(slot, k, players);
    EXPECT_FLOAT_EQ(slot.BattingAverage, 17.0f / 97.0f);
    EXPECT_FLOAT_EQ(slot.Era, 2.7f);
    EXPECT_FLOAT_EQ(slot.HitsPerNine, static_cast<float>(12 * k + players) / (10.0f * k) * 9);
    EXPECT_FLOAT_EQ(slot.BaserunnersPerNine, static_cast<float>(16 * k + 2 * players) / (10.0f * k) * 9);
  }
  const int k = 1 + 2 + 4;
  const int players = 3;
  expectSums(league, k, players);
  EXPECT_EQ(league.HitsAllowed, 12 * k + players);
  EXPECT_EQ(league.WalksAllowed, 4 * k + players);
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
