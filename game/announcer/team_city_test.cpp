/*
 * Checks the city lookup against a real Teams table held by the fixture's database. The first test
 * follows a club through the season's two leagues and then into neither, where the game-wide flag
 * allows one message; the second shows that all-star names are answered before the database is
 * looked at.
 */
#include "game/announcer/team_city.h"

#include <gtest/gtest.h>

#include "game/engine/season_test_support.h"

namespace tvr {
namespace {

class GameTeamCityTest : public testing_support::LineupSeasonFixture {};

TEST_F(GameTeamCityTest, LooksInTheOtherLeagueOfTheSeasonAndReportsAClubInNeither) {
  Database& d = OpenDatabase();
  g.state.LeagueSeasonCode = 13;
  d.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{13}, "YANKEES", "NEW YORK"});
  d.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{14}, "BLUE JAYS", "TORONTO"});
  EXPECT_EQ(GetHomeTeamCity(g), "NEW YORK");
  EXPECT_EQ(GetVisitorTeamCity(g), "TORONTO");
  EXPECT_TRUE(screen.messages.empty());

  // Asked twice on purpose: both calls return an empty city, but the flag set by the first keeps
  // the message count at one.
  g.state.VisitorTeamName = "EXPOS";
  EXPECT_EQ(GetVisitorTeamCity(g), "");
  EXPECT_EQ(GetVisitorTeamCity(g), "");
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_NE(screen.messages[0].text.find("EXPOS"), std::string::npos);

  // Unlike the two wrappers, which start from an empty string, a direct call leaves the caller's
  // text standing on failure.
  std::string city = "KEPT";
  GetTeamCity(g, "EXPOS", 13, city);
  EXPECT_EQ(city, "KEPT");
  GetTeamCity(g, "NL ALL STARS", 13, city);
  EXPECT_EQ(city, "NL ALL STARS");
}

// The suite's one all-star rule: a club whose name ends in "STARS", in any
// case, answers by its own name without the table; a name with "STARS"
// elsewhere has a city like any other.
TEST_F(GameTeamCityTest, AllStarClubsAnswerByTheirOwnNameWithoutTheTable) {
  std::string city = "KEPT";
  GetTeamCity(g, " AL ALL STARS ", 13, city);
  EXPECT_EQ(city, "AL ALL STARS");
  EXPECT_TRUE(screen.messages.empty()) << "no database is asked for an all-star club";

  Database& d = OpenDatabase();
  // The HOUSTON rows are bait: an all-star name that reached the table would come back as HOUSTON.
  for (const char* club : {"SUPERSTARS", "STARSHIPS", "NL All Stars"})
    d.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{13}, club, "HOUSTON"});
  struct Case {
    const char* club;
    const char* city;
  };
  for (const Case& c : {Case{"SUPERSTARS", "SUPERSTARS"}, Case{"NL All Stars", "NL All Stars"},
                        Case{"al stars", "al stars"}, Case{"STARSHIPS", "HOUSTON"}}) {
    // Reset for each case so that an answer left from the previous club cannot pass.
    city = "KEPT";
    GetTeamCity(g, c.club, 13, city);
    EXPECT_EQ(city, c.city) << c.club;
  }
  EXPECT_TRUE(screen.messages.empty());
}

}  // namespace
}  // namespace tvr
