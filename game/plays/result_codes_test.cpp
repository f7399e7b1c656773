/*
 * Checks the result codes and the flip-card steps in two ways. The first tests run tables of
 * inputs through the pure lookups for cells, hit codes, grades and chart rolls. The later ones
 * write cell texts straight into FlipCardColumns and compare the fielder, the state and play
 * values, or the logged screen labels. The two fixtures supply a headless game for the values and
 * a PlayFixture with a screen log and scripted dice for the marks and the draw.
 */
#include "game/plays/result_codes.h"

#include <gtest/gtest.h>

#include "game/engine/headless_screen.h"
#include "game/engine/play_test_support.h"

namespace tvr {
namespace {

using testing_support::PlainFlipCard;
using testing_support::PlayFixture;

// Cells match as text, not as numbers: "5e" has a code, while "05" and "5.0" have none. Outer
// blanks are ignored. The modifiers differ by result: "300(3)" is a walk code, but "200(3)" gives
// nothing. A starred strikeout loses its modifier as well as the star, and a star on a cell
// without a code remains alone, so "9*" gives "*".
TEST(ResultCodes, CellsMapToCodes) {
  const struct {
    const char* cell;
    const char* code;
  } cases[] = {
      {"0", "RP/+WP"},
      {"00", "RP/+WP"},
      {"1", "HR"},
      {"4", "DFH1"},
      {"5e", "DFH2"},
      {"7", "DFH2"},
      {"12", "TP1"},
      {"15", "TP1/DB2"},
      {"16", "DB2/TP1"},
      {"19", "DB1"},
      {"26", "DB2"},
      {"25", "DB3"},
      {"29", "SN-inf"},
      {"31", "SN1-gb"},
      {"36", "SN2"},
      {"37", "SN2-gb"},
      {"35", "SN3-gb"},
      {"38", "SN2/HBP"},
      {"39", "HBP/SN2"},
      {"40", "HBP"},
      {"43", "DFO1"},
      {"44", "DFO2"},
      {"47", "DFM1"},
      {"50", "DFL2"},
      {" 55 ", "BTR/HG2"},
      {"56", "HG3/BTR"},
      {"57", "HG2"},
      {"64", "RG2"},
      {"65", "RG3"},
      {"73", "SG3"},
      {"76", "LF4"},
      {"77", "LF3"},
      {"81", "LF3"},
      {"84", "NF4"},
      {"85", "NF3"},
      {"92", "SF4"},
      {"93", "SF3"},
      {"102", "PU1"},
      {"103", "PU2"},
      {"104", "LO2"},
      {"105", "LO1"},
      {"106", "BTR/LO1"},
      {"107", "LO2/BTR"},
      {"114", "FP1"},
      {"113", "FP2/BTR"},
      {"116s", "HG2-SPH"},
      {"133", "FP2-SPH"},
      {"134", "RNG-HG1"},
      {"146", "RNG-LF2"},
      {"152", "RNG-NF4"},
      {"198", "BTR/K"},
      {"199", "K/BTR"},
      {"200", "K"},
      {"200(-3)", "K(-3)"},
      {"200(-1)", "K(-1)"},
      {"200(2)", "K(2)"},
      {"300", "BB"},
      {"300(-2)", "BB(-2)"},
      {"300(3)", "BB(3)"},
      {"r30e", "SN1"},
      // Starred: the star goes behind the code; strikeouts drop it.
      {"*300(3)", "BB(3)*"},
      {"300(1)*", "BB(1)*"},
      {"*200(2)", "K"},
      {"200*", "K"},
      {"0*", "RP/+WP*"},
      {"52*", "HG2*"},
      {"9*", "*"},
      // No code.
      {"9", ""},
      {"11", ""},
      {"153", ""},
      {"197", ""},
      {"", ""},
      {"200(3)", ""},
      {"300(-3)", ""},
      {"05", ""},
      {"5.0", ""},
      {"300(+1)", ""},
      {"S52", ""},
  };
  // The cell is printed with a failure, since the loop would otherwise not show which case broke.
  for (const auto& c : cases) EXPECT_EQ(MapCardCellToResultCode(c.cell), c.code) << "cell \"" << c.cell << "\"";
}

// "HBP" counts as a hit code here. The match is exact in case and length, so a starred code such
// as "HR*" is not a hit and the star must be gone before asking.
TEST(ResultCodes, HitCodesAreExactTexts) {
  for (const char* hit : {"HR", "DFH1", "DFH2", "TP1", "TP1/DB2", "DB2/TP1", "DB1", "DB2", "DB3", "SN-inf", "SN1",
                          "SN1-gb", "SN2", "SN2-gb", "SN3", "SN3-gb", "SN2/HBP", "HBP/SN2", "HBP"})
    EXPECT_TRUE(IsHitResultCode(hit)) << hit;
  for (const char* other : {"SN1*", "sn1", "K", "HR*", "DFO1", "HG1", "", "BB"})
    EXPECT_FALSE(IsHitResultCode(other)) << other;
}

// The table lists the grade first, but the lookup takes the adjustment first. Grades between the
// half steps, such as 7.25, and above the range, such as 19.0, give an empty text, as do some
// pairs within it, such as 5.5 with adjustment 0.
TEST(ResultCodes, GradeTexts) {
  const struct {
    float grade;
    int16_t adjustment;
    const char* text;
  } cases[] = {
      {0.0f, 0, "0.0"},      {2.5f, -2, "2.5"},     {4.0f, -3, "4.0"},     {4.5f, 0, "(88)"}, {4.5f, -2, "(75)"},
      {5.0f, -3, "88(66)"},  {5.5f, 0, ""},         {5.5f, -3, "-67"},     {6.0f, 5, ""},     {6.0f, -2, "(70)"},
      {6.5f, 0, "89"},       {7.0f, -4, ""},        {7.25f, 0, ""},        {19.0f, 0, ""},    {9.0f, -3, "76(76)"},
      {13.5f, -1, "51(94)"}, {14.5f, -3, "49(83)"}, {18.5f, -1, "42(96)"}, {12.0f, 3, "61"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LookupPitcherGradeText(c.adjustment, c.grade), c.text) << c.grade << " adjustment " << c.adjustment;
}

// The roll is read as two dice, tens and ones. At grade 4.0 the face changes from "R" at 14 to
// "-3" at 15; at grade 0.0 it is "0" at 11 and "1" at 24. Grade 4.5 has no face and gives an empty
// text.
TEST(ResultCodes, LowAverageChartAndSpOuts) {
  const struct {
    float grade;
    int16_t roll;
    const char* face;
  } cases[] = {
      {4.0f, 14, "R"}, {4.0f, 15, "-3"}, {4.0f, 36, "-1"}, {4.0f, 41, "0"}, {4.0f, 66, "3"},
      {0.0f, 11, "0"}, {0.5f, 23, "0"},  {0.0f, 24, "1"},  {1.0f, 11, "R"}, {1.0f, 21, "R"},
      {1.0f, 22, "0"}, {2.5f, 16, "-2"}, {3.5f, 56, "2"},  {4.5f, 11, ""},  {2.0f, 61, "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(LowAverageBatterFace(c.grade, c.roll), c.face) << c.grade << " roll " << c.roll;
  // Grade 0.0 has no "R" at all. The loop also passes numbers that two dice cannot show, such as
  // 17.
  for (int16_t roll = 11; roll <= 66; ++roll) EXPECT_NE(LowAverageBatterFace(0.0f, roll), "R");

  const char* outs[10] = {"HG3", "RG2", "RG2", "RG2", "RG3", "LF2", "NF1", "NF1", "NF1", "SF3"};
  // An empty optional is unequal to any text, so this also proves that each die value 0 to 9 has a
  // code.
  for (int16_t die = 0; die <= 9; ++die) EXPECT_EQ(SpOutsCode(die), outs[die]) << die;
  EXPECT_FALSE(SpOutsCode(10));
  EXPECT_FALSE(SpOutsCode(-1));
}

// "C" alone is the catcher, but "C 1" is nobody, because its first two characters are "C" and a
// blank. Lower case does not match either.
TEST(FlipCardCells, FielderOfACell) {
  HittingFlipCard card;
  const struct {
    const char* text;
    int16_t fielder;
  } cases[] = {{"LF dtl AB", 7}, {"   SS", 6},   {"C", 2},  {"P", 0},  {"", 0},   {"C 1", 0},
               {"1B", 3},        {"2B av 2", 4}, {"3B", 5}, {"CF", 8}, {"RF", 9}, {"cf", 0}};
  for (const auto& c : cases) {
    card.FlipCardColumns[3][4] = c.text;
    EXPECT_EQ(GetFlipCardCellFielder(card, "C3R4"), c.fielder) << c.text;
  }
  card.FlipCardColumns[1][1] = "SS";
  EXPECT_EQ(GetFlipCardCellFielder(card, "C1R1"), 6);
  // Each name breaks one rule: a column or row out of range, lower-case letters, a wrong length,
  // or the letters swapped.
  for (const char* bad : {"C5R1", "C1R9", "C0R1", "c1r1", "C1R", "C1R10", "R1C1"})
    EXPECT_EQ(GetFlipCardCellFielder(card, bad), 0) << bad;
}

// Members are initialized in the order they are declared, so screen and rng must stand before g,
// which is built from them. One scripted source serves as both random arguments.
class FlipCardFixture : public ::testing::Test {
 protected:
  HeadlessScreen screen;
  ScriptedRandom rng;
  Game g{rng, rng, screen};
};

TEST_F(FlipCardFixture, DoubleCellGivesAdvanceCodeAndKind) {
  // The blank at the end checks that trimming comes before the last two characters are taken;
  // otherwise the code would be "B ".
  g.HittingCard.FlipCardColumns[2][7] = "LF dtl itg AB ";
  SetDoubleAdvanceCode(g, "C2");
  SetDoubleHitKindFlags(g, "C2");
  EXPECT_EQ(g.state.DoubleAdvanceCode, "AB");
  EXPECT_EQ(g.play.GroundHitFlag, 1);
  EXPECT_EQ(g.play.InTheGapFlag, 0);  // the first mark found wins

  g.HittingCard.FlipCardColumns[1][7] = "CF otw C";
  SetDoubleHitKindFlags(g, "C1");
  EXPECT_EQ(g.play.OffTheWallFlag, 1);
  EXPECT_EQ(g.play.GroundHitFlag, 1);  // flags already set stay set
  SetDoubleAdvanceCode(g, "C1");
  EXPECT_EQ(g.state.DoubleAdvanceCode, " C");
  // A column that does not exist reads as an empty cell, so the code from "C1" is cleared rather
  // than kept.
  SetDoubleAdvanceCode(g, "C7");
  EXPECT_EQ(g.state.DoubleAdvanceCode, "");
}

TEST_F(FlipCardFixture, SingleCellPicksItsAdvanceEntries) {
  HittingFlipCard& card = g.HittingCard;
  // Each entry's text tells its place: group 1, row 2 holds "12" and group 2, row 2 holds "22", so
  // a wrong index shows up in the comparison.
  for (int group = 0; group < 3; ++group)
    for (int row = 0; row < 3; ++row) card.FlipCardSinglesAdvance[group][row] = std::to_string(group * 10 + row);
  card.FlipCardColumns[1][6] = "1B 3 bl av";  // "1" is tested before "3"; "av" before "bl"
  g.state.BaseState = 1;
  SetSingleHitCode(g, "C1");
  SelectSinglesAdvanceEntries(g, "C1");
  EXPECT_EQ(g.play.LinerSingleFlag, 1);
  EXPECT_EQ(g.play.SingleHitCode, "av");
  EXPECT_EQ(g.play.SinglesAdvanceR1, "0");
  EXPECT_EQ(g.play.SinglesAdvanceSpR1, "");

  card.FlipCardColumns[2][6] = "RF 3";
  // State 3 fills both scoring-position entries, although no label is marked for it in the label
  // test below.
  g.state.BaseState = 3;
  SelectSinglesAdvanceEntries(g, "C2");
  EXPECT_EQ(g.play.SinglesAdvanceSpR1, "12");
  EXPECT_EQ(g.play.SinglesAdvanceSpR2, "22");

  // The setters write only when they find something, so without this reset the values from the
  // cells above would remain and hide the result.
  g.play = PerPlayValues{};
  card.FlipCardColumns[3][6] = "LF";
  // Two ways to get no entry: "LF" has no digit although the bases are full, and then "C1" has a
  // digit but the state is 0.
  g.state.BaseState = 7;
  SetSingleHitCode(g, "C3");
  SelectSinglesAdvanceEntries(g, "C3");
  g.state.BaseState = 0;
  SelectSinglesAdvanceEntries(g, "C1");
  EXPECT_EQ(g.play.LinerSingleFlag, 0);
  EXPECT_EQ(g.play.SinglesAdvanceR1 + g.play.SinglesAdvanceSpR1 + g.play.SinglesAdvanceSpR2, "");
}

class FlipCardShown : public PlayFixture {};

TEST_F(FlipCardShown, SinglesAdvanceLabelsByBaseState) {
  // At speed 500 the marks reach the log; the end of this test sets 1, where nothing is logged.
  game.state.AnnouncerSpeed = 500;
  game.state.ManualChartsOn = false;
  // The digit 2 is row index 1, hence the "(1)" in each expected label.
  game.HittingCard.FlipCardColumns[1][6] = "RF 2";
  const struct {
    int bases;
    std::vector<std::string> labels;
  } cases[] = {
      {0, {}},
      {1, {"label SBA_R1(1)"}},
      {2, {"label SBA_SP_R2(1)"}},
      {3, {}},
      {4, {"label SBA_SP_R1(1)"}},
      {5, {"label SBA_SP_R1(1)", "label SBA_SP_R2(1)"}},
      {6, {"label SBA_SP_R2(1)"}},
      {7, {"label SBA_SP_R1(1)", "label SBA_SP_R2(1)"}},
  };
  for (const auto& c : cases) {
    PutRunners(c.bases);
    // Cleared after the runners are placed, so the log holds only what the highlight call adds.
    shown.log.clear();
    HighlightSinglesAdvanceEntry(game, "C1");
    EXPECT_EQ(shown.log, c.labels) << "base state " << c.bases;
  }
  shown.log.clear();
  game.state.AnnouncerSpeed = 1;
  PutRunners(7);
  HighlightSinglesAdvanceEntry(game, "C1");
  // Column 1 and row 6 are a valid cell and the wait is asked for, so the empty log comes from
  // quick play and not from the range check.
  HighlightFlipCardCell(game, 1, 6, true);
  EXPECT_TRUE(shown.log.empty());
}

TEST_F(FlipCardShown, DrawReadsTheCardOfThePlayStream) {
  AddFlipCard(PlainFlipCard(42, "12 or 2D"));
  game.state.PitcherDieOffFlipCardOn = true;
  // The scripted roll picks the card: 42 is returned as the card number and also kept in
  // PhraseRollValue. The card's text "12 or 2D" arrives split into number "12" and face "2D".
  dice.Push(42);
  EXPECT_EQ(DrawHittingFlipCard(game), 42);
  EXPECT_EQ(game.HittingCard.FlipCardPitcherDieNumber, "12");
  EXPECT_EQ(game.HittingCard.FlipCardPitcherDieFace, "2D");
  EXPECT_EQ(GetFlipCardCellFielder(game, "C4R2"), 8);
  EXPECT_EQ(game.state.PhraseRollValue, 42);
}

}  // namespace
}  // namespace tvr
