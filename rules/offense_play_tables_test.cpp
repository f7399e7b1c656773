// The offense computer manager's bunt, steal and hit-and-run tables at their
// edges: situation in, play called or not.

#include "rules/offense_play_tables.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

// A situation in a line: inning, outs, base state, home at bat, run
// difference (home minus visitors), slot, position, roll.
OffenseSituation At(float inning, int16_t outs, int16_t baseState, bool homeBats, int runDifference, int roll,
                    int16_t slot = 5, int16_t position = 7) {
  // The endurance field has no argument here and keeps its default of 0, so the cases built with
  // this helper say nothing about how a rule reacts to a tired or fresh pitcher.
  OffenseSituation x;
  // Innings count from 0 in half steps: the top of the nth is n - 1 and the bottom n - 0.5. The
  // top of the 7th is therefore 6.0 and the bottom of the 8th is 7.5.
  x.inning = inning;
  x.outs = outs;
  // The states used below are 0 in some hit-away rows, 1 for a runner on first, 2 for second, 4
  // for first and third, and 5 for first and second.
  x.baseState = baseState;
  // The flag is not derived from the half inning, so a case has to set both. Margin() reads only
  // the flag: a wrong one turns a deficit into a lead without any error.
  x.homeBats = homeBats;
  // The sign follows the home team, not the batting side. Visitors five runs down are written as
  // +5 with homeBats false, and Margin() turns that into -5.
  x.runDifference = runDifference;
  // The roll stands before slot and position in the argument list because parameters with defaults
  // must come last. Swapped arguments would still compile, since these are all integers.
  x.roll = roll;
  // Cases that leave out slot and position get the fifth batter playing position 7, the left
  // fielder. A case for a rule that reads either one should pass it openly.
  x.slot = slot;
  x.position = position;
  return x;
}

// The sum must be halved in floating point. Integer division would turn (0 - 1) / 2 into 0 and (-3
// + 0) / 2 into -1, losing the half. The steal tables depend on it: from the 9th on, a tie with
// number 3 steals at -1.0 but not at -1.5.
TEST(OffenseTables, CompositeKeepsTheHalf) {
  EXPECT_DOUBLE_EQ(StealComposite(1, -1, 2.0f), 2.0);   // (1 - 1) / 2 + 2
  EXPECT_DOUBLE_EQ(StealComposite(0, -1, 2.0f), 1.5);   // a half stays
  EXPECT_DOUBLE_EQ(StealComposite(-3, 0, 0.0f), -1.5);  // and below zero
}

// One row for the tables that answer yes or no: the situation goes in as it stands, and `called`
// is the expected return value.
struct Case {
  // Printed when the row fails. The expectation sits in a loop, so its source line alone would not
  // tell which row went wrong.
  const char* what;
  OffenseSituation x;
  bool called;
};

// The deficit needed shrinks as the game goes on: five runs in the 7th, four in the 8th, three in
// the 10th. The rows come in pairs on either side of the 7th and 8th inning limits. Ten down in
// the 6th checks that no deficit of that size opens the rule before the 7th, and the last row that
// a lead is not taken for a deficit.
TEST(OffenseTables, HitAwayWhenBehind) {
  // The visitors' deficits are positive here and the home team's negative. The row with visitors
  // ahead uses -3, which Margin() turns into +3; code that compared the raw difference would get
  // it wrong.
  const Case cases[] = {
      {"top 7th, visitors five down", At(6.0f, 0, 1, false, 5, 0), true},
      {"top 7th, visitors four down", At(6.0f, 0, 1, false, 4, 0), false},
      {"bottom 8th, home four down", At(7.5f, 0, 1, true, -4, 0), true},
      {"bottom 8th, home three down", At(7.5f, 0, 1, true, -3, 0), false},
      {"top 10th, visitors three down", At(9.0f, 1, 0, false, 3, 0), true},
      {"bottom 6th, home ten down", At(5.5f, 1, 0, true, -10, 0), false},
      {"top 9th, visitors ahead", At(8.0f, 1, 0, false, -3, 0), false},
  };
  // EXPECT lets the loop go on after a failure, so one run reports each row that is wrong.
  for (const Case& c : cases) EXPECT_EQ(HitAwayWhenBehind(c.x), c.called) << c.what;
}

