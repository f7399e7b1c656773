#include "game/boxscore/season_strips.h"

#include <gtest/gtest.h>

#include "common/formats/player_files.h"
#include "game/engine/season_test_support.h"

namespace tvr {
namespace {

class SeasonStripsTest : public testing_support::LineupSeasonFixture {
 protected:
  void SetUp() override {
    LineupSeasonFixture::SetUp();
    OpenDatabase();
  }
  void Record(const char* team, int wins, int losses) {
    fs::create_directories(season / team);
    TeamRecord r;
    r.Wins = static_cast<int16_t>(wins);
    r.Losses = static_cast<int16_t>(losses);
    WriteTeamRecord(PlayerFileName(season, team, TeamFile::Team), r, true);
  }
  void Ranks(const char* team, int league, int runs, int era) {
    db->Execute("INSERT INTO Teams (LeagueID, Team, RunsScored, ERA) VALUES (?, ?, ?, ?)",
                {int64_t{league}, team, int64_t{runs}, int64_t{era}});
  }
};

// AL East of 1995: RED SOX, YANKEES, ORIOLES, TIGERS, BLUE JAYS.
TEST_F(SeasonStripsTest, DivisionPlacesTiesInListOrderAndRanks) {
  Record("RED SOX", 45, 30);
  Record("YANKEES", 48, 27);
  Record("ORIOLES", 45, 30);  // tied with the Red Sox, later in the list
  Record("TIGERS", 0, 70);    // no win: percentage 0, like a club without games
  // The Blue Jays have no team file: 0-0.
  Ranks("YANKEES", 2, 3, 4);  // found in the other league of the season pair
  Ranks("ORIOLES", 1, 0, 4);
  Ranks("RED SOX", 1, 3, 0);
  struct Case {
    const char* batting;
    const char* strip;
  } cases[] = {
      {"YANKEES", "1st  48-27  .640  0.0 B#3  P#4"}, {"RED SOX", "2nd  45-30  .600  3.0 B#3"},
      {"ORIOLES", "3rd  45-30  .600  3.0 P#4"},      {"TIGERS", "4th  0-70  .000  45.5 "},
      {"BLUE JAYS", "5th  0-0  .000  10.5 "},
  };
  g.state.VisitorBatting = 1;
  for (const Case& c : cases) {
    g.state.VisitorTeamName = c.batting;
    EXPECT_EQ(ShowDivisionStandings(g).value_or("none"), c.strip) << c.batting;
  }
  g.state.VisitorTeamName = "AL ALL STARS";
  EXPECT_FALSE(ShowDivisionStandings(g).has_value());
}

TEST_F(SeasonStripsTest, TenGamesBackOnlyFromTheTenthRow) {
  g.state.VisitorBatting = 1;
  g.state.VisitorBattingSlot = 1;
  g.state.VisitorLineup[1] = "A.LEADOFF";
  auto post = [&](int game, int atBats, int walks, int singles, int homeRuns) {
    db->Execute(
        "INSERT INTO HitterStats (SeasonLeague, Player, Month, Game, AtBats, Walks, Singles, Doubles, Triples, "
        "Homeruns, RunsBattedIn) VALUES (1, 'A.LEADOFF', 5, ?, ?, ?, ?, 0, 0, ?, 7)",
        {int64_t{game}, int64_t{atBats}, int64_t{walks}, int64_t{singles}, int64_t{homeRuns}});
  };
  for (int game = 1; game <= 9; ++game) post(game, 4 * game, 0, game, 0);
  EXPECT_TRUE(ShowLastTenGames(g).empty());
  post(10, 44, 4, 9, 1);
  // With ten rows the oldest is the tenth newest.
  EXPECT_EQ(ShowLastTenGames(g), (std::vector<std::string>{"", "Stats Ten Games Back:", "Bavg  .250  HR  0  RBI  7"}));
  for (int game = 11; game <= 20; ++game) post(game, 50, 50, 0, 2);
  // Game 11, with at-bats equal to walks: no average.
  EXPECT_EQ(ShowLastTenGames(g).back(), "Bavg  .000  HR  2  RBI  7");
}

TEST_F(SeasonStripsTest, SeasonLinesAndTeamAverages) {
  BattingRecord b;
  b.GamesPlayed = 50;
  b.SeasonAtBats = 210;
  b.SeasonWalks = 10;
  b.SeasonSingles = 40;
  b.SeasonDoubles = 10;
  b.SeasonHomeRuns = 5;
  WriteBattingRecord(PlayerFileName(season, "YANKEES", "A.LEADOFF", PlayerFile::Batting), b, true);
  PitchingRecord p;
  p.SeasonInningsPitched = 10.67f;
  p.SeasonEarnedRuns = 8;
  p.SeasonWins = 4;
  p.SeasonLosses = 3;
  p.SeasonSaves = 1;
  WritePitchingRecord(PlayerFileName(season, "YANKEES", "P.ACE", PlayerFile::Pitching), p, true);
  PitchingRecord q;
  q.SeasonInningsPitched = 5.33f;
  WritePitchingRecord(PlayerFileName(season, "YANKEES", "Q.DEUCE", PlayerFile::Pitching), q, true);

  const auto hitter = BoxScoreTextLines(ShowHitterSeasonStrip(g, "A.LEADOFF", "YANKEES"));
  ASSERT_EQ(hitter.size(), 2u);
  EXPECT_EQ(hitter[1].substr(0, 10), " A.LEADOFF");
  EXPECT_EQ(hitter[1].substr(24, 10), "50   200  ");
  EXPECT_EQ(hitter[1].substr(39, 4), ".275");
  const auto pitcher = BoxScoreTextLines(ShowPitcherSeasonStrip(g, "P.ACE", "YANKEES"));
  EXPECT_EQ(pitcher[1].substr(159), "4-3-1");
  EXPECT_EQ(pitcher[1].substr(149, 4), "6.75");  // 8 x 9 / 10.67
  // Two pitchers of 10.67 and 5.33 innings make 16; 8 earned runs: 4.50.
  EXPECT_FLOAT_EQ(GetTeamEra(g, "YANKEES"), 4.5f);
  EXPECT_NEAR(GetTeamBattingAverage(g, "YANKEES"), 55.0 / 200, 1e-9);
  EXPECT_EQ(TeamAveragesText(g, "YANKEES"), "BAVG: .275 ERA: 4.50");
  // A club with no files at all has nothing to average.
  EXPECT_EQ(GetTeamEra(g, "PILOTS"), 0.0f);
  // A missing file is named, not shown as zeros.
  EXPECT_EQ(BoxScoreTextLines(ShowHitterSeasonStrip(g, "B.SECOND", "YANKEES")).size(), 1u);
}

TEST_F(SeasonStripsTest, CardLogos) {
  db->Execute("INSERT INTO Teams (LeagueID, Team, CardLogo) VALUES (2, 'CUBS', 'cubs95')");
  db->Execute("INSERT INTO Teams (LeagueID, Team, CardLogo) VALUES (1, 'TWINS', NULL)");
  db->Execute("INSERT INTO Teams (LeagueID, Team, CardLogo) VALUES (1, 'ROYALS', '../../etc/x')");
  db->Execute("INSERT INTO Teams (LeagueID, Team, CardLogo) VALUES (1, 'ANGELS', '')");
  EXPECT_EQ(LoadCardLogo(g, "CUBS", 0).value_or(""), "cubs95_A");
  EXPECT_EQ(LoadCardLogo(g, "CUBS", 1).value_or(""), "cubs95_B");
  EXPECT_FALSE(LoadCardLogo(g, "TWINS", 0));
  EXPECT_FALSE(LoadCardLogo(g, "ROYALS", 0));
  // An empty stem is a logo all the same: the bare side.
  EXPECT_EQ(LoadCardLogo(g, "ANGELS", 0), "_A");
  EXPECT_EQ(LoadCardLogo(g, "ANGELS", 1), "_B");
}

// Without a player or a club named, the hitter's strip is the batter at the
// plate's, from his own club's folder; at-bats equal to walks show 0 at-bats
// and no average. A pitcher without innings shows every rate from 0.
TEST_F(SeasonStripsTest, StripsOfTheManAtThePlateAndOfAPitcherWithoutInnings) {
  BattingRecord b;
  b.SeasonAtBats = 6;
  b.SeasonWalks = 6;
  WriteBattingRecord(PlayerFileName(season, "BLUE JAYS", "C.THIRD", PlayerFile::Batting), b, true);
  g.state.VisitorBatting = 1;
  g.state.VisitorBattingSlot = 3;
  g.state.VisitorLineup[3] = "C.THIRD";
  const auto hitter = BoxScoreTextLines(ShowHitterSeasonStrip(g, "", ""));
  ASSERT_EQ(hitter.size(), 2u);
  EXPECT_EQ(hitter[1].substr(0, 8), " C.THIRD");
  EXPECT_EQ(hitter[1].substr(29, 1), "0");
  EXPECT_EQ(hitter[1].substr(39, 4), ".000");

  PitchingRecord p;
  p.SeasonWalks = 3;
  p.SeasonEarnedRuns = 2;
  WritePitchingRecord(PlayerFileName(season, "YANKEES", "Q.DEUCE", PlayerFile::Pitching), p, true);
  const auto pitcher = BoxScoreTextLines(ShowPitcherSeasonStrip(g, "Q.DEUCE", "YANKEES"));
  ASSERT_EQ(pitcher.size(), 2u);
  EXPECT_EQ(pitcher[1].substr(39, 3), ".00");   // innings
  EXPECT_EQ(pitcher[1].substr(109, 3), ".00");  // base runners per nine innings
  EXPECT_EQ(pitcher[1].substr(149, 3), ".00");  // earned run average
}

// Seasons that share their divisions: 1996 and 1997 those of 1995, 1962
// those of 1964, 2004 those of 2002.
TEST(DivisionLists, SeasonsShareTheirGroupsLists) {
  const std::pair<int, int> same[] = {{3, 1}, {4, 2}, {17, 1}, {19, 9}, {20, 10}, {13, 7}, {16, 15}};
  for (const auto& [code, like] : same) EXPECT_EQ(&SeasonDivisions(code), &SeasonDivisions(like)) << code;
  EXPECT_EQ(SeasonDivisions(9).size(), 2u);
  EXPECT_EQ(SeasonDivisions(11)[0][0], std::string("GIANTS"));  // 1969: the NL first
  EXPECT_TRUE(SeasonDivisions(23).empty());
}

TEST(StandingPercentages, SortDescending) {
  EXPECT_EQ(SortStandingPercentages({0.5f, 0.6f, 0.0f, 0.6f}), (std::vector<float>{0.6f, 0.6f, 0.5f, 0.0f}));
}

// The whole strip of a hitter and of a pitcher with every figure of the
// season record set: each figure in its column.
TEST_F(SeasonStripsTest, EveryFigureOfTheStripsStandsInItsColumn) {
  BattingRecord b;
  b.GamesPlayed = 61;
  b.SeasonAtBats = 251;
  b.SeasonWalks = 21;
  b.SeasonSingles = 41;
  b.SeasonDoubles = 13;
  b.SeasonTriples = 3;
  b.SeasonHomeRuns = 9;
  b.SeasonRunsBattedIn = 37;
  b.SeasonStrikeouts = 44;
  b.SeasonStolenBases = 6;
  b.SeasonHitByPitch = 2;
  b.SeasonSacrificeFlies = 4;
  WriteBattingRecord(PlayerFileName(season, "YANKEES", "A.LEADOFF", PlayerFile::Batting), b, true);
  PitchingRecord p;
  p.GamesPitched = 14;
  p.GamesStarted = 11;
  p.SeasonInningsPitched = 71.67f;
  p.SeasonSinglesAllowed = 50;
  p.SeasonDoublesAllowed = 12;
  p.SeasonTriplesAllowed = 2;
  p.SeasonHomeRunsAllowed = 7;
  p.SeasonWalks = 23;
  p.SeasonStrikeouts = 58;
  p.SeasonEarnedRuns = 29;
  p.SeasonWins = 5;
  p.SeasonLosses = 4;
  p.SeasonSaves = 0;
  WritePitchingRecord(PlayerFileName(season, "YANKEES", "P.ACE", PlayerFile::Pitching), p, true);
  EXPECT_EQ(
      BoxScoreTextLines(ShowHitterSeasonStrip(g, "A.LEADOFF", "YANKEES")),
      (std::vector<std::string>{"                        G    AB        Avg.      H         2B        3B        HR   "
                                "     RBI       R         BB        SO        SB        CS        E",
                                " A.LEADOFF              61   230       .287      66        13        3         9    "
                                "     37        0         21        44        6         0         0"}));
  EXPECT_EQ(
      BoxScoreTextLines(ShowPitcherSeasonStrip(g, "P.ACE", "YANKEES")),
      (std::vector<std::string>{"                        G    GS        IP        H         2B        3B        HR   "
                                "     BB        SO        BR/9IP    ER        CG        ShO       ERA       W-L-S",
                                " P.ACE                  14   11        71.67     71        12        2         7    "
                                "     23        58        11.80     29        0         0         3.64      5-4-0"}));
}

}  // namespace
}  // namespace tvr
