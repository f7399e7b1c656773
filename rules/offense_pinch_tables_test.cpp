// When the offense computer manager weighs a pinch runner, a pinch hitter
// or a pinch hitter for the pitcher, at the rules' edges.

#include "rules/offense_pinch_tables.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

// Builds a situation from the batting side's point of view. The inning is a count of completed
// innings, with .5 added for the bottom half, so 8.0f is the top of the ninth and 8.5f the bottom.
// Nothing here ties the half to homeBats, so each caller must pass a matching pair. The default
// endurance of 5 meets neither the spent nor the tiring conditions.
OffenseSituation At(float inning, int16_t outs, int16_t baseState, bool homeBats, int margin, int roll,
                    float endurance = 5.0f) {
  OffenseSituation x;
  x.inning = inning;
  x.outs = outs;
  x.baseState = baseState;
  x.homeBats = homeBats;
  // The stored difference is home minus visitors, so the sign flips when the visitors bat:
  // visitors one down, margin -1, is stored as 1.
  x.runDifference = homeBats ? margin : -margin;
  x.roll = roll;
  x.endurance = endurance;
  return x;
}

// The label is streamed into the failure message, since every case in a table is checked by the
// same line.
struct Case {
  const char* what;
  OffenseSituation x;
  bool holds;
};

// The rule compares the inning for equality, so 9.5f fails although it is later than 8.5f. Base
// state 5, first and second, fails because only states 1 and 2 qualify.
TEST(OffensePinchTables, PinchRunnerOnlyInTheNinth) {
  const Case cases[] = {
      {"bottom 9th, home one down, runner on second", At(8.5f, 0, 2, true, -1, 0), true},
      {"bottom 10th", At(9.5f, 0, 2, true, -1, 0), false},
      {"bottom 9th, home two down", At(8.5f, 0, 2, true, -2, 0), false},
      {"top 9th, visitors tied, runner on first", At(8.0f, 1, 1, false, 0, 0), true},
      {"top 9th, visitors one up", At(8.0f, 1, 1, false, 1, 0), false},
      {"top 9th, first and second", At(8.0f, 1, 5, false, 0, 0), false},
  };
  for (const Case& c : cases) EXPECT_EQ(PinchRunnerSituation(c.x), c.holds) << c.what;
}

// Inning bands exclude their upper end and margin windows include both ends. Two up in the ninth
// has a roll limit of 49, hence the pair 49 and 50, while one up passes even at 99. The twelfth
// inning passes because the last band has no upper end.
TEST(OffensePinchTables, PinchHitterSituations) {
  const Case cases[] = {
      {"6th, far behind", At(5.5f, 0, 0, true, -6, 0), false},
      {"7th, three down", At(6.0f, 0, 0, false, -3, 99), true},
      {"7th, tied, bases empty", At(6.0f, 0, 0, false, 0, 0), false},
      {"8th, tied, bases empty", At(7.5f, 0, 0, true, 0, 0), true},
      {"8th, one up, bases empty", At(7.5f, 0, 0, true, 1, 0), false},
      {"7th, one up, runner on second", At(6.0f, 0, 2, false, 1, 0), true},
      {"9th, two up, runner on second, roll 49", At(8.0f, 0, 2, false, 2, 49), true},
      {"9th, two up, runner on second, roll 50", At(8.0f, 0, 2, false, 2, 50), false},
      {"9th, one up, runner on second, any roll", At(8.0f, 0, 2, false, 1, 99), true},
      {"9th, three up", At(8.0f, 0, 2, false, 3, 0), false},
      {"9th, one up, runner on first", At(8.0f, 0, 1, false, 1, 0), false},
      {"12th, tied", At(11.5f, 0, 0, true, 0, 99), true},
  };
  for (const Case& c : cases) EXPECT_EQ(PinchHitterSituation(c.x), c.holds) << c.what;
}

// The first matching row decides. Three down in the seventh with state 6 and two out fits both of
// the first two rows, so swapping them would turn BenchBat into Fielding. The roll plays no part
// here.
TEST(OffensePinchTables, ChooserByTheSituation) {
  struct ChooserCase {
    const char* what;
    OffenseSituation x;
    PinchHitChooser chooser;
  };
  const ChooserCase cases[] = {
      {"7th, three down, two on, two out", At(6.0f, 2, 6, false, -3, 0), PinchHitChooser::BenchBat},
      {"7th, three down, loaded, two out", At(6.0f, 2, 7, false, -3, 0), PinchHitChooser::BenchBat},
      {"7th, three down, two on, one out", At(6.0f, 1, 6, false, -3, 0), PinchHitChooser::Fielding},
      {"7th, three down, first and second, two out", At(6.0f, 2, 5, false, -3, 0), PinchHitChooser::Fielding},
      {"7th, one up, runner on third", At(6.5f, 1, 3, true, 1, 0), PinchHitChooser::BenchBat},
      {"8th, tied, bases empty", At(7.5f, 0, 0, true, 0, 0), PinchHitChooser::Fielding},
      {"10th, tied", At(9.0f, 0, 1, false, 0, 0), PinchHitChooser::BenchBat},
      {"9th, two up, runner on second", At(8.0f, 0, 2, false, 2, 0), PinchHitChooser::BenchBat},
      {"9th, three up", At(8.0f, 0, 2, false, 3, 0), PinchHitChooser::None},
  };
  for (const ChooserCase& c : cases) EXPECT_EQ(ChoosePinchHitChooser(c.x), c.chooser) << c.what;
}

