/*
 * Checks how a dice roll becomes a result code, first through the free functions that parse card
 * text and compute sheet cells, then through whole lookups on a prepared game. The fixture tests
 * set up cards or game state, run a lookup or highlight, and read the outcome from the game state
 * or the log of the recorded screen.
 */
#include "game/plays/card_lookup.h"

#include <gtest/gtest.h>

#include "game/engine/card_readers.h"
#include "game/engine/play_test_support.h"
#include "game/plays/result_codes.h"

namespace tvr {
namespace {

using testing_support::PlayFixture;
using testing_support::StoredCell;

TEST(CardLookup, NumbersInCardTexts) {
  EXPECT_EQ(ReadLeadingInteger(" 2:  35"), 2);
  EXPECT_EQ(ReadLeadingInteger("-3:  51"), -3);
  EXPECT_EQ(ReadLeadingInteger("2D"), 2);
  EXPECT_EQ(ReadLeadingInteger("88(66)"), 88);
  // The result is an optional, so this asserts that no number was found, not that the number is 0.
  EXPECT_FALSE(ReadLeadingInteger("A"));
  EXPECT_FALSE(ReadLeadingInteger(""));
  EXPECT_FALSE(ReadLeadingInteger(":  51"));
  EXPECT_TRUE(IsNumericText(" 70 "));
  EXPECT_TRUE(IsNumericText("-1"));
  EXPECT_TRUE(IsNumericText("2.5"));
  EXPECT_FALSE(IsNumericText(""));
  EXPECT_FALSE(IsNumericText("2D"));
  EXPECT_FALSE(IsNumericText("P. Die"));
}

// Rolls starting with 1 or 2 share columns 2 and 3, 3 or 4 columns 5 and 6, 5 or 6 columns 8 and
// 9; "L" takes the lower one. Odd first digits use rows 10 to 15, even ones 16 to 21, so 46 "R" is
// row 21, column 6.
TEST(CardLookup, GridCellsOfRollsAndPitcherValues) {
  const struct {
    int16_t roll;
    const char* hand;
    SheetCell cell;
  } rolls[] = {
      {34, "R", {13, 6}}, {34, "L", {13, 5}}, {61, "L", {16, 8}}, {61, "R", {16, 9}}, {16, "L", {15, 2}},
      {16, "R", {15, 3}}, {11, "R", {10, 3}}, {26, "L", {21, 2}}, {46, "R", {21, 6}}, {56, "L", {15, 8}},
      {66, "R", {21, 9}}, {17, "R", {}},      {34, "S", {}},      {34, "", {}},
  };
  for (const auto& c : rolls) EXPECT_EQ(HitterCardGridCell(c.roll, c.hand), c.cell) << c.roll << c.hand;

  // The row is 17 plus the number: -3 gives 14 and 3 gives 20.
  EXPECT_EQ(PitcherCardGridCell(0, 1, 76), (SheetCell{17, 5}));
  EXPECT_EQ(PitcherCardGridCell(-3, 0, 82), (SheetCell{14, 3}));
  EXPECT_EQ(PitcherCardGridCell(3, 2, 76), (SheetCell{20, 8}));
  EXPECT_EQ(PitcherCardGridCell(2, 2, 82), (SheetCell{19, 9}));
  // Row and column fail separately: 4 loses only the row, an unknown side code or group only the
  // column.
  EXPECT_EQ(PitcherCardGridCell(4, 0, 82), (SheetCell{std::nullopt, 3}));
  EXPECT_EQ(PitcherCardGridCell(1, 0, 66), (SheetCell{18, std::nullopt}));
  EXPECT_EQ(PitcherCardGridCell(1, 3, 82), (SheetCell{18, std::nullopt}));
}

class CardLookupFixture : public PlayFixture {
 protected:
  // Reads the cards and looks up the roll.
  void LookUp(int16_t roll) {
    // The roll is set directly, so no dice are queued; the cards must be read before the lookup,
    // as in ResolvePlateAppearance.
    game.state.DiceRoll = roll;
    ReadCardResult(game);
    LookupHitterCardResult(game);
  }
};

TEST_F(CardLookupFixture, RollReadsItsCell) {
  // Each cell holds its own number, so the code tells which cell was read.
  const char* numbers[37] = {"",   "1",  "2",  "5",  "12", "13", "14", "17", "20", "23", "29", "30", "31",
                             "32", "33", "34", "35", "38", "39", "40", "41", "44", "47", "48", "49", "50",
                             "51", "52", "53", "54", "55", "56", "59", "60", "61", "62", "200"};
  // Cells count from 1, so the empty entry 0 is just a filler.
  for (int k = 1; k <= 36; ++k) batter.Cells[k] = StoredCell(11, numbers[k]);
  WriteCards();
  const struct {
    int16_t roll;
    int cell;
  } cases[] = {{11, 1}, {16, 6}, {21, 7}, {34, 16}, {61, 31}, {66, 36}};
  // Six cells per first digit: roll 34 is 2 * 6 + 4 = cell 16.
  for (const auto& c : cases) {
    LookUp(c.roll);
    EXPECT_EQ(game.state.CardResult, MapCardCellToResultCode(numbers[c.cell])) << "roll " << c.roll;
    EXPECT_EQ(game.state.CardCellText, "11- " + std::string(numbers[c.cell])) << "roll " << c.roll;
    EXPECT_EQ(TrimBlanks(game.HitterCardBuffer.Cells[c.cell]), game.state.CardCellText);
  }
}

// A walk number gains its star one level before the same strikeout number is dropped: 2 changes at
// level 2 for "BB", at level 3 for "K".
TEST_F(CardLookupFixture, RatingLevelMarksTheNumberedCells) {
  const struct {
    const char* number;
    int16_t level;
    const char* code;
  } cases[] = {
      {"300(3)", 1, "BB(3)*"}, {"300(2)", 1, "BB(2)"},  {"300(2)", 2, "BB(2)*"},  {"300(1)", 3, "BB(1)"},
      {"300(1)", 4, "BB(1)*"}, {"200(2)", 2, "K(2)"},   {"200(2)", 3, "K"},       {"200(1)", 4, "K(1)"},
      {"200(1)", 5, "K"},      {"200(-1)", 5, "K(-1)"}, {"300(-2)", 5, "BB(-2)"},
  };
  for (const auto& c : cases) {
    batter.RatingLevel = c.level;
    BatterCardAll(c.number);
    LookUp(34);
    EXPECT_EQ(game.state.CardResult, c.code) << c.number << " at level " << c.level;
  }
}

TEST_F(CardLookupFixture, CellIsMarkedOnlyOnTheScreenAndBeforeAHit) {
  game.state.AnnouncerSpeed = 500;
  game.state.VisitorPitcherThrows = "L";  // the home pitcher's hand counts while the visitors bat
  LookUp(34);
  EXPECT_TRUE(shown.Saw("hitter yellow 13,6"));
  // Without clearing, the first mark would still be found below.
  shown.log.clear();
  game.state.HitCredited = 1;
  LookUp(34);
  EXPECT_FALSE(shown.Saw("hitter yellow 13,6"));
  // Reset so that only the speed can suppress the mark.
  game.state.HitCredited = 0;
  game.state.AnnouncerSpeed = 1;
  LookUp(34);
  EXPECT_FALSE(shown.Saw("hitter yellow 13,6"));
}

TEST_F(CardLookupFixture, PitcherRowFollowsTheBatterSide) {
  game.state.AnnouncerSpeed = 500;
  game.state.BatterSideCode = 76;
  HighlightPitcherCardRow(game, 0, 1);
  EXPECT_EQ(shown.log.back(), "pitcher yellow 17,5");
}

}  // namespace
}  // namespace tvr
