/*
 * Checks the running game's chart lookups against tables of inputs and expected results. The rows
 * mostly come in pairs on either side of a limit, so a limit or comparison that is off by one
 * shows up. The lookups keep no state, so the tests need no fixture and the order of the rows does
 * not matter. Where a chart also gives a place to highlight, that is checked as well as the
 * result, since both come from the same row.
 */
#include "rules/steal_charts.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

// The rating picks the row and the season group picks the column: at rating 0 a roll of 52 is safe
// in the newer seasons, while the older ones stop at 46. Whatever the row, a roll below 16 is not
// safe.
TEST(StolenBaseChart, LimitsByRatingAndSeasonGroup) {
  const struct {
    float rating;
    bool older;
    int16_t roll;
    bool safe;
  } cases[] = {
      {3.0f, false, 65, true},     // top row, newer seasons
      {3.0f, false, 66, false},    //
      {7.5f, false, 65, true},     // anything above 3 reads the top row
      {3.0f, true, 64, true},      // top row, older seasons
      {3.0f, true, 65, false},     //
      {0.0f, false, 52, true},     // newer 0 row
      {0.0f, true, 52, false},     // older 0 row ends at 46
      {0.0f, true, 46, true},      //
      {-4.5f, false, 16, true},    // the low rows start at 16
      {-4.5f, false, 15, false},   // 11..15 are never read on the chart
      {-4.5f, false, 24, true},    //
      {-4.5f, false, 25, false},   //
      {-5.0f, false, 22, true},    // bottom row
      {-5.0f, false, 23, false},   //
      {-9.0f, true, 21, true},     // below -5 reads the bottom row
      {-9.0f, true, 22, false},    //
      {-4.75f, false, 16, false},  // between rows: never safe
  };
  for (const auto& c : cases)
    EXPECT_EQ(StolenBaseChartSafe(c.rating, c.older, c.roll), c.safe) << c.rating << " " << c.older << " " << c.roll;
  // Ratings are multiples of 0.5, which a float holds exactly, so the lookup can compare them for
  // equality. -5.5 is past the end and takes the bottom row.
  EXPECT_EQ(StolenBaseChartRowOf(2.5f)->rowTop, 470);
  EXPECT_EQ(StolenBaseChartRowOf(-5.5f)->rowTop, 200);
  // -4.75 lies between the rows for -4.5 and -5 and equals neither, so there is no row, and
  // StolenBaseChartSafe answers false for it.
  EXPECT_FALSE(StolenBaseChartRowOf(-4.75f));
}

// A number above 6 reads the top row and one below -3 the bottom row. That bottom row has limits
// of 0, which no roll from 11 up can meet; a target base other than 2 or 3 also gets limit 0.
TEST(JumpChart, LimitsByStealNumberAndBase) {
  const struct {
    int16_t number, base, roll;
    bool goes;
  } cases[] = {
      {6, 2, 65, true},   {6, 2, 66, false},   // 6 to second: every roll but 66
      {9, 3, 34, true},   {9, 3, 35, false},   // 6 or more to third: 11..34
      {-2, 2, 12, true},  {-2, 2, 13, false},  // -2 to second: 11 and 12
      {-2, 3, 11, true},  {-2, 3, 12, false},  // -2 to third: 11 only
      {-3, 2, 11, false}, {-7, 3, 11, false},  // -3 or less never goes
      {0, 2, 23, true},   {0, 3, 15, false},   //
      {3, 4, 11, false},                       // no jump chart for home
  };
  for (const auto& c : cases)
    EXPECT_EQ(JumpChartGoes(c.number, c.base, c.roll), c.goes) << c.number << " " << c.base << " " << c.roll;
  EXPECT_EQ(JumpChartRowOf(6).rowTop, 249);
  // No row's number is as low as -5, so the search finds nothing and falls back to the last row.
  EXPECT_EQ(JumpChartRowOf(-5).rowTop, 96);
}

