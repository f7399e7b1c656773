/*
 * Checks the ballpark card code in two groups. The first needs no database: tables of cells,
 * clubs, seasons and dice go straight to the pure functions, and each failure message names its
 * row. The second runs on a fixture that makes a small database file for each test, holding two
 * complete cards, and then spoils or alters single rows to see how loading and the window's view
 * respond. Cell texts in that database spell out their own table and row, so a mixed-up column
 * shows at once.
 */
#include "game/cards/ballpark_card.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "common/storage/database_file_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Covers both ways to write a range, "(0-5)" and "(3)", the gap between two ranges, and cells with
// no split at all. The return value and the letter are checked together, since false alone does
// not say whether the second range was hit.
TEST(BallParkCard, DieSplitChoosesByTheDecisionDie) {
  const struct {
    const char* cell;
    int16_t die;
    bool first;
    const char* letter;  // "-" = left as it was
  } cases[] = {
      {"(0-5)DBL (6-9)TPL", 0, true, "D"},
      {"(0-5)DBL (6-9)TPL", 3, true, "D"},
      {"(0-5)DBL (6-9)TPL", 5, true, "D"},
      {"(0-5)DBL (6-9)TPL", 6, false, "T"},
      {"(0-5)DBL (6-9)TPL", 9, false, "T"},
      {"(0-4)tpl (5-9)out", 6, false, "o"},
      {"(0)OUT (1-9)TPL", 0, true, "O"},
      {"(0)OUT (1-9)TPL", 4, false, "T"},
      {"(0-4)DBL (6-9)TPL", 5, false, "-"},  // a die neither range covers
      {"(0-8)SNG (9)OUT", 9, false, "O"},
      {"(0-8)SNG (9)OUT", 8, true, "S"},
      {"(3)SNG (9)OUT", 3, true, "S"},
      {"(3)SNG (9)OUT", 5, false, "O"},  // every other die is the second
      {"(3)SNG (9)OUT", 0, false, "O"},
      {"DOUBLE", 4, false, "-"},
      {"", 4, false, "-"},
  };
  for (const auto& c : cases) {
    // Set afresh for each row, so a "-" that is still there afterwards proves that the function
    // did not write to it.
    std::string letter = "-";
    EXPECT_EQ(ChooseParkResultByDie(c.cell, c.die, letter), c.first) << c.cell << " die " << c.die;
    EXPECT_EQ(letter, c.letter) << c.cell << " die " << c.die;
  }
}

TEST(BallParkCard, WallHeightsInFeet) {
  EXPECT_EQ(WallFeet("12"), 12);
  EXPECT_EQ(WallFeet(""), 0);
}

// Each row pins one choice of the rule table, with the die set at the edges of the bands where it
// matters: 4 and 5 for foul pops, 2, 3, 5 and 6 for singles. Rows that expect None show where a
// rule stops. The lower-case club is tried in season 17, where no club-free OUT* rule could answer
// in its place.
TEST(BallParkCard, StarredResultsByClubAndSeason) {
  using P = StarredParkPlay;
  const struct {
    const char* cell;
    const char* club;
    int season;
    int16_t die;
    P play;
  } cases[] = {
      {"OUT*", "YANKEES", 15, 7, P::FoulPopToCatcher},  // at Yankee Stadium always to the catcher
      {"OUT*", "YANKEES", 9, 2, P::FoulPopToCatcher},
      {"OUT*", "TIGERS", 15, 0, P::FoulPopToFirst},  // 1977: to first for every die
      {"OUT*", "TIGERS", 16, 9, P::FoulPopToFirst},
      {"OUT*", "ANGELS", 1, 4, P::FoulPopToFirst},  // 1995: by the die
      {"OUT*", "ANGELS", 1, 5, P::FoulPopToThird},
      {"OUT*", "GIANTS", 10, 7, P::FoulPopToThird},
      {"OUT*", "GIANTS", 10, 1, P::FoulPopToFirst},
      {"OUT*", "REDS", 10, 1, P::None},  // 1964, any club but the Giants
      {"OUT*", "REDS", 17, 1, P::None},  // 1997
      {"OUT*", "ORIOLES", 22, 8, P::FoulPopToThird},
      {"OUT*", "ASTROS", 14, 8, P::FoulPopToFirst},
      {"OUT**", "ATHLETICS", 5, 0, P::FoulPopToThird},
      {"OUT**", "TWINS", 5, 0, P::None},
      {"OUT**", "TWINS", 16, 0, P::FoulPopToThird},
      {"SINGLE*", "ROCKIES", 4, 0, P::SingleToLeft},
      {"SINGLE*", "ROCKIES", 4, 2, P::SingleToLeft},
      {"SINGLE*", "ROCKIES", 4, 3, P::SingleToCenter},
      {"SINGLE*", "ROCKIES", 4, 5, P::SingleToCenter},
      {"SINGLE*", "ROCKIES", 4, 6, P::SingleToRight},
      {"SINGLE*", "PADRES", 4, 6, P::None},
      {"SINGLE*", "PADRES", 13, 9, P::SingleToRight},
      {"*DOUBLE", "RED SOX", 17, 0, P::DoubleToLeft},
      {"DOUBLE*", "INDIANS", 3, 0, P::DoubleToLeft},
      {"DOUBLE*", "TWINS", 3, 0, P::DoubleToRight},
      {"DOUBLE*", "WHITE SOX", 21, 0, P::DoubleToCenter},
      {"DOUBLE*", "REDS", 22, 0, P::DoubleToCenter},
      {"DOUBLE*", "PHILLIES", 21, 0, P::DoubleToRight},
      {"DOUBLE*", "PHILLIES", 19, 0, P::None},
      {"*TRIPLE", "MARLINS", 3, 0, P::TripleToCenter},
      {"TRIPLE*", "BRAVES", 21, 0, P::TripleToCenter},
      {"TRIPLE*", "BRAVES", 3, 0, P::None},
      {"out*", "YANKEES", 1, 0, P::None},  // texts compare exactly
      {"OUT*", "yankees", 17, 0, P::None},
  };
  // The adjustment is 0 throughout, as only the play is compared here; hit counts have their own
  // test.
  for (const auto& c : cases)
    EXPECT_EQ(ApplyStarredParkResult(c.cell, 0, c.club, c.season, c.die).play, c.play)
        << c.cell << " " << c.club << " " << c.season << " die " << c.die;
}

