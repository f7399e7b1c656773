/*
 * Checks the flip-card decoders on literal texts, then the draws against a real database file. The
 * fixture makes that file anew for each test with hitting card 37 and fielding cards 0 and 55, so
 * a draw of any other number finds no row unless the test adds one. A scripted random source hands
 * out the card numbers in the order listed, which fixes the row each draw reads. Several tests
 * pass the same card and phrase roll through successive draws, because what a later draw keeps or
 * replaces is the point being checked.
 */
#include "game/cards/flip_cards.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/storage/database_file_test_support.h"
#include "game/engine/headless_screen.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Number and face are each trimmed after the split, so " 7  or  A " gives "7" and "A". Text
// without the separator goes whole to the face when the option is on: "  -3 " gives an empty
// number and the face "-3". With the option off the same text has no number to stand for the face,
// hence "P. Die".
TEST(FlipCards, PitcherDieSplitWithTheOptionOnAndOff) {
  const struct {
    const char* pdie;
    bool optionOn;
    const char* number;
    const char* face;
  } cases[] = {
      {"12 or 2D", true, "12", "2D"},
      {"12 or 2D", false, "12", "12"},
      {" 7  or  A ", true, "7", "A"},
      {" 7  or  A ", false, "7", "7"},
      {"2D", true, "", "2D"},
      {"  -3 ", true, "", "-3"},
      {"P. Die", false, "", "P. Die"},
      {"2D", false, "", "P. Die"},
      {"12 OR 2D", true, "", "12 OR 2D"},  // only the lower-case word splits
      {"12 OR 2D", false, "", "P. Die"},
  };
  for (const auto& c : cases) {
    PitcherDieReading r = SplitPitcherDie(c.pdie, c.optionOn);
    EXPECT_EQ(r.number, c.number) << "\"" << c.pdie << "\" option " << c.optionOn;
    EXPECT_EQ(r.face, c.face) << "\"" << c.pdie << "\" option " << c.optionOn;
  }
}

TEST(FlipCards, ErrorLineValuesAndTwoBaseMarkers) {
  // The four characters read for POP are "12 H", which run into the next tag. The decoded value is
  // still 12, because just the leading number counts.
  ErrorLineValues line = DecodeErrorLine("GB:8*  FB:10  POP:12 HIT:9   STL:7   ");
  EXPECT_EQ(line.Values, (std::array<int16_t, 5>{8, 10, 12, 9, 7}));
  EXPECT_EQ(line.TwoBase, (std::array<bool, 5>{true, false, false, false, false}));

  // Each row names one part and gives both its cut text and its decoded value. In "POP:   HIT:1"
  // the four characters after the tag are three blanks and the H of the next tag, so the trimmed
  // part is "H" and the value 0. A tag at the very end of the line, like the last "STL:", gives an
  // empty part and also 0.
  const struct {
    const char* text;
    ErrorLinePart part;
    const char* partText;
    int16_t value;
    bool twoBase;
  } cases[] = {
      {"GB:8*  FB:10  ", kErrorGB, "8*", 8, true},
      {"GB:8*  FB:10  ", kErrorFB, "10", 10, false},
      {"GB:10* FB:3   POP:", kErrorGB, "10*", 10, true},
      {"GB:3  FB:4  POP:1  HIT:12* STL:", kErrorHIT, "12*", 12, true},
      {"GB:3  FB:4  POP:1  HIT:12* STL:", kErrorSTL, "", 0, false},
      {"GB:3  FB:4  POP:   HIT:1", kErrorPOP, "H", 0, false},  // an empty value reads no number
      {"GB:3  FB:4", kErrorHIT, "", 0, false},                 // a line without the tag
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractErrorLinePart(c.text, c.part), c.partText) << c.text << " part " << c.part;
    ErrorLineValues v = DecodeErrorLine(c.text);
    EXPECT_EQ(v.Values[c.part], c.value) << c.text << " part " << c.part;
    EXPECT_EQ(v.TwoBase[c.part], c.twoBase) << c.text << " part " << c.part;
  }
}

