// Which generator serves a home club, by schedule id and by name.

#include <gtest/gtest.h>

#include "common/process/random_source.h"
#include "common/storage/file_io.h"
#include "diveved/weather/park_weather.h"
#include "seasondata/parks.h"
#include "seasondata/season_clubs.h"

namespace tvr {
namespace {

TEST(HomeParkDispatch, ByName) {
  EXPECT_EQ(HomeParkByName(1, "  RED SOX "), Club::RedSox);
  EXPECT_EQ(HomeParkByName(1, "red sox"), std::nullopt);
  EXPECT_EQ(HomeParkByName(1, "REDSOX"), std::nullopt);
  for (int code : {9, 20, 22}) EXPECT_EQ(HomeParkByName(code, "ATHLETICS"), Club::Royals) << code;
  for (int code : {5, 12}) EXPECT_EQ(HomeParkByName(code, "ATHLETICS"), Club::Athletics) << code;
  EXPECT_EQ(HomeParkByName(9, "ANGELS"), Club::Dodgers);
  EXPECT_EQ(HomeParkByName(15, "ANGELS"), Club::Angels);
  EXPECT_EQ(HomeParkByName(21, "BRAVES"), Club::Brewers);
  EXPECT_EQ(HomeParkByName(6, "BRAVES"), Club::Braves);
  EXPECT_EQ(HomeParkByName(8, "BREWERS"), Club::Brewers);
  EXPECT_EQ(HomeParkByName(19, "COLT45S"), Club::Astros);
  EXPECT_EQ(HomeParkByName(12, "PILOTS"), Club::Mariners);
  EXPECT_EQ(HomeParkByName(14, "DIAMONDBACKS"), Club::Diamondbacks);
  // An interleague game of 1964 or 1969 at a club of the other league.
  EXPECT_EQ(HomeParkByName(9, "CUBS"), Club::Cubs);
  EXPECT_EQ(HomeParkByName(11, "ROYALS"), Club::Royals);
  EXPECT_EQ(HomeParkByName(17, "CUBS"), std::nullopt);
  EXPECT_EQ(HomeParkByName(18, "YANKEES"), std::nullopt);
}

TEST(HomeParkDispatch, ByScheduleId) {
  EXPECT_EQ(HomeParkByScheduleId(1, 14), std::nullopt);
  EXPECT_EQ(HomeParkByScheduleId(1, 15), Club::Athletics);
  EXPECT_EQ(HomeParkByScheduleId(1, 28), Club::Orioles);
  EXPECT_EQ(HomeParkByScheduleId(4, 14), Club::Cubs);
  EXPECT_EQ(HomeParkByScheduleId(7, 30), Club::DevilRays);
  EXPECT_EQ(HomeParkByScheduleId(13, 30), Club::DevilRays);
  EXPECT_EQ(HomeParkByScheduleId(13, 31), std::nullopt);
  EXPECT_EQ(HomeParkByScheduleId(12, 12), Club::Mariners);
  EXPECT_EQ(HomeParkByScheduleId(20, 3), Club::Dodgers);
  EXPECT_EQ(HomeParkByScheduleId(22, 7), Club::Royals);
  EXPECT_EQ(HomeParkByScheduleId(21, 5), Club::Brewers);
  EXPECT_EQ(HomeParkByScheduleId(10, 9), Club::Astros);
  EXPECT_EQ(HomeParkByScheduleId(5, 0), std::nullopt);
  EXPECT_EQ(HomeParkByScheduleId(17, 1), std::nullopt);
}

// A club reaches the same generator by its id and by its name.
TEST(HomeParkDispatch, NameAndIdAgree) {
  struct Case {
    int code, id;
    const char* name;
  };
  for (Case c : {Case{9, 1, "ATHLETICS"}, Case{9, 2, "ANGELS"}, Case{10, 7, "BRAVES"}, Case{10, 9, "COLT45S"},
                 Case{12, 12, "PILOTS"}, Case{7, 16, "BREWERS"}, Case{15, 9, "RANGERS"}, Case{22, 7, "ATHLETICS"}})
    EXPECT_EQ(HomeParkByScheduleId(c.code, c.id), HomeParkByName(c.code, c.name)) << c.name;
}

// The demo season's weather records are written by its own table of home
// parks; DIVEVED's generators write theirs from the park rows. Both must give
// every club of every league-season the same park, home-run factors and
// league, or a game prepared by DIVEVED plays in another park than the
// demo's cards and records were made for.
TEST(HomeParkDispatch, TheDemoSeasonsParksAreTheParksTheGeneratorsWrite) {
  for (int code = 1; code <= 22; ++code) {
    for (const auto& seasonClub : demo::ClubsOf(code)) {
      const std::string team = seasonClub.team;
      SCOPED_TRACE(std::to_string(code) + " " + team);
      const auto park = demo::HomeParkOf(team, code);
      // 1997 has no schedule of its own here: its clubs are those of 1995.
      const bool of1997 = code == 17 || code == 18;
      const auto club = of1997 ? HomeParkByName(1, team) : HomeParkByScheduleId(code, seasonClub.scheduleId);
      ASSERT_TRUE(park);
      ASSERT_TRUE(club);
      SeededRandom random(1);
      HeadlessWeatherDiceView view;
      WeatherGenerator g(random, view);
      g.LeagueSeasonCode = static_cast<int16_t>(code);
      g.GameMonth = "JULY";
      g.WeatherBuffer.HomeClub = team;
      g.GenerateParkWeather(*club, 1);
      EXPECT_EQ(TrimBlanks(g.WeatherBuffer.ParkName), park->ballPark);
      EXPECT_EQ(g.WeatherBuffer.HomeRunFactorRight, park->hrRight);
      EXPECT_EQ(g.WeatherBuffer.HomeRunFactorLeft, park->hrLeft);
      EXPECT_EQ(g.WeatherBuffer.ParkLeague, park->league);
    }
  }
}

}  // namespace
}  // namespace tvr