// The allowed score gap narrows with the innings: three apart still bunts in the early rows and
// four does not, while in the 8th one apart bunts and two does not. Batting slot then sets the
// limit. In the 8th the ninth batter bunts on roll 94 but not on 95, so his limit is 94, or 95
// times in 100.
TEST(OffenseTables, SacrificeBunt) {
  // Rows that expect no bunt for the inning, score or slot mostly use roll 0. Since a row calls
  // its play for rolls 0..N, roll 0 passes any limit there is, and only the situation can refuse.
  // In the early rows slot 2 fails on roll 20 in one situation and bunts on 29 in another, so the
  // slot alone does not fix the limit.
  const Case cases[] = {
      {"3rd, runner on second, 2-2, second batter, roll 12", At(2.0f, 0, 2, false, 0, 12, 2), true},
      {"the same with one out", At(2.0f, 1, 2, false, 0, 12, 2), false},
      {"the same, roll 20", At(2.0f, 0, 2, false, 0, 20, 2), false},
      {"early, first and third, roll 29", At(3.5f, 0, 4, true, 3, 29, 2), true},
      {"early, first and third, four apart", At(3.5f, 0, 4, true, 4, 0, 2), false},
      {"6th inning is early too", At(5.5f, 0, 2, true, 0, 0, 2), true},
      {"7th, runner on first, ninth batter, roll 49", At(6.0f, 0, 1, false, 2, 49, 9), true},
      {"7th, seventh batter, roll 10", At(6.5f, 0, 1, true, 0, 10, 7), false},
      {"8th, home up one, ninth batter, roll 94", At(7.5f, 0, 1, true, 1, 94, 9), true},
      {"8th, home up one, ninth batter, roll 95", At(7.5f, 0, 1, true, 1, 95, 9), false},
      {"8th, leadoff batter, roll 49", At(7.0f, 0, 1, false, 0, 49, 1), true},
      {"8th, second batter, roll 74", At(7.0f, 0, 1, false, 0, 74, 2), true},
      {"8th, two apart", At(7.0f, 0, 1, false, 2, 0, 9), false},
      {"10th, visitors one down, fourth batter", At(9.0f, 0, 1, false, 1, 0, 4), false},
      {"10th, visitors one down, second batter, any roll", At(9.0f, 0, 1, false, 1, 99, 2), true},
      {"9th, home two up", At(8.5f, 0, 1, true, 2, 0, 2), false},
  };
  for (const Case& c : cases) EXPECT_EQ(SacrificeBunt(c.x), c.called) << c.what;
}

// Needs its own row type because the answer has three values. HitAway is a decision to swing,
// while None means that these rules have no say, so the two must not be merged.
struct BuntCase {
  const char* what;
  OffenseSituation x;
  // Passed on as batterIsPitcher. The pitcher rows keep the default position 7, so this flag and
  // not the position marks the batter as a pitcher.
  bool pitcher;
  BuntCall call;
};

// For a pitcher in base states 1, 2 and 5, a roll over the limit gives HitAway, not None. With
// first and second and none out, 97 bunts and 98 hits away, which makes 98 bunts in 100. Base
// state 4 gives None even for a pitcher. For other batters the roll does not gate the late bunt in
// the rows tried: the left fielder and the shortstop still bunt on 99.
TEST(OffenseTables, PitcherAndLateBunts) {
  // The late rows show that the side at bat matters as well as the position. With a runner on
  // second in the 8th, a visiting third baseman bunts and a home one does not. With first and
  // second in the 9th, tied, the home first baseman bunts and the visiting one does not. A
  // difference of -1 with visitors at bat means they lead by one.
  const BuntCase cases[] = {
      {"pitcher, runner on first, none out, roll 94", At(3.0f, 0, 1, false, 0, 94), true, BuntCall::Bunt},
      {"pitcher, runner on first, one out, roll 86", At(3.0f, 1, 1, false, 0, 86), true, BuntCall::HitAway},
      {"pitcher, runner on first, two out", At(3.0f, 2, 1, false, 0, 0), true, BuntCall::HitAway},
      {"pitcher, runner on second, one out", At(3.0f, 1, 2, false, 0, 0), true, BuntCall::HitAway},
      {"pitcher, first and second, roll 97", At(3.0f, 0, 5, true, 0, 97), true, BuntCall::Bunt},
      {"pitcher, first and second, roll 98", At(3.0f, 0, 5, true, 0, 98), true, BuntCall::HitAway},
      {"pitcher, first and second, one out, roll 90", At(3.0f, 1, 5, true, 0, 90), true, BuntCall::Bunt},
      {"hitter, runner on first: nothing", At(7.0f, 0, 1, false, 0, 0), false, BuntCall::None},
      {"runner on second, 7th, tied, left fielder", At(6.0f, 0, 2, false, 0, 99, 5, 7), false, BuntCall::Bunt},
      {"runner on second, 7th, shortstop", At(6.0f, 0, 2, false, 0, 99, 5, 6), false, BuntCall::Bunt},
      {"runner on second, 7th, third baseman", At(6.0f, 0, 2, false, 0, 0, 5, 5), false, BuntCall::None},
      {"runner on second, 8th, visiting third baseman", At(7.0f, 0, 2, false, 0, 0, 5, 5), false, BuntCall::Bunt},
      {"runner on second, 8th, home third baseman", At(7.5f, 0, 2, true, 0, 0, 5, 5), false, BuntCall::None},
      {"runner on second, 8th, one out", At(7.0f, 1, 2, false, 0, 0, 5, 7), false, BuntCall::None},
      {"runner on second, 9th, two down", At(8.0f, 0, 2, false, 2, 0, 5, 7), false, BuntCall::None},
      {"runner on second, 6th", At(5.0f, 0, 2, false, 0, 0, 5, 7), false, BuntCall::None},
      {"first and second, 9th, home tied, first baseman", At(8.5f, 0, 5, true, 0, 0, 4, 3), false, BuntCall::Bunt},
      {"first and second, 9th, visitors tied, first baseman", At(8.0f, 0, 5, false, 0, 0, 4, 3), false, BuntCall::None},
      {"first and second, 9th, visitors one up, catcher", At(8.0f, 0, 5, false, -1, 0, 4, 2), false, BuntCall::Bunt},
      {"first and second, 8th, one down, third baseman", At(7.0f, 0, 5, false, 1, 0, 4, 5), false, BuntCall::Bunt},
      {"first and second, 8th, one up, third baseman", At(7.0f, 0, 5, false, -1, 0, 4, 5), false, BuntCall::None},
      {"pitcher, first and third: not these rules", At(3.0f, 0, 4, false, 0, 0), true, BuntCall::None},
  };
  for (const BuntCase& c : cases) EXPECT_EQ(PitcherBunt(c.x, c.pitcher), c.call) << c.what;
}

