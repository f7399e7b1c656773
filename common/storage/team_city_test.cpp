/*
 * Checks the city lookup against a real database file holding eight clubs in the leagues 5, 13, 14
 * and 15. The fixture builds that file afresh for each test, so a test may drop the table without
 * harming the next. The cases cover the pairing of leagues, all-star names, unknown clubs, quotes
 * in names and the text a page shows.
 */
#include "common/storage/team_city.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "common/storage/database.h"
#include "common/storage/database_file_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class TeamCityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run side by side out of each other's
    // file.
    file = fs::temp_directory_path() / ("tvr_city_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
    testing_support::RemoveDatabaseFile(file);
    db = std::make_unique<Database>(file, Database::OpenMode::CreateIfMissing);
    // Two rows are there to mislead: "AL All Stars" has a city that must not be answered, and the
    // city of "NOMADS" is only blanks.
    const struct {
      int league;
      const char* team;
      const char* city;
    } rows[] = {
        {13, "YANKEES", "New York"}, {14, "METS", "New York"},  {13, "O'BRIEN'S", "Dublin"},
        {14, "CUBS", "Chicago"},     {5, "TWINS", "Minnesota"}, {13, "AL All Stars", "nowhere"},
        {15, "PILOTS", "Seattle"},   {13, "NOMADS", "  "},
    };
    for (const auto& r : rows)
      db->Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{r.league}, r.team, r.city});
  }
  void TearDown() override {
    // The database is closed before its file is removed.
    db.reset();
    testing_support::RemoveDatabaseFile(file);
  }
  fs::path file;
  std::unique_ptr<Database> db;
};

TEST_F(TeamCityTest, FindsTheClubInItsLeagueOrTheOtherOne) {
  EXPECT_EQ(LookUpTeamCity(*db, "YANKEES", 13), "New York");
  EXPECT_EQ(LookUpTeamCity(*db, "  CUBS  ", 13), "Chicago") << "the interleague visitor of 2004";
  EXPECT_EQ(LookUpTeamCity(*db, "YANKEES", 14), "New York");
  // The pairing also runs downwards: 6 finds the club listed under 5.
  EXPECT_EQ(LookUpTeamCity(*db, "TWINS", 6), "Minnesota");
}

TEST_F(TeamCityTest, AllStarClubsAnswerWithTheirName) {
  // The row's "nowhere" would come back here if the table were asked.
  EXPECT_EQ(LookUpTeamCity(*db, "AL All Stars ", 13), "AL All Stars");
  EXPECT_EQ(LookUpTeamCity(*db, "NL ALL STARS", 14), "NL ALL STARS");
  EXPECT_TRUE(IsAllStarClub("nl all stars"));
  EXPECT_TRUE(IsAllStarClub(" AL STARS  "));
  // The last five letters are compared: "STROS" here, and "SHIPS" in the next name.
  EXPECT_FALSE(IsAllStarClub("ASTROS"));
  EXPECT_FALSE(IsAllStarClub("STARSHIPS"));
  // Without asking the table: they answer even where it cannot be read.
  db->Execute("DROP TABLE Teams");
  EXPECT_EQ(LookUpTeamCity(*db, " NL All Stars", 13), "NL All Stars");
  // An ordinary club needs the query, so the dropped table shows as an exception.
  EXPECT_THROW(LookUpTeamCity(*db, "YANKEES", 13), DatabaseError);
}

// The other league of the season is tried once, and no other: the lookup
// ends with nothing for a club of another season or of none.
TEST_F(TeamCityTest, AClubInNeitherLeagueIsReported) {
  EXPECT_FALSE(LookUpTeamCity(*db, "TWINS", 13));
  EXPECT_FALSE(LookUpTeamCity(*db, "YANKEES", 15));
  EXPECT_FALSE(LookUpTeamCity(*db, "PILOTS", 13));
  // 14 and 15 are neighbours but belong to different pairs, so 14 tries 13 and never 15, while 16
  // below does reach it.
  EXPECT_FALSE(LookUpTeamCity(*db, "PILOTS", 14));
  EXPECT_EQ(LookUpTeamCity(*db, "PILOTS", 16), "Seattle");
  EXPECT_FALSE(LookUpTeamCity(*db, "YANKEES", 0));
  EXPECT_EQ(TeamNotFoundMessage(" TWINS ", 13),
            "The club \"TWINS\" is in neither league of the 2004 season in the table Teams.");
}

TEST_F(TeamCityTest, AQuoteInAClubNameIsOnlyAName) {
  EXPECT_EQ(LookUpTeamCity(*db, "O'BRIEN'S", 13), "Dublin");
  EXPECT_FALSE(LookUpTeamCity(*db, "X' OR '1'='1", 13));
  EXPECT_FALSE(LookUpTeamCity(*db, "'; DELETE FROM Teams; --", 13));
  // All eight rows of SetUp are still there, so the name above was compared as text and not run.
  EXPECT_EQ(db->Query("SELECT * FROM Teams").size(), 8u);
}

// What a page shows: the trimmed city, else the club's own trimmed name.
TEST_F(TeamCityTest, APageShowsTheCityOrTheClubsName) {
  // "NOMADS" is listed with a blank city, while "NOBODY'S" and "TWINS" are in neither league of
  // the season; all three fall back to the name.
  const struct {
    const char* team;
    int code;
    const char* shown;
  } cases[] = {
      {" YANKEES ", 13, "New York"}, {"CUBS", 13, "Chicago"},        {" AL All Stars ", 13, "AL All Stars"},
      {" NOMADS ", 13, "NOMADS"},    {" NOBODY'S ", 13, "NOBODY'S"}, {"TWINS", 13, "TWINS"},
  };
  for (const auto& c : cases) EXPECT_EQ(TeamCityOrName(*db, c.team, c.code), c.shown) << c.team;
}

}  // namespace
}  // namespace tvr