// Checks the values that go with a play, beyond the play itself. The die 4 lies in the band 3..5,
// so the single goes to center with fielder 8, and the adjustment 1 adds a hit.
TEST(BallParkCard, StarredResultsSetTheirPlayValues) {
  StarredParkOutcome single = ApplyStarredParkResult("SINGLE*", 1, "ROCKIES", 3, 4);
  EXPECT_EQ(single.fielderPosition, 8);
  EXPECT_TRUE(single.flyBallPlay);
  EXPECT_FALSE(single.parkResultApplied);
  EXPECT_EQ(single.hitChange, 1);

  const struct {
    const char* club;
    int season;
    int16_t fielder;
    const char* advance;  // "" = not set
  } doubles[] = {
      {"RED SOX", 21, 7, "33"},   {"RED SOX", 1, 7, ""},    {"WHITE SOX", 22, 8, "BB"}, {"SENATORS", 21, 9, "33"},
      {"REDS", 21, 8, "AA"},      {"DODGERS", 21, 9, "33"}, {"PHILLIES", 22, 9, "AA"},  {"PIRATES", 21, 9, "33"},
      {"CARDINALS", 22, 9, "33"}, {"INDIANS", 4, 7, ""},    {"TWINS", 4, 9, ""},        {"ANGELS", 8, 7, ""},
  };
  for (const auto& d : doubles) {
    // The die 0 plays no part in a double: the field comes from the rule alone. RED SOX appears in
    // seasons 21 and 1 to show that the advance code is set in the first and absent in the second.
    StarredParkOutcome o = ApplyStarredParkResult("DOUBLE*", 0, d.club, d.season, 0);
    EXPECT_EQ(o.fielderPosition, d.fielder) << d.club;
    EXPECT_TRUE(o.parkResultApplied) << d.club;
    // An absent code reads as "" here, which matches the empty entries of the table.
    EXPECT_EQ(o.doubleAdvanceCode.value_or(""), d.advance) << d.club;
  }
  EXPECT_EQ(ApplyStarredParkResult("*TRIPLE", 1, "MARLINS", 4, 0).fielderPosition, 0)
      << "the triple routine sets the fielder itself";
}

// Shows that 2 works only on outs and 1 only on hits, so "SINGLE*" with 2 and "OUT**" with 1 both
// stay at 0.
TEST(BallParkCard, HitCountFollowsTheAdjustment) {
  const struct {
    const char* cell;
    int16_t adjust;
    int16_t change;
  } cases[] = {
      {"SINGLE*", 2, 0}, {"SINGLE*", 1, 1}, {"SINGLE*", 0, 0}, {"OUT**", 2, -1},  {"OUT**", 1, 0},
      {"OUT**", 0, 0},   {"OUT*", 2, -1},   {"DOUBLE*", 1, 1}, {"TRIPLE*", 2, 0},
  };
  // ANGELS has no rule of its own, and season 1 is in the mask of a club-free rule for every cell
  // listed, so each row does reach a play. The die 3 is valid for the effects that consult it.
  for (const auto& c : cases)
    EXPECT_EQ(ApplyStarredParkResult(c.cell, c.adjust, "ANGELS", 1, 3).hitChange, c.change)
        << c.cell << " adjust " << c.adjust;
  EXPECT_EQ(ApplyStarredParkResult("OUT*", 2, "REDS", 17, 3).hitChange, 0) << "no rule, no change";
}