// Shared by the three steal tables that take the result of the steal check. StealThird has no such
// parameter and is tested with plain expectations instead.
struct StealCase {
  const char* what;
  OffenseSituation x;
  // Given directly rather than worked out by StealComposite, so a row can sit exactly on a band
  // edge and a failure points at the table, not at the composite.
  double composite;
  // Goes in as stealNumber for the two steal-of-second tables and as stealGrade for the
  // first-and-third table.
  int16_t number;
  // When true, the runner has already been held in this plate appearance. The rows that set it use
  // roll 0 and strong ratings, so that nothing else could refuse the steal.
  bool checkDone;
  bool steals;
};

// Inning, score, outs and side at bat pick a grid; composite band and steal number then pick the
// limit inside it. Visitors trailing by six steal on 49 and not on 50, so that limit is 49. At
// eight runs either way in the 3rd there is no grid, and even roll 0 gives nothing.
TEST(OffenseTables, StealOfSecondInningsOneToEight) {
  // A better rating does not always mean more steals, so the grids cannot be reduced to
  // thresholds. In the bottom of the 8th with the home team up nine, composite 2.5 holds on roll 0
  // while 1.5 goes on 64. In grid 10 at 1.5, number -2 goes on roll 1 and number 3 holds on 0.
  // Exact values 1 and -2 check that a band owns its lower bound.
  const StealCase cases[] = {
      {"grid 1, 2.5, number 3, roll 94", At(2.0f, 0, 1, false, 0, 94), 2.5, 3, false, true},
      {"grid 1, 2.5, number 3, roll 95", At(2.0f, 0, 1, false, 0, 95), 2.5, 3, false, false},
      {"grid 1, top band, number 0: 60 not 59", At(2.0f, 1, 1, false, 0, 60), 2.0, 0, false, true},
      {"the check ended with the runner holding", At(2.0f, 0, 1, false, 0, 0), 2.5, 3, true, false},
      {"9th: not this table", At(8.0f, 0, 1, false, 0, 0), 2.5, 3, false, false},
      {"exactly 1 is 1 to under 2", At(2.0f, 0, 1, false, 0, 89), 1.0, 3, false, true},
      {"exactly -2 is -2 to under -1", At(2.0f, 0, 1, false, 0, 39), -2.0, 3, false, true},
      {"-2.5 never", At(2.0f, 0, 1, false, 0, 0), -2.5, 3, false, false},
      {"number -3 never", At(2.0f, 0, 1, false, 0, 0), 2.5, -3, false, false},
      {"number -2, grid 1, roll 4", At(2.0f, 0, 1, false, 0, 4), 2.5, -2, false, true},
      {"visitors trailing 0-6: grid 3", At(2.0f, 0, 1, false, 6, 49), 2.5, 3, false, true},
      {"grid 3, roll 50", At(2.0f, 0, 1, false, 6, 50), 2.5, 3, false, false},
      {"visitors leading 6-0, two out: grid 5", At(2.0f, 2, 1, false, -6, 44), 2.5, 3, false, true},
      {"grid 5, roll 45", At(2.0f, 2, 1, false, -6, 45), 2.5, 3, false, false},
      {"D 8: no grid", At(2.0f, 0, 1, false, 8, 0), 2.5, 3, false, false},
      {"D -8: no grid", At(2.0f, 0, 1, false, -8, 0), 2.5, 3, false, false},
      {"bottom 7th, home down four", At(6.5f, 0, 1, true, -4, 0), 2.5, 3, false, false},
      {"bottom 7th, home down three: grid 6", At(6.5f, 0, 1, true, -3, 94), 2.5, 3, false, true},
      {"bottom 8th, home up nine: 2.5 never", At(7.5f, 1, 1, true, 9, 0), 2.5, 3, false, false},
      {"bottom 8th, home up nine: 1.5 to 64", At(7.5f, 1, 1, true, 9, 64), 1.5, 3, false, true},
      {"bottom 8th, home up nine, two out", At(7.5f, 2, 1, true, 9, 0), 1.5, 3, false, false},
      {"7th, visitors up six, two out, -2", At(6.0f, 2, 1, false, -6, 0), 2.5, -2, false, false},
      {"7th, home up six, two out, -2", At(6.5f, 2, 1, true, 6, 1), 2.5, -2, false, true},
      {"grid 10, 1.5, only -2", At(6.5f, 2, 1, true, 6, 1), 1.5, -2, false, true},
      {"grid 10, 1.5, number 3", At(6.5f, 2, 1, true, 6, 0), 1.5, 3, false, false},
      {"grid 9, visitors, -2 at 4", At(6.0f, 1, 1, false, -5, 4), 1.5, -2, false, true},
      {"grid 8, home, -2 at 4", At(6.5f, 1, 1, true, 5, 4), 1.5, -2, false, false},
      {"innings 7-8: -1.5 never", At(6.0f, 0, 1, false, 0, 0), -1.5, 3, false, false},
  };
  for (const StealCase& c : cases)
    EXPECT_EQ(StealSecondEarly(c.x, c.composite, c.number, c.checkDone), c.steals) << c.what;
}

