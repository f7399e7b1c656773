/*
 * Checks the club, park and ballpark card tables against each other and against known values. Most
 * tests walk through the codes 1 to 22 and follow each club from its list to its city, home park
 * and card, so a club added to one table but not to the others fails here. The last test turns the
 * park tables into one text and compares its fingerprint, which catches changes that the other
 * tests have no rule for. The tests share no state and can run in any order.
 */
#include "seasondata/season_clubs.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "common/formats/season_catalogue.h"
#include "common/storage/fingerprint_test_support.h"
#include "seasondata/ballpark_tables.h"
#include "seasondata/parks.h"

namespace tvr::demo {
namespace {

TEST(SeasonClubs, ScheduleNumbersFollowTheRangesOfEachSchedule) {
  // The first and last schedule number for each code. The American League ranges that start at 15
  // or 17 follow directly on the National League's 1 to 14 or 1 to 16.
  const struct {
    int code;
    int first, last;
  } cases[] = {{1, 15, 28}, {2, 1, 14},   {3, 15, 28}, {4, 1, 14},  {5, 1, 12},   {6, 1, 12},  {7, 17, 30}, {8, 1, 16},
               {9, 1, 10},  {10, 1, 10},  {11, 1, 12}, {12, 1, 12}, {13, 17, 30}, {14, 1, 16}, {15, 1, 14}, {16, 1, 12},
               {17, 1, 14}, {18, 15, 28}, {19, 1, 10}, {20, 1, 10}, {21, 1, 8},   {22, 1, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A set drops duplicates and sorts, so its size shows repeated numbers and its two ends are
    // the lowest and highest number. With 15 and 28 as the ends, a size of 14 proves that there is
    // no gap.
    std::set<int> ids;
    for (const auto& club : ClubsOf(c.code)) ids.insert(club.scheduleId);
    ASSERT_EQ(ids.size(), ClubsOf(c.code).size()) << "a number names two clubs";
    EXPECT_EQ(*ids.begin(), c.first);
    EXPECT_EQ(*ids.rbegin(), c.last);
    EXPECT_EQ(static_cast<int>(ids.size()), c.last - c.first + 1);
  }
  // The codes just outside each end of the range.
  EXPECT_TRUE(ClubsOf(0).empty());
  EXPECT_TRUE(ClubsOf(23).empty());
}

TEST(SeasonClubs, EveryClubHasAFolderNameACityAndAHomePark) {
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    const int year = FindLeagueSeason(code)->year;
    for (const auto& club : ClubsOf(code)) {
      SCOPED_TRACE(std::to_string(code) + " " + club.team);
      const std::string team = club.team;
      // The game-state file holds team names 12 characters wide; DIAMONDBACKS fills that exactly.
      EXPECT_LE(team.size(), 12u);
      // The nickname is also a folder name, so a slash in it would split the path.
      EXPECT_EQ(team.find_first_of("/\\'\""), std::string::npos);
      // Fails when the year ranges of a club that moved leave out a season it plays in.
      EXPECT_FALSE(TeamCity(team, year).empty());
      auto park = HomeParkOf(team, code);
      ASSERT_TRUE(park);
      EXPECT_LE(park->ballPark.size(), 30u);
      // A club's home park is a park of its own league, whoever's park it is.
      EXPECT_EQ(park->league, FindLeagueSeason(code)->league == League::National ? 1 : 0);
    }
    // The host is looked up under the season's code, yet its league is compared with the home
    // all-star club's and not with the league of that code.
    auto host = HomeParkOf(AllStarGameOf(code).hostClub, code);
    ASSERT_TRUE(host) << code;
    // The host's park is in the league of the home all-star club.
    EXPECT_EQ(host->league, std::string(AllStarGameOf(code).homeTeam) == kNlAllStars ? 1 : 0) << code;
  }
}

TEST(SeasonClubs, SeasonLengthsAndPartners) {
  EXPECT_EQ(SeasonLength(1), 144);
  EXPECT_EQ(SeasonLength(2), 144);
  EXPECT_EQ(SeasonLength(21), 154);
  EXPECT_EQ(SeasonLength(12), 162);
  EXPECT_EQ(SeasonLength(17), 162);
  EXPECT_EQ(PartnerCode(11), 12);
  // The partner can be the lower or the higher code of the pair.
  EXPECT_EQ(PartnerCode(22), 21);
  // The list is in ascending order and includes the code asked for, while code 11 below has a
  // schedule to itself.
  EXPECT_EQ(ScheduleCodes(8), (std::vector<int>{7, 8}));
  EXPECT_EQ(ScheduleCodes(13), (std::vector<int>{13, 14}));
  EXPECT_EQ(ScheduleCodes(11), (std::vector<int>{11}));
  EXPECT_STREQ(AllStarTeamOf(11), kNlAllStars);
  EXPECT_STREQ(AllStarTeamOf(18), kAlAllStars);
}

TEST(Parks, SharedParksGoToTheGeneratorThatOwnsThePark) {
  // The same park name can stand for either league: CHAVEZ RAVINE is 0 for the ANGELS and 1 for
  // the DODGERS. The code matters as well, as BREWERS go from COUNTY STADIUM under 1 to MILLER
  // PARK under 8.
  const struct {
    const char* team;
    int code;
    const char* park;
    int league;
  } cases[] = {
      {"ANGELS", 9, "CHAVEZ RAVINE", 0},         {"ANGELS", 20, "CHAVEZ RAVINE", 0},
      {"ANGELS", 15, "ANAHEIM STADIUM", 0},      {"DODGERS", 19, "CHAVEZ RAVINE", 1},
      {"ATHLETICS", 22, "MUNICIPAL STADIUM", 0}, {"ATHLETICS", 5, "ALAMEDA COUNTY COLISEUM", 0},
      {"BRAVES", 21, "COUNTY STADIUM", 1},       {"BRAVES", 6, "FULTON COUNTY STADIUM", 1},
      {"COLT45S", 10, "COLT STADIUM", 1},        {"PILOTS", 12, "SICKS STADIUM", 0},
      {"BREWERS", 1, "COUNTY STADIUM", 0},       {"BREWERS", 8, "MILLER PARK", 1},
      {"GIANTS", 21, "POLO GROUNDS", 1},         {"ROCKIES", 17, "COORS FIELD", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.team) + " " + std::to_string(c.code));
    auto park = HomeParkOf(c.team, c.code);
    ASSERT_TRUE(park);
    EXPECT_EQ(park->ballPark, c.park);
    EXPECT_EQ(park->league, c.league);
  }
  // SENATORS are not among the clubs of code 1, so there is no park to return.
  EXPECT_FALSE(HomeParkOf("SENATORS", 1));
}

TEST(Parks, StarredResultsFollowTheHomeClubAndSeason) {
  // Copies the texts into strings in table order, so the comparisons below check contents and
  // order, not pointers.
  auto texts = [](std::string_view team, int code) {
    std::vector<std::string> out;
    for (const auto& s : StarredResultsOf(team, code)) out.push_back(s.cellText);
    return out;
  };
  // The Yankees' foul pops fall to the catcher in every season.
  ASSERT_FALSE(StarredResultsOf("YANKEES", 17).empty());
  EXPECT_STREQ(StarredResultsOf("YANKEES", 17)[0].peculiarity, "OUT* - FOUL POP CAUGHT BY THE CATCHER");
  // No starred result stands for anything in a 1997 park of another club.
  EXPECT_TRUE(StarredResultsOf("TIGERS", 18).empty());
  EXPECT_EQ(texts("GIANTS", 10), (std::vector<std::string>{"OUT*"}));
  EXPECT_TRUE(StarredResultsOf("CUBS", 10).empty());
  EXPECT_EQ(texts("RED SOX", 22), (std::vector<std::string>{"DOUBLE*", "OUT*", "TRIPLE*"}));
  // Runs over the National League codes too, where RED SOX do not play.
  for (int code = 1; code <= kLeagueSeasonCount; ++code) EXPECT_LE(StarredResultsOf("RED SOX", code).size(), 3u);
}

TEST(BallParkCards, OneCardForEveryHomeParkAndAllStarGame) {
  const std::vector<BallParkCard> cards = BallParkCards();  // throws when two parks share a key
  // The league is part of the key because two clubs can share a city in one year: CUBS and WHITE
  // SOX are both CHICAGO and differ only by 1 and 0.
  std::set<std::tuple<std::string, std::string, int>> keys;
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i].resultsId, static_cast<int>(i) + 1);
    EXPECT_EQ(cards[i].imageId.size(), 3u);
    keys.insert({cards[i].cardYear, cards[i].team, cards[i].league});
  }
  EXPECT_EQ(keys.size(), cards.size());
  for (int code = 1; code <= kLeagueSeasonCount; ++code) {
    const int year = FindLeagueSeason(code)->year;
    for (const auto& club : ClubsOf(code))
      EXPECT_TRUE(keys.count({std::to_string(year), TeamCity(club.team, year), HomeParkOf(club.team, code)->league}))
          << club.team << " " << code;
    // An all-star card carries the all-star club's name where other cards have a city, and takes
    // its league from the host's park.
    const AllStarGame game = AllStarGameOf(code);
    EXPECT_TRUE(keys.count({std::to_string(year), game.homeTeam, HomeParkOf(game.hostClub, code)->league})) << code;
  }
}

