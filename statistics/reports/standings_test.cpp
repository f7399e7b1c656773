#include "statistics/reports/standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statistics/leaders/league_test_support.h"
#include "statistics/reports/league_totals.h"

namespace tvr::stats {
namespace {

using testing_support::LeagueFixture;

TEST(StatsPatterns, ShowNumbersAsTheReportsDo) {
  struct Case {
    double value;
    const char* pattern;
    const char* shown;
  };
  const Case cases[] = {
      {0.5, ".#00", ".500"},    {0, ".#00", ".000"},       {1, ".#00", "1.000"},        // winning percentage
      {3, "#.#", "3."},         {2.5, "#.#", "2.5"},       {0.5, "#.#", ".5"},          // games behind
      {0, "#.#", "."},          {-0.5, "#.#", "-.5"},      {1.5, "#.#", "1.5"},         //
      {-2.5, "#.#", "-2.5"},    {0.2754, "#.000", ".275"}, {0, "#.000", ".000"},        // batting average
      {3.4712, "#.00", "3.47"}, {0, "#.00", ".00"},        {12.345, "##.00", "12.35"},  // ERA, per nine
      {0.5, "##.00", ".50"},    {0.2, ".##0", ".200"},     {0.2755, ".##0", ".276"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPattern(c.value, c.pattern), c.shown) << c.value << " " << c.pattern;
}

// A team record of `results` (1 win, 0 loss), game 1 first.
TeamRecord Results(const std::vector<int>& results) {
  TeamRecord r;
  for (size_t i = 0; i < results.size(); ++i) r.GameResults[i + 1] = static_cast<int16_t>(results[i]);
  r.GamesPlayed = static_cast<int16_t>(results.size());
  return r;
}

TEST(SeasonLastTenAndStreak, CountsTheLatestTenAndTheRunOfEqualResults) {
  std::vector<int> twentyFive(15, 0);  // games 1..15 lost, 16..25 alternate from a win
  for (int g = 16; g <= 25; ++g) twentyFive.push_back(g % 2 == 0 ? 1 : 0);
  struct Case {
    std::vector<int> results;
    LastTenAndStreak expected;
  };
  const Case cases[] = {
      {{}, {{0, 0}, ""}},                                // no games: 0-0, no streak
      {{1, 1, 0}, {{2, 1}, "L1"}},                       // 3 games: all of them, 2-1
      {{1, 1, 1, 1, 1, 1, 1, 1, 0}, {{8, 1}, "L1"}},     // 9 games: all of them
      {{0, 0, 0, 1, 1, 1, 1, 1, 0, 1}, {{6, 4}, "W1"}},  // 10 games: all of them
      {twentyFive, {{5, 5}, "L1"}},                      // 25 games: games 16..25
      {{0, 0, 1, 1, 0, 1, 1}, {{4, 3}, "W2"}},           // latest first W, W, L: W2
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}, {{7, 3}, "L3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SeasonLastTenAndStreak(Results(c.results)), c.expected) << c.results.size();
}

// A game of the club against OTHERS: its runs, then theirs; `home` when at home.
LoggedGame Game(int game, int clubRuns, int otherRuns, bool home = false) {
  LoggedGame g;
  g.game = game;
  g.month = 5;
  g.visitor = home ? "OTHERS" : "CLUB";
  g.home = home ? "CLUB" : "OTHERS";
  g.visitorScore = home ? otherRuns : clubRuns;
  g.homeScore = home ? clubRuns : otherRuns;
  return g;
}

TEST(MonthLastTenAndStreak, CountsTheMonthsLatestGamesTiesLengtheningTheStreak) {
  struct Case {
    const char* what;
    std::vector<LoggedGame> latestFirst;
    LastTenAndStreak expected;
  };
  std::vector<LoggedGame> twelve;
  for (int g = 12; g >= 1; --g) twelve.push_back(Game(g, g <= 2 ? 5 : 1, g <= 2 ? 1 : 2, g % 2 == 0));
  const Case cases[] = {
      {"no game", {}, {{0, 0}, ""}},
      {"twelve games, the ten latest lost", twelve, {{0, 10}, "L10"}},
      {"a tie before any win counts as a loss", {Game(9, 3, 3), Game(8, 1, 2), Game(7, 4, 2)}, {{1, 1}, "L2"}},
      {"a tie after wins lengthens them",
       {Game(9, 5, 2, true), Game(8, 3, 3), Game(7, 6, 1), Game(6, 0, 1)},
       {{2, 1}, "W3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(MonthLastTenAndStreak(c.latestFirst, "CLUB"), c.expected) << c.what;
}

TEST(ClubRecords, CountWinsLossesAndOneRunGamesOnEitherSide) {
  const std::vector<LoggedGame> games = {Game(1, 3, 2), Game(2, 4, 5, true), Game(3, 7, 1, true),
                                         Game(4, 2, 2), Game(5, 1, 2),       Game(6, 6, 5, true)};
  EXPECT_EQ(ClubRecord(games, "CLUB"), (WinLoss{3, 2}));
  EXPECT_EQ(OneRunRecord(games, "CLUB"), (WinLoss{2, 2}));
  EXPECT_EQ(OneRunRecord(games, "NOBODY"), (WinLoss{0, 0}));
}

TEST(StandingsOrder, PlacesEqualPercentagesInListOrderAndCountsGamesBehind) {
  // 10-5 and 20-10 share .667; the first listed leads. A club that has not
  // played stands as .500: behind 18-12, ahead of 0-4.
  const std::vector<WinLoss> records = {{0, 4}, {10, 5}, {20, 10}, {0, 0}, {18, 12}};
  std::vector<float> percentages;
  for (const WinLoss& r : records) percentages.push_back(OrderingPercentage(r));
  EXPECT_EQ(StandingsOrder(percentages), (std::vector<int>{1, 2, 4, 3, 0}));
  EXPECT_EQ(WinningPercentage({0, 0}), 0.0f);
  // Clubs that have not played stand ahead of a 1-2 club, which is half a game behind them.
  const std::vector<WinLoss> early = {{1, 2}, {0, 0}, {0, 0}};
  std::vector<float> earlyPercentages;
  for (const WinLoss& r : early) earlyPercentages.push_back(OrderingPercentage(r));
  EXPECT_EQ(StandingsOrder(earlyPercentages), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(FormatPattern(GamesBehind(early[1], early[0]), "#.#"), ".5");

  struct Behind {
    WinLoss leader, club;
    const char* shown;
  };
  const Behind behind[] = {
      {{10, 5}, {20, 10}, "-2.5"}, {{20, 10}, {10, 5}, "2.5"}, {{20, 10}, {19, 10}, ".5"}, {{20, 10}, {18, 11}, "1.5"},
      {{20, 10}, {17, 13}, "3."},  {{20, 10}, {19, 11}, "1."}, {{20, 10}, {20, 10}, "."},  {{0, 0}, {0, 0}, "."},
  };
  for (const Behind& b : behind)
    EXPECT_EQ(FormatPattern(GamesBehind(b.leader, b.club), "#.#"), b.shown)
        << b.club.wins << "-" << b.club.losses << " behind " << b.leader.wins << "-" << b.leader.losses;
  EXPECT_EQ(FormatPattern(WinningPercentage({12, 0}), ".#00"), "1.000");
}

TEST(StandingsLayouts, EveryLeagueSeasonHasItsTitleDivisionsAndRows) {
  struct Case {
    int code;
    const char* title;
    int rows;
    const char* firstCaption;
    size_t firstDivisionTeams;
  };
  const Case cases[] = {
      {1, "1995 AMERICAN LEAGUE STANDINGS", 21, "American League West Division", 4},
      {2, "1995 NATIONAL LEAGUE STANDINGS", 21, "National League West Division", 4},
      {3, "1996 AMERICAN LEAGUE STANDINGS", 21, "American League West Division", 4},
      {4, "1996 NATIONAL LEAGUE STANDINGS", 21, "National League West Division", 4},
      {5, "1971 AMERICAN LEAGUE STANDINGS", 17, "American League West Division", 6},
      {6, "1971 NATIONAL LEAGUE STANDINGS", 17, "National League West Division", 6},
      {7, "2002 AMERICAN LEAGUE STANDINGS", 21, "American League West Division", 4},
      {8, "2002 NATIONAL LEAGUE STANDINGS", 23, "National League West Division", 5},
      {9, "1964 AMERICAN LEAGUE STANDINGS", 13, " ", 10},
      {10, "1964 NATIONAL LEAGUE STANDINGS", 13, " ", 10},
      {11, "1969 NATIONAL LEAGUE STANDINGS", 17, "National League West Division", 6},
      {12, "1969 AMERICAN LEAGUE STANDINGS", 17, "American League West Division", 6},
      {13, "2004 AMERICAN LEAGUE STANDINGS", 21, "American League West Division", 4},
      {14, "2004 NATIONAL LEAGUE STANDINGS", 23, "National League West Division", 5},
      {15, "1977 AMERICAN LEAGUE STANDINGS", 19, "American League West Division", 7},
      {16, "1977 NATIONAL LEAGUE STANDINGS", 17, "National League West Division", 6},
      {17, "1997 NATIONAL LEAGUE STANDINGS", 21, "National League West Division", 4},
      {18, "1997 AMERICAN LEAGUE STANDINGS", 21, "American League West Division", 4},
      {19, "1962 NATIONAL LEAGUE STANDINGS", 13, " ", 10},
      {20, "1962 AMERICAN LEAGUE STANDINGS", 13, " ", 10},
      {21, "1956 NATIONAL LEAGUE STANDINGS", 11, " ", 8},
      {22, "1956 AMERICAN LEAGUE STANDINGS", 11, " ", 8},
  };
  for (const Case& c : cases) {
    const StandingsLayout* layout = StandingsLayoutOf(c.code);
    ASSERT_TRUE(layout) << c.code;
    EXPECT_STREQ(layout->title, c.title);
    EXPECT_EQ(layout->RowCount(), c.rows) << c.code;
    EXPECT_STREQ(layout->divisions.front().caption, c.firstCaption) << c.code;
    EXPECT_EQ(layout->divisions.front().teams.size(), c.firstDivisionTeams) << c.code;
  }
  EXPECT_FALSE(StandingsLayoutOf(0));
  EXPECT_FALSE(StandingsLayoutOf(23));
  // The 1995 and 1996 pages differ in the year only.
  EXPECT_EQ(StandingsLayoutOf(1)->divisions.back().teams, StandingsLayoutOf(3)->divisions.back().teams);
  EXPECT_EQ(StandingsLayoutOf(10)->divisions.front().teams[8], std::string("COLT45S"));
}

// A league-season whose clubs all have team files (and one hitter and one
// pitcher each), and a game log to fill.
class StandingsPage : public LeagueFixture {
 protected:
  void AddLeague(int code) {
    for (const StandingsDivision& d : StandingsLayoutOf(code)->divisions)
      for (const char* team : d.teams) {
        testing_support::FixtureClub club{
            team, {{std::string(team).substr(0, 3) + "H", {}}}, {{std::string(team).substr(0, 3) + "P", {}}}, {}};
        AddClub(code, club);
      }
  }
  void Log(int code, int game, int month, const char* visitor, int visitorRuns, const char* home, int homeRuns) {
    db->Execute(
        "INSERT INTO QPLog (seasonLeague, Game, Month, VisitorTeam, HomeTeam, VisitorScore, HomeScore) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {int64_t{code}, int64_t{game}, int64_t{month}, visitor, home, int64_t{visitorRuns}, int64_t{homeRuns}});
  }
  StandingsSource Source(int code, int month = 0, bool withAverages = false) {
    return {db.get(), SeasonFolder(code), code, month, withAverages};
  }
  static std::vector<std::string> Row(const StatsGrid& g, int row) {
    std::vector<std::string> texts;
    for (int c = 0; c < g.Cols(); ++c) texts.push_back(g.Text(row, c));
    return texts;
  }
};

TEST_F(StandingsPage, BeforeTheFirstGameEveryDivisionKeepsItsListOrder) {
  AddLeague(16);
  const auto grid = BuildStandingsGrid(Source(16), "Season");
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Rows(), 17);
  EXPECT_EQ(grid->Cols(), 8);
  EXPECT_EQ(grid->Text(0, 0), "1977 NATIONAL LEAGUE STANDINGS(Season)");
  EXPECT_TRUE(grid->IsMerged(0));
  EXPECT_EQ(grid->Text(1, 3), "National League West Division");
  EXPECT_EQ(Row(*grid, 2), (std::vector<std::string>{" ", "W", "L", "WL%", "GB", "L-10", "Strk", "1 Run"}));
  EXPECT_EQ(Row(*grid, 3), (std::vector<std::string>{"GIANTS", "0", "0", ".000", ".", "0-0", "", "0 - 0"}));
  EXPECT_EQ(grid->Text(8, 0), "ASTROS");
  EXPECT_EQ(grid->Text(9, 0), "National League East Division");
  EXPECT_EQ(grid->Text(16, 0), "PIRATES");
  // Header and caption colours; club rows white and shaded by turns.
  EXPECT_EQ(grid->At(2, 1).back, (Rgb{168, 150, 150}));
  EXPECT_EQ(grid->At(1, 0).back, (Rgb{35, 7, 141}));
  EXPECT_EQ(grid->At(3, 4).back, kWhiteRgb);
  EXPECT_EQ(grid->At(4, 4).back, (Rgb{243, 239, 239}));

  // With averages: ten columns, the same rows.
  const auto averages = BuildStandingsGrid(Source(16, 0, true), "Season");
  EXPECT_EQ(averages->Cols(), 10);
  EXPECT_EQ(averages->Rows(), 17);
  EXPECT_EQ(Row(*averages, 3).back(), ".00");
  EXPECT_EQ(Row(*averages, 3)[8], ".000");
  EXPECT_FALSE(BuildStandingsGrid(Source(0), "Season"));

  // A page ends on a club row: the six-club third division of 2002's
  // National League fills rows 17 to 22.
  AddLeague(8);
  const auto national = BuildStandingsGrid(Source(8), "Season");
  ASSERT_EQ(national->Rows(), 23);
  EXPECT_EQ(national->Text(16, 0), " ");
  EXPECT_EQ(national->Text(17, 0), "REDS");
  EXPECT_EQ(national->Text(22, 0), "BREWERS");
}

TEST_F(StandingsPage, SeasonFromTheTeamFilesAndAMonthFromTheGameLog) {
  AddLeague(21);
  // Season: GIANTS 1-0 lead; REDS and CUBS, both 3-1, stand in list order,
  // half a game "behind" by the formula.
  auto setRecord = [&](const char* team, std::vector<int> results) {
    TeamRecord r = Results(results);
    for (int x : results) (x == 1 ? r.Wins : r.Losses)++;
    WriteTeamRecord(PlayerFileName(SeasonFolder(21), team, TeamFile::Team), r);
  };
  setRecord("CUBS", {1, 0, 1, 1});
  setRecord("GIANTS", {1});
  setRecord("REDS", {0, 1, 1, 1});
  Log(21, 1, 4, "CUBS", 3, "REDS", 2);
  Log(21, 2, 5, "REDS", 6, "CUBS", 5);
  Log(21, 3, 5, "GIANTS", 2, "CUBS", 2);
  Log(21, 4, 5, "CUBS", 9, "PIRATES", 1);
  Log(22, 5, 5, "CUBS", 1, "PIRATES", 0);  // the other league's log

  const auto season = BuildStandingsGrid(Source(21), "Season");
  EXPECT_EQ(Row(*season, 3), (std::vector<std::string>{"GIANTS", "1", "0", "1.000", ".", "1-0", "W1", "0 - 0"}));
  EXPECT_EQ(Row(*season, 4), (std::vector<std::string>{"REDS", "3", "1", ".750", "-.5", "3-1", "W3", "1 - 1"}));
  EXPECT_EQ(Row(*season, 5), (std::vector<std::string>{"CUBS", "3", "1", ".750", "-.5", "3-1", "W2", "1 - 1"}));
  // The clubs that have not played follow the 3-1 clubs, half a game behind.
  EXPECT_EQ(Row(*season, 6), (std::vector<std::string>{"DODGERS", "0", "0", ".000", ".5", "0-0", "", "0 - 0"}));

  // May: CUBS 1-1 with a tie, REDS 1-0, PIRATES 0-1.
  const auto may = BuildStandingsGrid(Source(21, 5), "May");
  EXPECT_EQ(may->Text(0, 0), "1956 NATIONAL LEAGUE STANDINGS(May)");
  EXPECT_EQ(Row(*may, 3), (std::vector<std::string>{"REDS", "1", "0", "1.000", ".", "1-0", "W1", "1 - 0"}));
  // CUBS at .500 and the clubs without a decision stand level, in list order.
  EXPECT_EQ(Row(*may, 4), (std::vector<std::string>{"GIANTS", "0", "0", ".000", ".5", "0-0", "L1", "0 - 0"}));
  EXPECT_EQ(Row(*may, 9), (std::vector<std::string>{"CUBS", "1", "1", ".500", ".5", "1-1", "W2", "0 - 1"}));
  EXPECT_EQ(Row(*may, 10), (std::vector<std::string>{"PIRATES", "0", "1", ".000", "1.", "0-1", "L1", "0 - 0"}));

  // With a month chosen the averages still cover the whole season.
  WriteBattingRecord(PlayerFileName(SeasonFolder(21), "CUBS", "CUBH", PlayerFile::Batting),
                     testing_support::Batting(4, 1));
  WritePitchingRecord(PlayerFileName(SeasonFolder(21), "CUBS", "CUBP", PlayerFile::Pitching),
                      testing_support::Pitching(9.0f, 3));
  const auto mayAverages = BuildStandingsGrid(Source(21, 5, true), "May");
  EXPECT_EQ(Row(*mayAverages, 9),
            (std::vector<std::string>{"CUBS", "1", "1", ".500", ".5", "1-1", "W2", "0 - 1", ".250", "3.00"}));
}

TEST_F(StandingsPage, TwoThousandTwoCountsTheGamesLoggedUnderEitherCode) {
  AddLeague(7);
  Log(7, 1, 4, "YANKEES", 2, "RED SOX", 1);
  Log(8, 2, 4, "YANKEES", 3, "METS", 4);  // an interleague game logged under the National League's code
  Log(8, 3, 4, "BRAVES", 3, "METS", 2);   // no American League club
  const auto april = BuildStandingsGrid(Source(7, 4), "April");
  // East: RED SOX, YANKEES, ORIOLES, DEVIL RAYS, BLUE JAYS.
  // The clubs that have not played stand level with the 1-1 leader, ahead of 0-1.
  EXPECT_EQ(Row(*april, 9), (std::vector<std::string>{"YANKEES", "1", "1", ".500", ".", "1-1", "L1", "1 - 1"}));
  EXPECT_EQ(Row(*april, 10), (std::vector<std::string>{"ORIOLES", "0", "0", ".000", ".", "0-0", "", "0 - 0"}));
  EXPECT_EQ(Row(*april, 13), (std::vector<std::string>{"RED SOX", "0", "1", ".000", ".5", "0-1", "L1", "0 - 1"}));
  // The whole season's one-run record takes both codes too.
  const auto season = BuildStandingsGrid(Source(7), "Season");
  EXPECT_EQ(season->Text(9, 0), "RED SOX");
  EXPECT_EQ(season->Text(10, 7), "1 - 1");
}

TEST_F(StandingsPage, TotalsPagesShowTheClubsPresentNotTheSlotsLeftOver) {
  // 1956 keeps nine slots for its eight clubs: no ninth row of a blank club.
  AddLeague(21);
  const StatsGrid hitting = BuildLeagueHittingTotals({db.get(), SeasonFolder(21), 21, 0, false});
  EXPECT_EQ(hitting.Rows(), 8 + 4);
  EXPECT_EQ(hitting.Text(0, 0), "1956 NATIONAL LEAGUE HITTING TOTALS");
  EXPECT_EQ(hitting.Text(9, 0), "CUBS");
  EXPECT_EQ(hitting.Text(10, 0), "");
  EXPECT_EQ(hitting.Text(11, 0), "TOTALS");
  // TOTALS takes the colour of the row after the last club (row 10, even).
  EXPECT_EQ(hitting.At(11, 3).back, kWhiteRgb);
  EXPECT_EQ(hitting.At(9, 3).back, (Rgb{175, 228, 245}));
  // No innings pitched: every club's rate and the league's are zero.
  const StatsGrid pitching = BuildLeaguePitchingTotals({db.get(), SeasonFolder(21), 21, 0, false});
  for (int r : {2, 3, 4, 5, 6, 7, 8, 9, 11})
    for (int c : {4, 5, 7}) EXPECT_EQ(pitching.Text(r, c), ".00") << r << " " << c;
}

TEST_F(StandingsPage, AMissingTeamFileIsNamed) {
  AddLeague(22);
  fs::remove(PlayerFileName(SeasonFolder(22), "TIGERS", TeamFile::Team));
  try {
    BuildStandingsGrid(Source(22), "Season");
    FAIL() << "no error";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("TIGERS"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tvr::stats