// Takes over where StealSecondEarly stops: the early table refuses 8.0 and this one refuses 7.5,
// so no half inning is served by both. Being one run down steals like a tie, while two down gives
// nothing.
TEST(OffenseTables, StealOfSecondFromTheNinth) {
  // Two out can move a limit either way. In a tie at 2.5 with number 2, one out stops after 64 and
  // two out still goes on 74; five runs up at 1.5, two out refuses even roll 0. The two -0.5 rows
  // differ in the side at bat: the visitors' band reaches below zero and the home team's does not.
  const StealCase cases[] = {
      {"bottom 8th: nothing", At(7.5f, 0, 1, true, 0, 0), 2.5, 3, false, false},
      {"top 9th, visitors", At(8.0f, 0, 1, false, 0, 94), 2.5, 3, false, true},
      {"bottom 13th, home", At(12.5f, 0, 1, true, 0, 94), 2.5, 3, false, true},
      {"the check ended with the runner holding", At(8.0f, 0, 1, false, 0, 0), 2.5, 3, true, false},
      {"two down", At(8.5f, 0, 1, true, -2, 0), 2.5, 3, false, false},
      {"eight up", At(8.5f, 0, 1, true, 8, 0), 2.5, 3, false, false},
      {"one down covered like a tie", At(8.5f, 0, 1, true, -1, 64), 2.5, 2, false, true},
      {"tie, 2.5, number 2, roll 64", At(8.0f, 1, 1, false, 0, 64), 2.5, 2, false, true},
      {"tie, 2.5, number 2, roll 65", At(8.0f, 1, 1, false, 0, 65), 2.5, 2, false, false},
      {"two out: up to 74", At(8.0f, 2, 1, false, 0, 74), 2.5, 2, false, true},
      {"up five, 1.5, number 3, roll 29", At(8.0f, 0, 1, false, -5, 29), 1.5, 3, false, true},
      {"up five, 1.5, number 3, roll 30", At(8.0f, 0, 1, false, -5, 30), 1.5, 3, false, false},
      {"up five, two out, 1.5", At(8.0f, 2, 1, false, -5, 0), 1.5, 3, false, false},
      {"exactly 2.0 uses c >= 2", At(8.0f, 0, 1, false, 0, 94), 2.0, 3, false, true},
      {"exactly 1.0 uses 1 to 2", At(8.0f, 0, 1, false, 0, 74), 1.0, 3, false, true},
      {"exactly -1.0 uses -1 to 0", At(8.0f, 0, 1, false, 0, 19), -1.0, 3, false, true},
      {"-1.5 never", At(8.0f, 0, 1, false, 0, 0), -1.5, 3, false, false},
      {"number -3 never", At(8.0f, 0, 1, false, 0, 0), 2.5, -3, false, false},
      {"visitors' row 8: -0.5, number -2, roll 1", At(8.0f, 0, 1, false, 0, 1), -0.5, -2, false, true},
      {"home row 8 starts at 0", At(8.5f, 0, 1, true, 0, 1), -0.5, -2, false, false},
      {"number -2, 1.0, up three, roll 4", At(8.5f, 1, 1, true, 3, 4), 1.0, -2, false, true},
      {"number -2, 1.0, up three, roll 5", At(8.5f, 1, 1, true, 3, 5), 1.0, -2, false, false},
      {"number -2, two out, roll 4", At(8.5f, 2, 1, true, 3, 4), 1.0, -2, false, true},
      {"roll 95 never", At(8.0f, 0, 1, false, 0, 95), 5.0, 3, false, false},
  };
  // The arguments match those of StealSecondEarly in type and order, so calling the wrong table
  // here would compile; the inning rows at 7.5 and 8.0 would expose it.
  for (const StealCase& c : cases)
    EXPECT_EQ(StealSecondLate(c.x, c.composite, c.number, c.checkDone), c.steals) << c.what;
}