// On 11 and 12 the die is compared with the rating's last pickoff die; on 13 the rating alone
// decides. An unknown rating ignores the die: 12 picks off and 11 balks. So "ex" balks on 11 with
// die 0, where "Ex" would pick off.
TEST(PickoffBalkChart, ResultByRatingRollAndDie) {
  using R = PickoffBalkResult;
  const struct {
    const char* rating;
    int16_t roll, die;
    R result;
  } cases[] = {
      {"Ex", 11, 9, R::Pickoff}, {"Ex", 13, 0, R::Pickoff}, {"Ex", 14, 0, R::Neither},  //
      {"Vg", 12, 7, R::Pickoff}, {"Vg", 12, 8, R::Balk},    {"Vg", 13, 0, R::Neither},  //
      {"Fr", 12, 4, R::Pickoff}, {"Fr", 12, 5, R::Balk},    {"Fr", 13, 9, R::Neither},  //
      {"Md", 11, 1, R::Pickoff}, {"Md", 11, 2, R::Balk},                                //
      {"Pr", 11, 0, R::Balk},    {"Pr", 13, 0, R::Balk},                                //
      {"XX", 11, 0, R::Balk},    {"XX", 12, 9, R::Pickoff}, {"XX", 13, 0, R::Neither},  // unknown rating
      {"ex", 11, 0, R::Balk},                                                           // compared with its case
  };
  for (const auto& c : cases)
    EXPECT_EQ(PickoffBalkChart(c.rating, c.roll, c.die), c.result) << c.rating << " " << c.roll << " " << c.die;
  // For "Md" the last pickoff die is 1, so a die of 5 makes a balk and the balk cell is returned,
  // not the pickoff cell above it.
  EXPECT_EQ(PickoffBalkChartCell("Md", 12, 5)->left, 231);
  EXPECT_EQ(PickoffBalkChartCell("Md", 12, 5)->top, 104);
  EXPECT_EQ(PickoffBalkChartCell("Md", 12, 5)->width, 59);
  // The result here is a balk, but an unknown rating has no row on the chart and so no cell to
  // mark.
  EXPECT_FALSE(PickoffBalkChartCell("XX", 11, 0));
  // The marked cells: "Ex" only on 11 to 13, "Pr" on any die.
  const struct {
    const char* rating;
    int16_t roll, die;
    // nullopt means that nothing is marked. ChartCell has no equality operator, so the loop below
    // compares its fields one by one.
    std::optional<ChartCell> cell;
  } cells[] = {
      {"Ex", 11, 9, ChartCell{72, 87, 53}},
      {"Ex", 13, 0, ChartCell{72, 87, 53}},
      {"Ex", 14, 0, std::nullopt},
      {"Vg", 12, 8, ChartCell{125, 104, 53}},
      {"Fr", 11, 4, ChartCell{178, 87, 53}},
      {"Md", 11, 1, ChartCell{231, 87, 59}},
      {"Pr", 11, 0, ChartCell{290, 104, 58}},
      {"Pr", 13, 9, ChartCell{290, 104, 58}},
  };
  for (const auto& c : cells) {
    const std::optional<ChartCell> cell = PickoffBalkChartCell(c.rating, c.roll, c.die);
    // ASSERT rather than EXPECT, because the checks below read the expected cell too: if only the
    // lookup returned a cell, going on would dereference an empty optional.
    ASSERT_EQ(cell.has_value(), c.cell.has_value()) << c.rating << " " << c.roll;
    if (cell) {
      EXPECT_EQ(cell->left, c.cell->left) << c.rating << " " << c.roll;
      EXPECT_EQ(cell->top, c.cell->top) << c.rating << " " << c.roll;
      EXPECT_EQ(cell->width, c.cell->width) << c.rating << " " << c.roll;
    }
  }
}