TEST(FlipCards, BallparkNumberRangeAndOutfieldCodes) {
  // A missing number gives 5, which lies outside the real values -4..4, so a card that says 0
  // stays distinct from one that says nothing. In the shorter "( BP # 0)" the closing bracket
  // falls within the characters read and does not disturb the number.
  EXPECT_EQ(DecodeBpValue(std::nullopt), 5);
  EXPECT_EQ(DecodeBpValue(std::string("")), 5);
  EXPECT_EQ(DecodeBpValue(std::string("          ")), 5);
  EXPECT_EQ(DecodeBpValue(std::string("( BP # -4)")), -4);
  EXPECT_EQ(DecodeBpValue(std::string("( BP #  3)")), 3);
  EXPECT_EQ(DecodeBpValue(std::string("( BP # 0)")), 0);

  // The whole trimmed text must match here, and "no code" is an empty optional rather than 0,
  // since 0 already means "MP".
  const struct {
    const char* text;
    std::optional<int16_t> code;
  } ranges[] = {{"< 4", 4}, {" < 3 ", 3},          {"< 2", 2},        {"DNMP", 1},
                {"MP", 0},  {"< 5", std::nullopt}, {"", std::nullopt}};
  for (const auto& r : ranges) EXPECT_EQ(DecodeRangeCode(r.text), r.code) << r.text;

  // Just the first three characters count: "< 3 Z" is cut to "< 3" and "DNMP Z" to "DNM". "MPZ"
  // fills all three and so matches nothing, and the match is case-sensitive, as "ARM" shows.
  const struct {
    const char* text;
    std::optional<int16_t> code;
  } checks[] = {{"< 2", 2},  {"< 3 Z", 3},          {"< 4", 4},        {"DNMP Z", 1}, {"MP", 0}, {"MPZ", std::nullopt},
                {"Arm", -1}, {"ARM", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : checks) EXPECT_EQ(DecodeOutfieldCheckCode(c.text), c.code) << c.text;
}

// Two rows are decoded into the same card, so the second shows which values are carried over and
// which are set afresh.
TEST(FlipCards, FieldingRowDecodesAndKeepsCodesTheCardLacks) {
  FieldingFlipCard card;
  FieldingFlipCardRow row;
  row.range = "< 3";
  row.bp = "( BP # -4)";
  // This text feeds two values: its first three characters, "DNM", give code 1, and its "Z" sets
  // the singles entry of `OutfieldCheck`.
  row.ofCheckSingles = "DNMPZ";
  row.ofCheckDoubles = "Arm";
  row.optSteal = " +7 (NA)*E";
  row.error = "GB:8*  FB:10  POP:12 HIT:9   STL:7   ";
  DecodeFieldingFlipCard(row, card);
  EXPECT_EQ(card.RangeCheckCard, (std::array<int16_t, 4>{3, -4, 1, -1}));
  EXPECT_EQ(card.OutfieldCheck[0], "Z");
  EXPECT_EQ(card.OutfieldCheck[1], "norm");
  EXPECT_EQ(card.RunnerStealCode, " +7 (NA)*E") << "positions in the steal code matter: no trimming";
  EXPECT_EQ(card.ErrorLine.Values[kErrorGB], 8);

  FieldingFlipCardRow empty;
  empty.range = "??";
  empty.optSteal = "NA";
  empty.error = "";
  DecodeFieldingFlipCard(empty, card);
  EXPECT_EQ(card.RangeCheckCard, (std::array<int16_t, 4>{3, 5, 1, -1}));
  EXPECT_EQ(card.OutfieldCheck[0], "norm");
  EXPECT_EQ(card.RunnerStealCode, "NA        ");
  EXPECT_EQ(card.ErrorLine, ErrorLineValues{});
}

class FlipCardDb : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run side by side from sharing a file.
    file = fs::temp_directory_path() / ("tvr_flip_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
    // A file left by an earlier run that was cut short could have the same name, and its rows
    // would mix with the ones added below.
    testing_support::RemoveDatabaseFile(file);
    db = std::make_unique<Database>(file, Database::OpenMode::CreateIfMissing);
    AddHittingCard(37, "12 or 2D");
    AddFieldingCard(0, "MP", " +2 (-1)", "GB:4   FB:5   POP:6   HIT:7   STL:8* ");
    AddFieldingCard(55, "< 4", "NA(NA)*", "GB:9*  FB:10  POP:11  HIT:12  STL:13  ");
  }
  void TearDown() override {
    // The connection is closed before its file is removed.
    db.reset();
    testing_support::RemoveDatabaseFile(file);
  }
  // Inserts a full hitting row of 43 values: id, die text, 32 cells and 9 singles-advance texts.
  // The column names and the values are built by separate loops that must run in the same order,
  // or texts land in the wrong columns.
  void AddHittingCard(int id, const std::string& pdie) {
    std::string cols = "CARDID, PDie", marks = "?, ?";
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 8; ++r) {
        cols += ", P" + std::to_string(c) + "R" + std::to_string(r);
        marks += ", ?";
      }
    for (const char* g : {"SBAR1_", "SBAR1_SP_", "SBAR2_SP_"})
      for (int r = 1; r <= 3; ++r) {
        cols += ", " + std::string(g) + std::to_string(r);
        marks += ", ?";
      }
    // Cells: "  SS  " in column 1 row 1, a long one in column 4 row 8, the
    // rest named by their place; singles-advance texts a1..c3.
    std::vector<DbValue> values = {int64_t{id}, pdie};
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 8; ++r) values.push_back("C" + std::to_string(c) + "R" + std::to_string(r));
    // Places 0 and 1 hold the id and the die text, so column c row r sits at 2 + (c - 1) * 8 + (r
    // - 1): place 2 is P1R1 and place 33 is P4R8.
    values[2] = "  SS  ";
    values[33] = "RF 2 dtl BB and more";
    // The letters a, b and c stand for the three column groups in the order named above, so "b3"
    // is SBAR1_SP_3.
    for (const char* g : {"a", "b", "c"})
      for (int r = 1; r <= 3; ++r) values.push_back(std::string(g) + std::to_string(r) + " OF CK ");
    db->Execute("INSERT INTO FlipCardHitting (" + cols + ") VALUES (" + marks + ")", values);
  }
  // Every fielding row gets ballpark number 2, singles check "< 3" and a null doubles check. The
  // null leaves the doubles code of the card being filled as it was, which is 0 for a new card.
  void AddFieldingCard(int id, const std::string& range, const std::string& steal, const std::string& error) {
    db->Execute(
        "INSERT INTO FlipCardFielding (CARDID, RANGE, BP, OPT_STEAL, Error, OF_CK_SNG, OF_CK_DBL) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {int64_t{id}, range, "( BP #  2)", steal, error, "< 3", std::monostate{}});
  }
  fs::path file;
  std::unique_ptr<Database> db;
};

TEST_F(FlipCardDb, HittingCardIsDrawnAndDecoded) {
  ScriptedRandom random{37};
  HittingFlipCard card;
  int16_t phraseRoll = -1;
  EXPECT_EQ(DrawHittingFlipCard(*db, random, true, card, phraseRoll), 37);
  EXPECT_EQ(phraseRoll, 37);
  // The blanks around "  SS  " are trimmed first and the rest is then padded to ten characters.
  EXPECT_EQ(card.FlipCardColumns[1][1], "SS        ");
  EXPECT_EQ(card.FlipCardColumns[2][6], "C2R6      ");
  EXPECT_EQ(card.FlipCardColumns[4][8], "RF 2 dtl B") << "cells are cut to 10 characters";
  EXPECT_EQ(card.FlipCardPitcherDieNumber, "12");
  EXPECT_EQ(card.FlipCardPitcherDieFace, "2D");
  EXPECT_EQ(card.FlipCardSinglesAdvance[0][0], "a1 OF CK ") << "as read, untrimmed";
  EXPECT_EQ(card.FlipCardSinglesAdvance[1][2], "b3 OF CK ");
  EXPECT_EQ(card.FlipCardSinglesAdvance[2][1], "c2 OF CK ");

  // The same card with the option off: the number 12 now stands for the face as well.
  ScriptedRandom again{37};
  DrawHittingFlipCard(*db, again, false, card, phraseRoll);
  EXPECT_EQ(card.FlipCardPitcherDieFace, "12");
}

// Notes how a fielding card is shown and what it waits for.
class ShowingLog : public HeadlessScreen {
 public:
  // The calls go into one list, so the tests check their order too: the card must be shown before
  // anything waits.
  void ShowFieldingFlipCard(const FieldingFlipCardRow&, bool) override { log.push_back("show"); }
  void WaitForEnter(bool) override { log.push_back("enter"); }
  void Pause(int32_t milliseconds) override { log.push_back("pause " + std::to_string(milliseconds)); }
  std::vector<std::string> log;
};

// Quick play (no screen) decodes the card as the screen does; on the screen
// the card waits for Enter or the chart pause unless it is told not to.
TEST_F(FlipCardDb, AFieldingCardIsDecodedAlikeShownOrNotAndWaitsUnlessToldNot) {
  struct Case {
    const char* name;
    bool onScreen, manualCharts, noWait;
    std::vector<std::string> log;
  };
  // Manual charts are on in the quick-play row to show that without a screen even that setting
  // waits for nothing. They are on in the last row so that `noWait` has an Enter wait to suppress.
  const Case cases[] = {
      {"quick play", false, true, false, {}},
      {"chart pause", true, false, false, {"show", "pause 300"}},
      {"manual charts", true, true, false, {"show", "enter"}},
      {"no wait", true, true, true, {"show"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowingLog screen;
    FlipCardShowing showing;
    // The log screen exists in each case but is handed over just for the shown ones, so quick play
    // must leave its log empty.
    if (c.onScreen) showing.screen = &screen;
    showing.manualChartsOn = c.manualCharts;
    showing.chartSpeed = 300;
    showing.noWait = c.noWait;
    ScriptedRandom random{55};
    FieldingFlipCard card;
    int16_t phraseRoll = 0;
    EXPECT_EQ(DrawFieldingFlipCard(*db, random, std::nullopt, card, phraseRoll, showing), 55);
    EXPECT_EQ(card.RangeCheckCard[0], 4);  // "< 4"
    EXPECT_EQ(card.RangeCheckCard[1], 2);  // "( BP #  2)"
    EXPECT_EQ(card.RangeCheckCard[2], 3);  // singles check "< 3"
    EXPECT_EQ(card.ErrorLine.Values[kErrorGB], 9);
    EXPECT_TRUE(card.ErrorLine.TwoBase[kErrorGB]);
    EXPECT_EQ(screen.log, c.log);
  }
}

TEST_F(FlipCardDb, AMissingCardIsReportedAndChangesNothing) {
  ScriptedRandom random{5};
  HittingFlipCard card;
  card.FlipCardPitcherDieFace = "kept";
  int16_t phraseRoll = 0;
  // Caught by hand instead of with EXPECT_THROW, because the message must name the card and its
  // table.
  try {
    DrawHittingFlipCard(*db, random, true, card, phraseRoll);
    FAIL();
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("flip card 5 of FlipCardHitting"), std::string::npos) << e.what();
  }
  // The failed draw must leave the earlier values whole, not half overwritten.
  EXPECT_EQ(card.FlipCardPitcherDieFace, "kept");
}

// A card is read from the database once for the connection: another
// program's change is not seen during the game, a change through this
// connection is, and a card that is missing fails on every draw.
TEST_F(FlipCardDb, EachCardIsReadOnceForTheConnection) {
  HittingFlipCard card;
  int16_t phraseRoll = 0;
  ScriptedRandom first{37};
  DrawHittingFlipCard(*db, first, true, card, phraseRoll);
  {
    // A second connection to the same file plays the other program. Its change reaches the file,
    // but the first connection goes on using the cards it has read.
    Database other(file);
    other.Execute("UPDATE FlipCardHitting SET P2R6 = 'CHANGED', PDie = '9 or 1D' WHERE CARDID = 37");
  }
  ScriptedRandom again{37};
  DrawHittingFlipCard(*db, again, false, card, phraseRoll);
  EXPECT_EQ(card.FlipCardColumns[2][6], "C2R6      ") << "kept from the first draw";
  EXPECT_EQ(card.FlipCardPitcherDieFace, "12") << "the option still applies to the kept card";

  // No row has number 999, so nothing is deleted; running the statement through this connection is
  // enough to have the next draw read the table again.
  db->Execute("DELETE FROM FlipCardFielding WHERE CARDID = 999");  // any change made here forgets the cards
  ScriptedRandom third{37};
  DrawHittingFlipCard(*db, third, true, card, phraseRoll);
  EXPECT_EQ(card.FlipCardColumns[2][6], "CHANGED   ");
  EXPECT_EQ(card.FlipCardPitcherDieFace, "1D");

  // Failing twice shows that the first miss does not leave an empty card behind for the second
  // draw to find.
  for (int tries = 0; tries < 2; ++tries) {
    ScriptedRandom missing{5};
    EXPECT_THROW(DrawHittingFlipCard(*db, missing, true, card, phraseRoll), DatabaseError);
  }
  AddHittingCard(5, "3 or 4D");
  ScriptedRandom added{5};
  DrawHittingFlipCard(*db, added, true, card, phraseRoll);
  EXPECT_EQ(card.FlipCardPitcherDieFace, "4D");

  FieldingFlipCard fielding;
  // One number for each of the three draws below. The last draw is given card 100 and still uses
  // up the 0.
  ScriptedRandom steal{55, 55, 0};
  DrawStealFlipCard(*db, steal, fielding, phraseRoll);
  EXPECT_EQ(fielding.RunnerStealCode, "NA(NA)*   ");
  DrawFieldingFlipCard(*db, steal, std::nullopt, fielding, phraseRoll);
  EXPECT_EQ(fielding.RangeCheckCard[kRangeCode], 4);
  // Card 0 exists, so a lookup that fell back on the drawn number would not throw.
  EXPECT_THROW(DrawFieldingFlipCard(*db, steal, int16_t{100}, fielding, phraseRoll), DatabaseError)
      << "a card past the deck is asked for and missing";
}

// The deck is read whole at the first draw: a card is the first row of its
// number, and a row under a number outside the deck is no card.
TEST_F(FlipCardDb, ACardIsTheFirstRowOfItsNumber) {
  // Both rows are added after the fixture's own card 37, so that one comes first and its "12 or
  // 2D" must win over "9 or 1D".
  AddHittingCard(37, "9 or 1D");
  AddHittingCard(-3, "4 or 5D");
  HittingFlipCard card;
  int16_t phraseRoll = 0;
  ScriptedRandom random{37};
  DrawHittingFlipCard(*db, random, true, card, phraseRoll);
  EXPECT_EQ(card.FlipCardPitcherDieFace, "2D");
  // The row numbered -3 must not fill the place of a missing card either.
  ScriptedRandom missing{5};
  EXPECT_THROW(DrawHittingFlipCard(*db, missing, true, card, phraseRoll), DatabaseError);
  EXPECT_EQ(card.FlipCardPitcherDieFace, "2D");
}

TEST_F(FlipCardDb, CardZeroCanBeShownAgainAfterASteal) {
  // The steal check draws card 0 and then shows that same card: card 0 is a
  // card like any other, not "draw one".
  FieldingFlipCard card;
  int16_t phraseRoll = -1;
  // The steal check takes the 0; the 55 is drawn and set aside when card 0 is shown again.
  ScriptedRandom random{0, 55};
  const int16_t stealCard = DrawStealFlipCard(*db, random, card, phraseRoll);
  EXPECT_EQ(stealCard, 0);
  EXPECT_EQ(card.RunnerStealCode, " +2 (-1)  ");
  EXPECT_EQ(card.RangeCheckCard, (std::array<int16_t, 4>{})) << "a steal card sets only the steal code";

  EXPECT_EQ(DrawFieldingFlipCard(*db, random, stealCard, card, phraseRoll), 0);
  EXPECT_EQ(phraseRoll, 55) << "a number is drawn even for a given card";
  EXPECT_EQ(card.RunnerStealCode, " +2 (-1)  ");
  // "MP" gives 0, the ballpark number is 2 and "< 3" gives 3. The final 0 is the card's starting
  // value, left alone by the null doubles check.
  EXPECT_EQ(card.RangeCheckCard, (std::array<int16_t, 4>{0, 2, 3, 0}));
  EXPECT_EQ(card.ErrorLine.Values, (std::array<int16_t, 5>{4, 5, 6, 7, 8}));
  EXPECT_TRUE(card.ErrorLine.TwoBase[kErrorSTL]);
  EXPECT_EQ(card.OutfieldCheck[1], "norm");

  // With no card given, the drawn number picks the row again, and card 55 replaces what card 0
  // left.
  ScriptedRandom next{55};
  EXPECT_EQ(DrawFieldingFlipCard(*db, next, std::nullopt, card, phraseRoll), 55);
  EXPECT_EQ(card.RangeCheckCard[kRangeCode], 4);
  EXPECT_EQ(card.ErrorLine.Values[kErrorGB], 9);
  EXPECT_TRUE(card.ErrorLine.TwoBase[kErrorGB]);
}

// A card asked for by a number outside the deck is looked up on its own:
// the first row under that number, when there is one, is the card.
TEST_F(FlipCardDb, ACardAskedForOutsideTheDeckIsReadOnItsOwn) {
  AddFieldingCard(100, "MP", " +1 (-2)", "GB:2   FB:3   POP:4   HIT:5   STL:6  ");
  // The second row under 100 has 9 in every error part, so reading it instead of the first would
  // show at once.
  AddFieldingCard(100, "MP", " +3 (-3)", "GB:9   FB:9   POP:9   HIT:9   STL:9  ");
  FieldingFlipCard card;
  int16_t phraseRoll = 0;
  // The 55 is drawn but not read, although card 55 exists.
  ScriptedRandom random{55};
  EXPECT_EQ(DrawFieldingFlipCard(*db, random, int16_t{100}, card, phraseRoll), 100);
  EXPECT_EQ(card.RunnerStealCode, " +1 (-2)  ");
  EXPECT_EQ(card.ErrorLine.Values, (std::array<int16_t, 5>{2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace tvr