// The first expectation puts inning, outs, score, composite, grade and roll on their last accepted
// values at once. Tightening any one of these limits by a step makes it fail.
TEST(OffenseTables, StealOfThirdAndWithFirstAndThird) {
  // The steal of third: innings 1-6, none or one out, close, both ratings 1 up, rolls 0-4.
  EXPECT_TRUE(StealThird(At(5.5f, 1, 2, true, 4, 4), 1.0, 1));
  // One roll further than the call above, everything else unchanged: the limit is 4, a steal 5
  // times in 100.
  EXPECT_FALSE(StealThird(At(5.5f, 1, 2, true, 4, 5), 1.0, 1));
  // From here on the roll is 0 and the composite and grade are 3 unless they are the input under
  // test, so each refusal can come only from the one value that is out of range.
  EXPECT_FALSE(StealThird(At(6.0f, 0, 2, false, 0, 0), 3.0, 3));  // 7th
  EXPECT_FALSE(StealThird(At(2.0f, 0, 2, false, 0, 0), 0.5, 3));  // composite 0.5
  EXPECT_FALSE(StealThird(At(2.0f, 2, 2, false, 0, 0), 3.0, 3));  // two out
  EXPECT_FALSE(StealThird(At(2.0f, 0, 2, false, 5, 0), 3.0, 3));  // five apart
  EXPECT_FALSE(StealThird(At(2.0f, 0, 2, false, 0, 0), 3.0, 0));  // grade 0

  // Here composite 2.0 is a case of its own, not the start of a band that takes in 2.5. With one
  // out and grade 0, exactly 2 goes on rolls up to 9, while 2.5 holds on roll 0 and goes only with
  // two out. Testing for "2 or more" first would swallow that difference. The grade matters too:
  // at 3.0, grade -2 stops after 4 while grade 1 still goes on 24.
  const StealCase cases[] = {
      {"2.5, grade 0, one out: never", At(3.0f, 1, 4, false, 0, 0), 2.5, 0, false, false},
      {"2.5, grade 0, two out, roll 3", At(3.0f, 2, 4, false, 0, 3), 2.5, 0, false, true},
      {"exactly 2, one out, roll 9", At(3.0f, 1, 4, false, 0, 9), 2.0, 0, false, true},
      {"exactly 2, one out, roll 10", At(3.0f, 1, 4, false, 0, 10), 2.0, 0, false, false},
      {"exactly 2, grade -2", At(3.0f, 1, 4, false, 0, 0), 2.0, -2, false, false},
      {"3.0, grade -2, roll 4", At(3.0f, 0, 4, false, 0, 4), 3.0, -2, false, true},
      {"3.0, grade -2, roll 5", At(3.0f, 0, 4, false, 0, 5), 3.0, -2, false, false},
      {"3.0, grade 1, roll 24", At(3.0f, 2, 4, false, 0, 24), 3.0, 1, false, true},
      {"grade -3 never", At(3.0f, 0, 4, false, 0, 0), 3.0, -3, false, false},
      {"home up five", At(3.0f, 0, 4, false, 5, 0), 3.0, 1, false, false},
      {"the check ended with the runner holding", At(3.0f, 0, 4, false, 0, 0), 3.0, 1, true, false},
      {"under 2", At(3.0f, 2, 4, false, 0, 0), 1.5, 1, false, false},
  };
  for (const StealCase& c : cases)
    EXPECT_EQ(StealFirstAndThird(c.x, c.composite, c.number, c.checkDone), c.steals) << c.what;
}

