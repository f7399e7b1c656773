/*
 * Checks the loading of the start data and the lineup checks against a season folder and a
 * database made for the test. For the loading, the right ballpark card is stored beside two that
 * differ in league or year, so a query that is too loose shows up as a wrong park. The lineup
 * checks run through tables of cases: each sets the designated-hitter rule, fills the lineups, and
 * compares the result with the text and title of the message box. The last test works on roster
 * files, one rewritten and one removed.
 */
#include "game/boxscore/game_start_data.h"

#include <gtest/gtest.h>

#include "game/engine/season_test_support.h"

namespace tvr {
namespace {

using testing_support::DefaultHitters;
using testing_support::DefaultPitchers;
using testing_support::Hitter;
using Icon = GameScreen::MessageIcon;

// Adds the database rows and the lineup filling that these tests share to the season made by the
// base fixture.
class GameStartDataTest : public testing_support::LineupSeasonFixture {
 protected:
  // Stores one club with its city and three cards for that city, of which just the first has both
  // the year 1995 and league 0. Its factors, -2 and 4, differ so that left and right cannot be
  // swapped unnoticed. The club's LeagueID is 1 while its card has league 0: the card's league is
  // compared with the one from the weather record.
  void AddClubsAndPark(const std::string& city, const std::string& park) {
    Database& d = OpenDatabase();
    d.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{1}, "YANKEES", city});
    d.Execute(
        "INSERT INTO BallParkCards (CardYear, Team, League, BallPark, HRRight, HRLeft, ImageID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {"1995", city, int64_t{0}, park, int64_t{-2}, int64_t{4}, "7"});
    // The same park in another league and another year must not be taken.
    d.Execute(
        "INSERT INTO BallParkCards (CardYear, Team, League, BallPark, HRRight, HRLeft, ImageID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {"1995", city, int64_t{1}, "WRONG LEAGUE", int64_t{9}, int64_t{9}, "8"});
    d.Execute(
        "INSERT INTO BallParkCards (CardYear, Team, League, BallPark, HRRight, HRLeft, ImageID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {"1996", city, int64_t{0}, "WRONG YEAR", int64_t{9}, int64_t{9}, "9"});
  }

  // The wanted list counts from 0 and must hold nine entries; entry 0 goes to slot 1. The names
  // are made up and not blank, so a lineup fails on its positions alone unless a test empties a
  // slot.
  void SetLineup(std::array<std::string, 10>& lineup, std::array<int16_t, 11>& positions,
                 const std::vector<int16_t>& wanted) {
    for (int slot = 1; slot <= 9; ++slot) {
      lineup[slot] = "A.PLAYER" + std::to_string(slot);
      positions[slot] = wanted[slot - 1];
    }
  }
};

TEST_F(GameStartDataTest, TakesTheClubsFromTheWeatherRecordAndTheParkFromItsCard) {
  // A city with an apostrophe goes into the query as a value.
  AddClubsAndPark("Queen's Borough", "THE STADIUM");
  // The one club name given; the visitors expected below can come only from the weather record.
  g.state.HomeTeamName = "YANKEES";
  LoadGameStartData(g);
  const GameState& s = g.state;
  EXPECT_EQ(s.HomeTeamName, "YANKEES");
  EXPECT_EQ(s.VisitorTeamName, "BLUE JAYS");
  EXPECT_EQ(s.DayNight, "NIGHT");
  EXPECT_EQ(s.HomeLeague, 0);
  // The card's name has replaced the record's in the state, while g.Weather further down still
  // holds the record's own "YANKEE STADIUM".
  EXPECT_EQ(s.BallparkName, "THE STADIUM");
  EXPECT_EQ(s.ParkHomeRunFactorRight, -2);
  EXPECT_EQ(s.ParkHomeRunFactorLeft, 4);
  EXPECT_EQ(g.Weather.TemperatureEnduranceAdjustment, 0);
  EXPECT_EQ(TrimBlanks(g.Weather.ParkName), "YANKEE STADIUM");
}

TEST_F(GameStartDataTest, MissingStartDataIsNamed) {
  AddClubsAndPark("New York", "THE STADIUM");
  // Takes away the matching card and leaves the other two, so the loader must fail rather than
  // settle for another league or year.
  db->Execute("DELETE FROM BallParkCards WHERE League = 0 AND CardYear = '1995'");
  try {
    LoadGameStartData(g);
    ADD_FAILURE() << "no error";
  } catch (const DatabaseError& e) {
    // The message has to name the city, since that is what the cards are looked up by.
    EXPECT_NE(std::string(e.what()).find("New York"), std::string::npos) << e.what();
  }
  // No weather record for the league-season.
  g.state.HomeTeamName = "YANKEES";
  // The weather record is read before the database is used, so the error expected now is the data
  // file's and not the missing card's.
  g.state.LeagueSeasonCode = 3;
  try {
    LoadGameStartData(g);
    ADD_FAILURE() << "no error";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("WEATHER.WST"), std::string::npos) << e.what();
  }
}

TEST_F(GameStartDataTest, StartingLineupChecks) {
  struct Case {
    const char* what;
    bool designatedHitter;
    std::vector<int16_t> visitors, home;
    int emptyVisitorSlot;  // 0: none
    const char* result;
    const char* message;
    const char* title;
  };
  // The smallest valid lineups in batting order; other cases shuffle or spoil them. Their sums are
  // 54 with a designated hitter and 45 without.
  const std::vector<int16_t> dh = {2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<int16_t> noDh = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Reversed and mixed orders pass, because the batting order does not matter. The case with an
  // empty visitor slot also has wrong home positions, and still the empty slot is what gets
  // reported. In "a position twice" the home numbers add up to 45 like a valid lineup, so a check
  // of the sum would miss them.
  const Case cases[] = {
      {"both complete (DH)", true, dh, {10, 9, 8, 7, 6, 5, 4, 3, 2}, 0, "", nullptr, nullptr},
      {"both complete", false, noDh, {9, 1, 8, 2, 7, 3, 6, 4, 5}, 0, "", nullptr, nullptr},
      {"empty visitor slot first",
       true,
       dh,
       {2, 2, 4, 5, 6, 7, 8, 9, 10},
       8,
       "Visitor",
       "Need to add player to visitor lineup!",
       "TVR"},
      // The sum is right (54) but the catcher is there twice and nobody
      // plays first base.
      {"a position twice (DH)",
       true,
       {2, 2, 4, 5, 6, 7, 8, 10, 10},
       dh,
       0,
       "Visitor",
       "Need to check visitor player positions!",
       "Lineups"},
      {"a position twice",
       false,
       noDh,
       {1, 1, 3, 4, 5, 6, 7, 9, 9},
       0,
       "Home",
       "Need to check home player positions!",
       "TVR"},
      {"no DH where it is used", true, dh, noDh, 0, "Home", "Need to check home player positions!", "Lineups"},
      {"a DH where none is used", false, dh, noDh, 0, "Visitor", "Need to check visitor player positions!", "TVR"},
      {"a position out of range",
       false,
       noDh,
       {0, 2, 3, 4, 5, 6, 7, 8, 9},
       0,
       "Home",
       "Need to check home player positions!",
       "TVR"},
  };
  for (const Case& c : cases) {
    screen.messages.clear();
    // Set for each case, because the same positions can pass under one rule and fail under the
    // other.
    UseDesignatedHitter(c.designatedHitter);
    SetLineup(g.state.VisitorLineup, g.state.VisitorPositions, c.visitors);
    SetLineup(g.state.HomeLineup, g.state.HomePositions, c.home);
    // Blanks instead of an empty string: a name counts as missing after trimming.
    if (c.emptyVisitorSlot) g.state.VisitorLineup[c.emptyVisitorSlot] = "   ";
    EXPECT_EQ(CheckStartingLineups(g), c.result) << c.what;
    // A case without a message is one that passes, and then no box may have been shown at all.
    if (!c.message) {
      EXPECT_TRUE(screen.messages.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(screen.messages.size(), 1u) << c.what;
    EXPECT_EQ(screen.messages[0].text, c.message) << c.what;
    EXPECT_EQ(screen.messages[0].title, c.title) << c.what;
    EXPECT_EQ(screen.messages[0].icon, Icon::Exclamation) << c.what;
  }
}

TEST_F(GameStartDataTest, HomeEmptySlotIsFoundBeforeAnyPositionCheck) {
  UseDesignatedHitter(false);
  // The visitors hold 1 and 9 twice, which would be reported as "Visitor" if their positions were
  // looked at before the home names.
  SetLineup(g.state.VisitorLineup, g.state.VisitorPositions, {1, 1, 3, 4, 5, 6, 7, 9, 9});
  SetLineup(g.state.HomeLineup, g.state.HomePositions, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  g.state.HomeLineup[4].clear();
  EXPECT_EQ(CheckStartingLineups(g), "Home");
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text, "Need to add player to home lineup!");
}

TEST_F(GameStartDataTest, SubstitutionWindowCheck) {
  struct Case {
    bool designatedHitter;
    std::array<std::string, 9> positions;
    // Counts from 0 like the window's boxes, so none is -1 here and not 0 as in the slot tables.
    int emptyName;  // -1: none
    bool shown;
    const char* message;
    const char* title;
  };
  // Blanks before a digit are ignored. An empty box and "x" both read as 0, which is out of range,
  // and the last case again has the valid sum of 45.
  const Case cases[] = {
      {true, {"2", "3", "4", "5", "6", "7", "8", "9", "10"}, -1, false, nullptr, nullptr},
      {false, {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"}, -1, false, nullptr, nullptr},
      {false, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 3, true, "Need to add player to lineup!", "TVR"},
      {true, {"2", "3", "4", "5", "6", "7", "8", "9", ""}, -1, true, "Need to check player positions!", "Lineups"},
      {false, {"1", "2", "3", "4", "5", "6", "7", "8", "x"}, -1, true, "Need to check player positions!", "TVR"},
      {false, {"1", "1", "3", "4", "5", "6", "7", "9", "9"}, -1, true, "Need to check player positions!", "TVR"},
  };
  for (const Case& c : cases) {
    screen.messages.clear();
    UseDesignatedHitter(c.designatedHitter);
    std::array<std::string, 9> names;
    for (int k = 0; k < 9; ++k) names[k] = "PLAYER " + std::to_string(k);
    if (c.emptyName >= 0) names[c.emptyName] = " ";
    // True means that the window must stay open, so it goes together with a message being shown.
    EXPECT_EQ(CheckSubstitutionLineup(g, names, c.positions), c.shown);
    if (!c.shown) {
      EXPECT_TRUE(screen.messages.empty());
      continue;
    }
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, c.message);
    EXPECT_EQ(screen.messages[0].title, c.title);
  }
}

TEST_F(GameStartDataTest, OutOfPositionNamesEveryMisplacedFielder) {
  auto hitters = DefaultHitters();
  // Entries 1 to 4 are the ones compared; entry 0 is not read, and the zeros after 2 and 3 match
  // no position in play.
  hitters[6].positions = {0, 2, 3, 0, 0};  // G.CATCHER: catcher and first base
  WriteTeam("YANKEES", hitters, DefaultPitchers("L"));
  // The home club fields while the visitors bat.
  g.state.VisitorBatting = 1;
  // Runs parallel to the positions below: G.CATCHER bats seventh at position 2. R.RELIEF at 1 and
  // I.DESIG at 10 raise no warning, as these two positions are open to everybody.
  const char* order[] = {"A.LEADOFF", "B.SECOND",  "C.THIRD",  "D.CLEANUP", "E.FIFTH",
                         "F.SHORT",   "G.CATCHER", "R.RELIEF", "I.DESIG"};
  const int16_t regular[] = {8, 4, 3, 7, 9, 6, 2, 1, 10};
  for (int slot = 1; slot <= 9; ++slot) {
    g.state.HomeLineup[slot] = order[slot - 1];
    g.state.HomePositions[slot] = regular[slot - 1];
  }
  EXPECT_FALSE(CheckOutOfPosition(g));

  struct Case {
    int16_t catcherAt;
    int16_t leadoffAt;
    const char* text;
  };
  // Position 3 is in the catcher's record and 5 is not. With both men misplaced a single message
  // holds two lines, in batting order: slot 1 before slot 7.
  const Case cases[] = {
      {3, 8, nullptr},
      {5, 8, "CATCHER is playing out of position\n"},
      {5, 6, "LEADOFF is playing out of position\nCATCHER is playing out of position\n"},
  };
  for (const Case& c : cases) {
    screen.messages.clear();
    // Both slots are set in each round, so no case inherits a misplaced fielder from the one
    // before.
    g.state.HomePositions[7] = c.catcherAt;
    g.state.HomePositions[1] = c.leadoffAt;
    EXPECT_EQ(CheckOutOfPosition(g), c.text != nullptr) << c.catcherAt;
    if (!c.text) continue;
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, c.text);
    EXPECT_EQ(screen.messages[0].title, "TVR");
    EXPECT_EQ(screen.messages[0].icon, Icon::Information);
  }

  // The visitors' roster while the home club bats; a roster that cannot be
  // read is named.
  g.state.VisitorBatting = 0;
  // With the home club batting, the visitors field and their roster is the one read. The file name
  // carries just the first seven characters of the club's name.
  fs::remove(season / "BLUE JAYS" / "BLUE JA.ROS");
  screen.messages.clear();
  // The roster is read before any slot is looked at, so the visitors' lineup needs no filling
  // here. An unreadable roster counts as a message shown, hence true.
  EXPECT_TRUE(CheckOutOfPosition(g));
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_NE(screen.messages[0].text.find("BLUE JA.ROS"), std::string::npos) << screen.messages[0].text;
}

}  // namespace
}  // namespace tvr