// Gives each test its own database with one card in league 0 under ResultsID 7 and one in league 1
// under ResultsID 8. Tests that change a row address it by these ids.
class BallParkCardDb : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs at the same time from sharing a file. Anything
    // left under that name is removed before opening, so the inserts start from a new database.
    file = fs::temp_directory_path() / ("tvr_park_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
    testing_support::RemoveDatabaseFile(file);
    db = std::make_unique<Database>(file, Database::OpenMode::CreateIfMissing);
    // The two clubs belong to different leagues, 13 and 14, which lets a test look up CUBS from
    // season 13 and so reach the other league.
    db->Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{13}, "YANKEES", "New York"});
    db->Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{14}, "CUBS", "O'Hare"});
    AddCard("New York", 0, 7, " 12 ");
    AddCard("O'Hare", 1, 8, "33");
  }
  void TearDown() override {
    // The database object is released before its file is deleted, so the file is no longer held
    // open by it.
    db.reset();
    testing_support::RemoveDatabaseFile(file);
  }
  // Writes one row to each of the six tables, tied together by `resultsId`, because the loader's
  // join yields nothing if one is absent. The left wall height has its unit, the center one also
  // has blanks, and right field is null; the two columns not named in the insert stay null as
  // well.
  void AddCard(const std::string& city, int league, int resultsId, const std::string& imageId) {
    const int64_t id = resultsId;
    db->Execute(
        "INSERT INTO BallParkCards (CardYear, Team, League, BallPark, HRRight, HRLeft, ImageID, ResultsID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {"2004", city, int64_t{league}, "PARK", int64_t{2}, int64_t{-1}, imageId, id});
    db->Execute("INSERT INTO BallParkPeculiarities (ResultsID, Peculiarity1) VALUES (?, ?)", {id, "* Short porch"});
    for (int k = 1; k <= 3; ++k) {
      // No columns are named, so the ten values follow the table's own order: the id first, then
      // the nine cells.
      std::string sql = "INSERT INTO Results" + std::to_string(k) + " VALUES (?";
      for (int n = 0; n <= 8; ++n) sql += ", ?";
      sql += ")";
      // The first letter of the city, the table and the row make up the text: "New York", k = 2
      // and n = 4 give "N2_4".
      auto cell = [&](int n) { return city.substr(0, 1) + std::to_string(k) + "_" + std::to_string(n); };
      db->Execute(sql, {id, cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7), cell(8)});
    }
    db->Execute(
        "INSERT INTO BallParkData (ResultsID, LF, CF, LF_WallHt, CF_WallHt, RF_WallHt) VALUES (?, ?, ?, ?, ?, ?)",
        {id, int64_t{318}, int64_t{408}, "12ft", " 8 ft ", std::monostate{}});
  }
  fs::path file;
  std::unique_ptr<Database> db;
};

// Starts with "old" in every wall height to show which ones the card replaces: " 8 ft " arrives as
// "8", while the null ones keep "old". The club name and the image id carry blanks that must not
// get in the way.
TEST_F(BallParkCardDb, LoadsTheHomeParksCard) {
  ParkCardResults card;
  card.WallHeights = {"old", "old", "old", "old", "old"};
  LoadBallParkCard(*db, " YANKEES ", 13, 0, card);
  EXPECT_EQ(card.SinglesColumn[0], "N1_0");
  EXPECT_EQ(card.DoublesColumn[4], "N2_4");
  EXPECT_EQ(card.TriplesColumn[8], "N3_8");
  EXPECT_EQ(card.WallHeights[0], "12");
  EXPECT_EQ(card.WallHeights[1], "old") << "a wall height the card leaves empty keeps its text";
  EXPECT_EQ(card.WallHeights[2], "8");
  EXPECT_EQ(card.WallHeights[4], "old");
  EXPECT_EQ(card.ImageId, "12");
  // BP +4 reads index 0, BP 0 index 4, BP -4 index 8.
  EXPECT_EQ(ParkCardCell(card, 1, 4), "N1_0");
  EXPECT_EQ(ParkCardCell(card, 2, 0), "N2_4");
  EXPECT_EQ(ParkCardCell(card, 3, -4), "N3_8");
  EXPECT_THROW(ParkCardCell(card, 1, 5), std::out_of_range);
  EXPECT_THROW(ParkCardCell(card, 4, 0), std::out_of_range);

  // The interleague home club is found in the other league; a city with a
  // quote is bound like any value.
  LoadBallParkCard(*db, "CUBS", 13, 1, card);
  EXPECT_EQ(card.SinglesColumn[0], "O1_0");
  EXPECT_EQ(card.ImageId, "33");
}