// Serves three hit-and-run tables. The one for first and second takes no grade, so the value in
// its rows is never passed on.
struct HitAndRunCase {
  const char* what;
  OffenseSituation x;
  // Written as a character for readability; it converts to the int16_t character code that the
  // tables expect.
  char speed;
  double composite;
  int16_t grade;
  bool called;
};

// The batter's speed letter selects the part of the table, then score window, composite band and
// grade set the limit. Two out refuses at C and 2.0 even on roll 0, while one out calls the play
// up to 79. Speed D gets no call on roll 0 with a tie and composite 2.0.
TEST(OffenseTables, HitAndRunWithARunnerOnFirst) {
  // Roll 35 is used at four and five runs because it tells the two windows apart: four apart still
  // calls the play and five does not. Seven apart on 34 then shows that the wide window's limit is
  // 34, and eight apart falls outside both. Each edge is tried with both signs, so a window that
  // is lopsided by one run shows up.
  const HitAndRunCase cases[] = {
      {"C, 2.0, two out", At(3.0f, 2, 1, false, 0, 0), 'C', 2.0, 0, false},
      {"C, 2.0, one out, roll 79", At(3.0f, 1, 1, false, 0, 79), 'C', 2.0, 0, true},
      {"C, 2.0, one out, roll 80", At(3.0f, 1, 1, false, 0, 80), 'C', 2.0, 0, false},
      {"C, 1.5, six apart, grade -2", At(3.0f, 0, 1, false, 6, 0), 'C', 1.5, -2, false},
      {"C, 1.5, six apart, grade 1, roll 9", At(3.0f, 0, 1, false, 6, 9), 'C', 1.5, 1, true},
      {"C, 0.5, -3, grade -2, roll 4", At(3.0f, 0, 1, false, -3, 4), 'C', 0.5, -2, true},
      {"C, 0.5, -3, grade -2, roll 5", At(3.0f, 0, 1, false, -3, 5), 'C', 0.5, -2, false},
      {"C, 0.5, -3, grade 0, roll 19", At(3.0f, 0, 1, false, -3, 19), 'C', 0.5, 0, true},
      {"B, 1.0, 4, grade -2, roll 19", At(3.0f, 0, 1, false, 4, 19), 'B', 1.0, -2, true},
      {"B, 1.0, 4, grade 3, roll 19", At(3.0f, 0, 1, false, 4, 19), 'B', 1.0, 3, true},
      {"B, 1.0, 4, grade 3, roll 20", At(3.0f, 0, 1, false, 4, 20), 'B', 1.0, 3, false},
      {"B, -1.0, grade 0, roll 4", At(3.0f, 0, 1, false, 0, 4), 'B', -1.0, 0, true},
      {"B, 0.5, grade -2", At(3.0f, 0, 1, false, 0, 0), 'B', 0.5, -2, false},
      // The close game's window to four runs either way, the wide game's from
      // five to seven.
      {"C, 2.0, four apart, roll 35", At(3.0f, 0, 1, false, 4, 35), 'C', 2.0, 0, true},
      {"C, 2.0, minus four, roll 35", At(3.0f, 0, 1, false, -4, 35), 'C', 2.0, 0, true},
      {"C, 2.0, five apart, roll 35", At(3.0f, 0, 1, false, 5, 35), 'C', 2.0, 0, false},
      {"C, 2.0, minus five, roll 35", At(3.0f, 0, 1, false, -5, 35), 'C', 2.0, 0, false},
      {"C, 2.0, seven apart, roll 34", At(3.0f, 0, 1, false, 7, 34), 'C', 2.0, 0, true},
      {"C, 2.0, minus seven, roll 34", At(3.0f, 0, 1, false, -7, 34), 'C', 2.0, 0, true},
      {"eight apart", At(3.0f, 0, 1, false, 8, 0), 'C', 2.0, 0, false},
      {"minus eight", At(3.0f, 0, 1, false, -8, 0), 'C', 2.0, 0, false},
      {"grade -3", At(3.0f, 0, 1, false, 0, 0), 'C', 2.0, -3, false},
      {"A, 2.0, -7", At(3.0f, 0, 1, false, -7, 0), 'A', 2.0, 0, false},
      {"A, 2.0, -4, grade -2, roll 4", At(3.0f, 0, 1, false, -4, 4), 'A', 2.0, -2, true},
      {"A, exactly 0 is 0 to 2, roll 9", At(3.0f, 0, 1, false, 0, 9), 'A', 0.0, 0, true},
      {"speed D never", At(3.0f, 0, 1, false, 0, 0), 'D', 2.0, 0, false},
  };
  for (const HitAndRunCase& c : cases)
    EXPECT_EQ(HitAndRunOnFirst(c.x, c.speed, c.composite, c.grade), c.called) << c.what;
}