// 26 and 31 are the edges of the gap from 27 to 30, and 28 falls inside it, giving Neither and no
// row to highlight.
TEST(StealHomeChart, BandsOfTheRoll) {
  const struct {
    int16_t roll;
    StealHomeResult result;
    std::optional<int16_t> top;
  } cases[] = {
      {12, StealHomeResult::Balk, 73},
      {21, StealHomeResult::Pickoff, 90},
      {35, StealHomeResult::StolenBase, 107},
      {44, StealHomeResult::CaughtStealing, 124},
      {26, StealHomeResult::Pickoff, 90},
      {31, StealHomeResult::StolenBase, 107},
      {28, StealHomeResult::Neither, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StealHomeChart(c.roll), c.result) << c.roll;
    EXPECT_EQ(StealHomeChartRowTop(c.roll), c.top) << c.roll;
  }
}

// The total must lie between -7 and the catcher's limit, both included. The two rows without a
// valid rating use total 0, which would count for any rating from 1 to 4, so the rating alone
// makes them false.
TEST(WildPitchChart, LimitsByCatcherRating) {
  const struct {
    int16_t total, rating;
    bool happens;
  } cases[] = {
      {3, 1, true},  {4, 1, false},  {-7, 1, true}, {-8, 1, false},  // rating 1 ends at 3
      {9, 4, true},  {10, 4, false},                                 // rating 4 ends at 9
      {0, 5, false}, {0, 0, false},                                  // no row: never
  };
  for (const auto& c : cases) EXPECT_EQ(WildPitchOrPassedBallHappens(c.total, c.rating), c.happens);
  EXPECT_TRUE(IsWildPitchDie(7));
  EXPECT_FALSE(IsWildPitchDie(8));
}

// The number is looked for anywhere in the text, so extra characters such as the "*" in "+8*" do
// no harm. When two numbers are present, the order of the search decides and not their place in
// the text.
TEST(AutoSteal, NumbersOfTheStealCell) {
  const struct {
    const char* part;
    int16_t number;
  } cases[] = {{"+2", 2},  {"-2", -2}, {"NA", 0},   {"", 0},
               {"+8*", 8}, {" 0E", 0}, {"+1-1", -1} /* "-1" is looked for first */};
  for (const auto& c : cases) EXPECT_EQ(AutoStealNumberOf(c.part), c.number) << c.part;
}

// The half inning is cut off first, so 7.5 counts as index 7 and uses the window -2 to 3 that
// starts at 6. A margin of 4 is therefore refused there but allowed at 3.0.
TEST(AutoSteal, ScoreWindowByInning) {
  const struct {
    float inning;
    int margin;
    bool allowed;
  } cases[] = {
      {3.0f, 5, false},  {3.0f, 4, true},  {3.5f, -3, true}, {3.5f, -4, false},  // 4th inning
      {6.0f, 3, true},   {7.5f, 4, false}, {7.5f, -2, true},                     // 7th and 8th
      {8.5f, -2, false}, {8.5f, -1, true}, {12.0f, 2, true}, {12.0f, 3, false},  // 9th and later
  };
  for (const auto& c : cases) EXPECT_EQ(AutoStealScoreWindowAllows(c.inning, c.margin), c.allowed) << c.inning;
}

// The needed number goes up by one with none out and down by one with two outs; with one out it
// stays as it is.
TEST(AutoSteal, QualifyingNumberByOuts) {
  EXPECT_EQ(AutoStealQualifyingNumber(2, 0), 3);
  EXPECT_EQ(AutoStealQualifyingNumber(2, 1), 2);
  EXPECT_EQ(AutoStealQualifyingNumber(2, 2), 1);
}

// The rating is the letter's distance from A less 2, so "e", raised to upper case, gives 4 - 2 =
// 2. Blanks are dropped first, so " " leaves no letter and has no rating.
TEST(CatcherArm, LettersToRatings) {
  EXPECT_EQ(CatcherArmRatingOf("A"), -2);
  EXPECT_EQ(CatcherArmRatingOf("C"), 0);
  EXPECT_EQ(CatcherArmRatingOf("e"), 2);
  EXPECT_FALSE(CatcherArmRatingOf(" "));
  EXPECT_FALSE(CatcherArmRatingOf("F"));
}

}  // namespace
}  // namespace tvr