TEST(OffensePinchTables, SituationRankingByBasesAndHand) {
  // Four different rankings make a mix-up of hand or base state show as a wrong number.
  RosterRecord r;
  r.BRRN = 1;
  r.BRLN = 2;
  r.BRRS = 3;
  r.BRLS = 4;
  EXPECT_EQ(SituationRanking(r, 0, "R"), 1);
  // State 1 is the last without a runner in scoring position, and the lower-case hand must still
  // match.
  EXPECT_EQ(SituationRanking(r, 1, "l"), 2);
  // State 2 is the first in scoring position, and the trailing blank must be trimmed before the
  // comparison.
  EXPECT_EQ(SituationRanking(r, 2, "R "), 3);
  EXPECT_EQ(SituationRanking(r, 7, "L"), 4);
  EXPECT_EQ(SituationRanking(r, 0, "X"), 0);  // no hand: nobody qualifies
}

// Cases sit on both sides of each edge. At four down in the fifth, roll 67 misses the limit of 66
// and also the 32 of the three-down row. Endurance of exactly 2 counts as tiring in the fifth and
// sixth but not from the seventh on. One down in the seventh is where the limits differ by side,
// 69 for visitors and 79 for home.
TEST(OffensePinchTables, PinchHitForThePitcher) {
  const Case cases[] = {
      {"3rd, spent", At(2.0f, 0, 0, false, 0, 99, 0.0f), true},
      {"3rd, tired but not spent", At(2.0f, 0, 0, false, -9, 0, 0.5f), false},
      {"5th, four down, fresh, roll 66", At(4.0f, 0, 0, false, -4, 66, 3.0f), true},
      {"5th, four down, fresh, roll 67", At(4.0f, 0, 0, false, -4, 67, 3.0f), false},
      {"5th, three down, fresh, roll 32", At(4.5f, 0, 0, true, -3, 32, 3.0f), true},
      {"5th, three down, fresh, roll 33", At(4.5f, 0, 0, true, -3, 33, 3.0f), false},
      {"5th, four down, endurance exactly 2", At(4.0f, 0, 0, false, -4, 99, 2.0f), true},
      {"6th, five down", At(5.5f, 0, 0, true, -5, 99, 9.0f), true},
      {"5th, two down", At(4.0f, 0, 0, false, -2, 0, 1.0f), false},
      {"7th, one down, 2.5, visitors roll 69", At(6.0f, 0, 0, false, -1, 69, 2.5f), true},
      {"7th, one down, 2.5, visitors roll 70", At(6.0f, 0, 0, false, -1, 70, 2.5f), false},
      {"7th, one down, 2.5, home roll 79", At(6.5f, 0, 0, true, -1, 79, 2.5f), true},
      {"7th, one down, 1.5", At(6.5f, 0, 0, true, -1, 99, 1.5f), true},
      {"7th, two down", At(6.5f, 0, 0, true, -2, 99, 9.0f), true},
      {"7th, one up, 1.5, roll 24", At(6.0f, 0, 0, false, 1, 24, 1.5f), true},
      {"7th, one up, 1.5, roll 25", At(6.0f, 0, 0, false, 1, 25, 1.5f), false},
      {"7th, one up, endurance exactly 2", At(6.0f, 0, 0, false, 1, 0, 2.0f), false},
      {"7th, two up, 1.5, roll 9", At(6.0f, 0, 0, false, 2, 9, 1.5f), true},
      {"8th, behind", At(7.0f, 0, 0, false, -1, 99, 9.0f), true},
      {"8th, tied, fresh, bases empty", At(7.0f, 0, 0, false, 0, 0, 3.0f), false},
      {"8th, tied, fresh, runner on second", At(7.0f, 0, 2, false, 0, 99, 3.0f), true},
      {"8th, tied, endurance exactly 2, runner on first", At(7.0f, 0, 1, false, 0, 0, 2.0f), false},
      {"8th, tied, 1.5", At(7.5f, 0, 0, true, 0, 99, 1.5f), true},
  };
  for (const Case& c : cases) EXPECT_EQ(PinchHitForPitcher(c.x), c.holds) << c.what;
}

TEST(OffensePinchTables, CloserWantedWithASmallLateLead) {
  EXPECT_TRUE(PinchHitForCloserSituation(At(7.0f, 0, 0, false, 1, 0)));
  EXPECT_TRUE(PinchHitForCloserSituation(At(8.5f, 0, 0, true, 3, 0)));
  EXPECT_FALSE(PinchHitForCloserSituation(At(8.0f, 0, 0, false, 4, 0)));
  // The lead of two would qualify, so the inning alone rejects this: 6.5 is below the lower bound
  // of 7.
  EXPECT_FALSE(PinchHitForCloserSituation(At(6.5f, 0, 0, true, 2, 0)));
  EXPECT_FALSE(PinchHitForCloserSituation(At(8.0f, 0, 0, false, 0, 0)));
}

}  // namespace
}  // namespace tvr