// Adds the batter's grade letter to the hit-and-run row. It is separate from `speed`, though both
// use letters: "C, A" in a description means speed C and grade A.
struct GradedCase {
  const char* what;
  OffenseSituation x;
  char speed;
  // A string literal lives for the whole program, so the string_view made from it at the call
  // stays valid.
  const char* letter;
  double composite;
  int16_t grade;
  bool called;
};

// The grade letter moves the limits of the plain table: at speed C, composite 2.0 and one out,
// grade A calls the play up to 94, where HitAndRunOnFirst stops at 79. Letters outside A to D,
// here "E" and a blank, give no call instead of an error.
TEST(OffenseTables, GradedHitAndRunWithARunnerOnFirst) {
  // The wide windows are not symmetric here. At C, B and 1.5, roll 19 calls the play at +6 but not
  // at -6, where 14 still does, so the absolute difference must not be used. The A, D rows show a
  // limit of 0: roll 0 calls and roll 1 does not, which is once in 100 and not the same as no row.
  const GradedCase cases[] = {
      {"C, A, 2.0, one out, roll 94", At(3.0f, 1, 1, false, 0, 94), 'C', "A", 2.0, 0, true},
      {"C, A, 2.0, one out, roll 95", At(3.0f, 1, 1, false, 0, 95), 'C', "A", 2.0, 0, false},
      {"C, A, 2.0, two out", At(3.0f, 2, 1, false, 0, 0), 'C', "A", 2.0, 0, false},
      {"C, A, 0.5, grade -2, roll 19", At(3.0f, 0, 1, false, 3, 19), 'C', "A", 0.5, -2, true},
      {"C, A, 0.5, grade 1, roll 39", At(3.0f, 0, 1, false, 3, 39), 'C', "A", 0.5, 1, true},
      {"C, D, 0.5", At(3.0f, 0, 1, false, 0, 0), 'C', "D", 0.5, 0, false},
      {"C, A, exactly 0, roll 39", At(3.0f, 0, 1, false, 0, 39), 'C', "A", 0.0, 0, true},
      {"A, A, exactly 1, roll 29", At(3.0f, 0, 1, false, 0, 29), 'A', "A", 1.0, 0, true},
      {"B, A, exactly 1, roll 49", At(3.0f, 0, 1, false, 0, 49), 'B', "A", 1.0, 0, true},
      {"B, A, 0.5, roll 19", At(3.0f, 0, 1, false, 0, 19), 'B', "A", 0.5, 0, true},
      {"C, B, 1.5, +6, roll 19", At(3.0f, 0, 1, false, 6, 19), 'C', "B", 1.5, 0, true},
      {"C, B, 1.5, -6, roll 19", At(3.0f, 0, 1, false, -6, 19), 'C', "B", 1.5, 0, false},
      {"C, B, 1.5, -6, roll 14", At(3.0f, 0, 1, false, -6, 14), 'C', "B", 1.5, 0, true},
      {"C, B, 1.5, +6, grade -2", At(3.0f, 0, 1, false, 6, 0), 'C', "B", 1.5, -2, false},
      {"B, A, 2.5, -7, roll 34", At(3.0f, 0, 1, false, -7, 34), 'B', "A", 2.5, 0, true},
      {"A, D, 3.0, grade 0, roll 0", At(3.0f, 0, 1, false, 0, 0), 'A', "D", 3.0, 0, true},
      {"A, D, 3.0, grade 0, roll 1", At(3.0f, 0, 1, false, 0, 1), 'A', "D", 3.0, 0, false},
      {"grade letter E", At(3.0f, 0, 1, false, 0, 0), 'C', "E", 2.0, 0, false},
      {"blank grade letter", At(3.0f, 0, 1, false, 0, 0), 'C', " ", 2.0, 0, false},
  };
  for (const GradedCase& c : cases)
    EXPECT_EQ(HitAndRunOnFirstByGrade(c.x, c.speed, c.letter, c.composite, c.grade), c.called) << c.what;
}