// Goes through the failures one by one: a league without a card for the city, an unknown club, an
// unknown season and a card with a missing joined row. `card` is passed to every call, so the last
// check covers them all.
TEST_F(BallParkCardDb, AMissingCardIsReportedBeforeTheGame) {
  ParkCardResults card;
  card.ImageId = "kept";
  EXPECT_THROW(LoadBallParkCard(*db, "YANKEES", 13, 1, card), DatabaseError) << "wrong league";
  EXPECT_THROW(LoadBallParkCard(*db, "TWINS", 13, 0, card), DatabaseError) << "club in neither league";
  EXPECT_THROW(LoadBallParkCard(*db, "YANKEES", 23, 0, card), DatabaseError) << "no such season";
  // The card row itself stays, so the loader gets past its "no ballpark card" message and reports
  // the joined tables by name.
  db->Execute("DELETE FROM BallParkData WHERE ResultsID = ?", {int64_t{7}});
  try {
    LoadBallParkCard(*db, "YANKEES", 13, 0, card);
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("BallParkData"), std::string::npos) << e.what();
  }
  EXPECT_EQ(card.ImageId, "kept") << "a failed load leaves the card as it was";
}

// The card shows its peculiarity lines only when the first one is there.
TEST_F(BallParkCardDb, PeculiaritiesShowOnlyUnderAFirstOne) {
  db->Execute("UPDATE BallParkPeculiarities SET Peculiarity2 = ?, Peculiarity3 = ? WHERE ResultsID = ?",
              {"* High wall", "* Deep center", int64_t{7}});
  BallParkCardView view = ReadBallParkCardView(*db, "YANKEES", 13, 0);
  EXPECT_EQ(view.Peculiarities, (std::array<std::string, 3>{"* Short porch", "* High wall", "* Deep center"}));
  // The second and third lines are still stored at this point; only the null first one makes the
  // view leave them out.
  db->Execute("UPDATE BallParkPeculiarities SET Peculiarity1 = NULL WHERE ResultsID = ?", {int64_t{7}});
  view = ReadBallParkCardView(*db, "YANKEES", 13, 0);
  EXPECT_EQ(view.Peculiarities, (std::array<std::string, 3>{"", "", ""}));
}

// Only the loader is tried here; it has to throw, whereas the view would return with an empty
// image id.
TEST_F(BallParkCardDb, AnImageIdMayNotNameAPath) {
  db->Execute("UPDATE BallParkCards SET ImageID = ? WHERE ResultsID = ?", {"../../etc/x", int64_t{7}});
  ParkCardResults card;
  EXPECT_THROW(LoadBallParkCard(*db, "YANKEES", 13, 0, card), DatabaseError);
}

// Everything the Ball Park Card window shows of a card, field by field.
TEST_F(BallParkCardDb, TheWindowShowsEveryFieldOfTheCard) {
  // All fields are joined into one text, so a single comparison catches a wrong value, a swapped
  // order or a missing field. Brackets make empty figures and kept blanks visible. AddCard stores
  // no diagram id, so that part is empty.
  const BallParkCardView view = ReadBallParkCardView(*db, "YANKEES", 13, 0);
  std::string shown = view.Caption + "\n" + view.HrLefties + "\n" + view.HrRighties + "\n";
  for (const auto& column : view.Results) {
    for (const std::string& cell : column) shown += cell + " ";
    shown += "\n";
  }
  for (const auto* five : {&view.Distances, &view.WallHeights}) {
    for (const std::string& figure : *five) shown += "[" + figure + "]";
    shown += "\n";
  }
  shown += view.Peculiarities[0] + "|" + view.Peculiarities[1] + "|" + view.Peculiarities[2] + "\n";
  shown += "image " + view.ImageId + ", diagram " + view.DiagramImageId + "\n";
  EXPECT_EQ(shown,
            "PARK - New York    (2004)\n"
            "Left Handed Batters      = -1\n"
            "Right Handed Batters     = 2\n"
            "N1_0 N1_1 N1_2 N1_3 N1_4 N1_5 N1_6 N1_7 N1_8 \n"
            "N2_0 N2_1 N2_2 N2_3 N2_4 N2_5 N2_6 N2_7 N2_8 \n"
            "N3_0 N3_1 N3_2 N3_3 N3_4 N3_5 N3_6 N3_7 N3_8 \n"
            "[318][][408][][]\n"
            "[12ft][][ 8 ft ][][]\n"
            "* Short porch||\n"
            "image 12, diagram \n");
}

}  // namespace
}  // namespace tvr