// The park tables are transcribed from the real parks: each card's park and
// home-run factors, its fence distances and wall heights, its starred
// results, and which club's generator serves a club. Any changed value shows
// here as a changed fingerprint; when the change is meant, take the one the
// failure prints.
TEST(SeasonClubs, TheParkTablesAreTheAcceptedOnes) {
  std::ostringstream text;
  for (const BallParkCard& c : BallParkCards()) {
    // The field order and the separators count towards the fingerprint, so changing this layout
    // alters the number even when the tables stay the same.
    text << c.resultsId << c.cardYear << c.team << c.league << c.ballPark << c.hrRight << ' ' << c.hrLeft << c.imageId
         << c.homeClub << c.leagueSeasonCode;
    // Dimensions are looked up by park name alone, so cards with the same park name share them in
    // every season.
    const ParkDimensions d = DimensionsOf(c.ballPark);
    for (size_t i = 0; i < d.distance.size(); ++i) text << ' ' << d.distance[i] << '/' << d.wallHeight[i];
    for (const StarredResult& s : StarredResultsOf(c.homeClub, c.leagueSeasonCode))
      text << ' ' << s.cellText << s.peculiarity;
    text << '\n';
  }
  // Goes through the clubs of every code, not the cards, so that each choice of generator club
  // enters the text.
  for (int code = 1; code <= kLeagueSeasonCount; ++code)
    for (const auto& club : ClubsOf(code)) text << code << club.team << GeneratorClubOf(club.team, code) << '\n';
  EXPECT_EQ(testing_support::Fingerprint(text.str()), 1340705112u)
      << "the park tables changed: take the new fingerprint if the change is meant";
}

}  // namespace
}  // namespace tvr::demo