// Two tables with different inputs: first and third weighs the runner's grade, first and second
// does not. Both refuse with two out.
TEST(OffenseTables, HitAndRunWithTwoRunners) {
  // The grade changes the limit strongly: at C and 2.0, grade 0 calls the play up to 49, while
  // grade -2 is checked on 9. A low composite is no bar at speed C, since -3.0 still calls on roll
  // 4, yet speed B at 1.5 gets nothing on roll 0.
  const HitAndRunCase firstAndThird[] = {
      {"A never", At(3.0f, 0, 4, false, 0, 0), 'A', 3.0, 0, false},
      {"two out never", At(3.0f, 2, 4, false, 0, 0), 'C', 3.0, 0, false},
      {"C, 2.0, grade -2, roll 9", At(3.0f, 0, 4, false, 0, 9), 'C', 2.0, -2, true},
      {"C, 2.0, grade 0, roll 49", At(3.0f, 0, 4, false, 0, 49), 'C', 2.0, 0, true},
      {"C, 2.0, grade 0, roll 50", At(3.0f, 0, 4, false, 0, 50), 'C', 2.0, 0, false},
      {"C, 2.5, -6, grade 0, roll 4", At(3.0f, 0, 4, false, -6, 4), 'C', 2.5, 0, true},
      {"C, 2.5, +6, grade -2", At(3.0f, 0, 4, false, 6, 0), 'C', 2.5, -2, false},
      {"C, 1.0, -4, grade 1, roll 9", At(3.0f, 0, 4, false, -4, 9), 'C', 1.0, 1, true},
      {"C, 1.0, -4, grade -2", At(3.0f, 0, 4, false, -4, 0), 'C', 1.0, -2, false},
      {"C, -3.0, grade 0, roll 4", At(3.0f, 0, 4, false, 2, 4), 'C', -3.0, 0, true},
      {"B, 1.5 never", At(3.0f, 0, 4, false, 0, 0), 'B', 1.5, 0, false},
      {"B, 2.0, 4, grade 0, roll 4", At(3.0f, 0, 4, false, 4, 4), 'B', 2.0, 0, true},
      {"B, 2.0, 5", At(3.0f, 0, 4, false, 5, 0), 'B', 2.0, 0, false},
      {"grade -3", At(3.0f, 0, 4, false, 0, 0), 'C', 2.0, -3, false},
  };
  for (const HitAndRunCase& c : firstAndThird)
    EXPECT_EQ(HitAndRunFirstAndThird(c.x, c.speed, c.composite, c.grade), c.called) << c.what;

  // First and second: close games only, and the runner's grade plays no part.
  const HitAndRunCase firstAndSecond[] = {
      {"two out", At(3.0f, 2, 5, false, 0, 0), 'C', 1.0, 0, false},
      {"five apart", At(3.0f, 0, 5, false, 5, 0), 'C', 1.0, 0, false},
      {"C, 1.0, roll 34", At(3.0f, 0, 5, false, 0, 34), 'C', 1.0, 0, true},
      {"C, 3.5, roll 35", At(3.0f, 0, 5, false, 0, 35), 'C', 3.5, 0, false},
      {"C, 0.5, roll 24", At(3.0f, 0, 5, false, 0, 24), 'C', 0.5, 0, true},
      {"C, -0.5 never", At(3.0f, 0, 5, false, 0, 0), 'C', -0.5, 0, false},
      {"B, exactly 1.0 never", At(3.0f, 0, 5, false, 0, 0), 'B', 1.0, 0, false},
      {"B, 1.5, roll 9", At(3.0f, 0, 5, false, 0, 9), 'B', 1.5, 0, true},
      {"B, 0.0, roll 4", At(3.0f, 0, 5, false, 0, 4), 'B', 0.0, 0, true},
      {"A, 0.5, roll 4", At(3.0f, 0, 5, false, 0, 4), 'A', 0.5, 0, true},
      {"A, 1.0 never", At(3.0f, 0, 5, false, 0, 0), 'A', 1.0, 0, false},
      {"D never", At(3.0f, 0, 5, false, 0, 0), 'D', 0.5, 0, false},
  };
  // The bands in these rows have gaps that a simple threshold would close. Speed B calls the play
  // at 0.0 and at 1.5 but not at exactly 1.0, and speed A calls at 0.5 but not at 1.0.
  for (const HitAndRunCase& c : firstAndSecond)
    EXPECT_EQ(HitAndRunFirstAndSecond(c.x, c.speed, c.composite), c.called) << c.what;
}

}  // namespace
}  // namespace tvr
