// Routine grounders as the announcer tells them: the lines by roll, the code,
// the fielder named last and whether the out line follows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/announcer/ground_out_narration.h"
#include "game/announcer/grounder_narration_test_support.h"

namespace tvr {
namespace {

using testing_support::LineList;

// The inherited fixture supplies the game under test as told, the dice, and a screen that keeps a
// log. A test places the play with Situation, adjusts single fields of told.state, makes the call,
// and then compares what was said, the code written and the fielder left in FielderPosition[0].
class RoutineGrounderNarration : public testing_support::GrounderNarrationFixture {};

// One call and what it must produce. The tables use designated initializers, which have to follow
// the order of declaration here, so moving a field breaks them. Fields left out take their
// defaults: a row without outs, bases or die means none out, the bases empty and a die of 5.
struct Case {
  const char* what;
  void (*call)(Game&);
  int16_t outs = 0;
  // A code for the occupied bases, not a bit mask. In the tables 0 is empty, 1 a runner on first,
  // 2 on second, 3 on third, 5 first and second, 6 second and third, and 7 full. The row with 3
  // says that nobody is on second, which a mask of 1 + 2 would contradict.
  int bases = 0;
  int16_t fielder;  // as the play routine stores him
  // The batter's side. With 'B', neither left nor right, the grounder to third expects no opener
  // line, yet the row still lists an opening roll before the 83 that goes with the bad throw.
  int16_t side = 'R';
  // With two outs and a force on, the die decides between the force and first base. The tables
  // stand on both sides of each limit: 1 against 2 for the second baseman, 4 against 5 for the
  // third baseman, 6 against 7 for the shortstop. Changing the default of 5 would move the third
  // baseman's row that relies on it.
  int16_t die = 5;
  // The phrase rolls in the order in which they are drawn. A plain out lists one for the opener
  // and one for the way the fielder handles the ball; a double play lists a third for the end of
  // the play, as in {0, 70, 95}.
  std::vector<int> rolls;
  LineList lines;
  // The score-sheet code in position numbers: GO 4-3 is a ground out from second baseman to first
  // baseman, FC a fielder's choice, FO a force out, and U an unassisted play. A double play
  // through three hands has no dashes, as in DP 643, while one with a single throw has, as in DP
  // 6-3.
  const char* code;
  // True when a separate out line must follow the lines listed. The same words can go either way:
  // rolls {30, 45} end in HE THROWS HIM OUT in two rows, and the out line is expected with two
  // outs but not with one.
  bool outLine;
  // The position number the call leaves in FielderPosition[0]. It moves when a line names another
  // man: LENDENON coming off the bag leaves 3 on a ball hit to third, and EAVER covering leaves 1.
  // A throw to a man who is not named changes nothing, so the off-balance toss to second keeps 6.
  int16_t fielderAfter;
};

TEST_F(RoutineGrounderNarration, BasesEmptyOrTwoOuts) {
  // Words and code have to agree within a row, because the same roll settles both. For the
  // shortstop with die 6, roll 64 has him take second himself and expects FC 6U, while roll 73 has
  // him toss the ball there and expects FC 6-4.
  const Case cases[] = {
      {.what = "second, die 1: the force",
       .call = NarrateRoutineGrounderToSecond,
       .outs = 2,
       .bases = 1,
       .fielder = 4,
       .die = 1,
       .rolls = {0, 0},
       .lines = {"BOUNCED TO THE HOLE", "HE TAKES IT AND FLIPS IT TO ARRELSON FOR THE FORCE AT SECOND"},
       .code = "FC 4-6",
       .outLine = true,
       .fielderAfter = 6},
      {.what = "second, die 2: the out at first",
       .call = NarrateRoutineGrounderToSecond,
       .outs = 2,
       .bases = 1,
       .fielder = 4,
       .die = 2,
       .rolls = {7, 0},
       .lines = {"GROUNDED TO EIS", "HE TAKES IT, THROWS TO FIRST"},
       .code = "GO 4-3",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "second, a band that tells the out, one out",
       .call = NarrateRoutineGrounderToSecond,
       .outs = 1,
       .fielder = 4,
       .rolls = {30, 45},
       .lines = {"HIT ON THE GROUND TO EIS", "HE THROWS HIM OUT"},
       .code = "GO 4-3",
       .outLine = false,
       .fielderAfter = 4},
      {.what = "the same band with two outs",
       .call = NarrateRoutineGrounderToSecond,
       .outs = 2,
       .fielder = 4,
       .rolls = {30, 45},
       .lines = {"HIT ON THE GROUND TO EIS", "HE THROWS HIM OUT"},
       .code = "GO 4-3",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "third, die 4, he steps on third",
       .call = NarrateRoutineGrounderToThird,
       .outs = 2,
       .bases = 5,
       .fielder = 5,
       .die = 4,
       .rolls = {5, 20},
       .lines = {"GROUNDED TO CHARLES", "HE GRABS IT ON ONE KNEE - AND HE GOES TO THIRD HIMSELF FOR THE FORCE"},
       .code = "FC 5U",
       .outLine = true,
       .fielderAfter = 5},
      {.what = "third, die 5: the out at first, every out",
       .call = NarrateRoutineGrounderToThird,
       .outs = 2,
       .bases = 5,
       .fielder = 5,
       .rolls = {50, 9},
       .lines = {"TWO HOPPER TO CHARLES", "HE HAS IT AND THROWS HIM OUT"},
       .code = "GO 5-3",
       .outLine = true,
       .fielderAfter = 5},
      {.what = "third, no side: no opener line, the bad throw",
       .call = NarrateRoutineGrounderToThird,
       .fielder = 5,
       .side = 'B',
       .rolls = {3, 83},
       .lines = {"HE BACKHANDS IT, BAD THROW!", "LENDENON COMES OFF THE BAG AND TAGS KESSINGER!"},
       .code = "GO 5-3",
       .outLine = true,
       .fielderAfter = 3},
      {.what = "third, poked",
       .call = NarrateRoutineGrounderToThird,
       .fielder = 5,
       .side = 'L',
       .rolls = {0, 0},
       .lines = {"KESSINGER POKES A BOUNCING BALL TO CHARLES", "HE TAKES IT - THROWS ACROSS THE DIAMOND"},
       .code = "GO 5-3",
       .outLine = true,
       .fielderAfter = 5},
      {.what = "short, die 6, he takes second himself",
       .call = NarrateRoutineGrounderToShort,
       .outs = 2,
       .bases = 7,
       .fielder = 6,
       .die = 6,
       .rolls = {5, 64},
       .lines = {"HIT TO DEEP SHORT", "HE'S UP WITH IT AND HE'LL GO TO SECOND HIMSELF TO GET THE FORCE OUT THERE"},
       .code = "FC 6U",
       .outLine = true,
       .fielderAfter = 6},
      {.what = "short, die 6, the off-balance toss",
       .call = NarrateRoutineGrounderToShort,
       .outs = 2,
       .bases = 4,
       .fielder = 6,
       .die = 6,
       .rolls = {5, 73},
       .lines = {"HIT TO DEEP SHORT", "HE BACKHANDS IT - MAKES AN OFF-BALANCE TOSS TO SECOND - OUT AT SECOND!"},
       .code = "FC 6-4",
       .outLine = true,
       .fielderAfter = 6},
      {.what = "short, die 7: the out at first",
       .call = NarrateRoutineGrounderToShort,
       .outs = 2,
       .bases = 1,
       .fielder = 6,
       .die = 7,
       .rolls = {0, 81},
       .lines = {"BOUNCED TO THE HOLE", "IT GOES OFF HIS GLOVE", "HE PICKS IT  UP, HE GETS KESSINGER!"},
       .code = "GO 6-3",
       .outLine = true,
       .fielderAfter = 6},
      {.what = "short, the same band with no outs",
       .call = NarrateRoutineGrounderToShort,
       .fielder = 6,
       .die = 7,
       .rolls = {0, 81},
       .lines = {"BOUNCED TO THE HOLE", "IT GOES OFF HIS GLOVE", "HE PICKS IT  UP, HE GETS KESSINGER!"},
       .code = "GO 6-3",
       .outLine = false,
       .fielderAfter = 6},
      {.what = "first, die 3: the pitcher covers and the line tells the out",
       .call = NarrateRoutineGrounderToFirst,
       .fielder = 3,
       .die = 3,
       .rolls = {21, 10},
       .lines = {"GROUNDED TO DEEP FIRST AT LENDENON", "A BIG HOP", "HE UNDERHANDS TO EAVER FOR THE OUT"},
       .code = "GO 3-1",
       .outLine = false,
       .fielderAfter = 1},
      {.what = "first, die 3, the flip to the pitcher",
       .call = NarrateRoutineGrounderToFirst,
       .fielder = 3,
       .die = 3,
       .rolls = {21, 50},
       .lines = {"GROUNDED TO DEEP FIRST AT LENDENON", "HE TAKES IT", "AND FLIPS TO EAVER COVERING"},
       .code = "GO 3-1",
       .outLine = true,
       .fielderAfter = 1},
      {.what = "first, die 4: he steps on first",
       .call = NarrateRoutineGrounderToFirst,
       .outs = 2,
       .bases = 1,
       .fielder = 3,
       .die = 4,
       .rolls = {0, 40},
       .lines = {"KESSINGER POKES A BOUNCING BALL TO LENDENON", "DOWN ON ONE KNEE HE GRABS IT", "AND STEPS ON FIRST"},
       .code = "GO 3U",
       .outLine = true,
       .fielderAfter = 3},
      {.what = "the pitcher",
       .call = NarrateRoutineGrounderToPitcher,
       .outs = 2,
       .bases = 6,
       .fielder = 1,
       .rolls = {95, 20},
       .lines = {"BROKEN BAT GROUND BALL TO EAVER", "HE'LL UNDERHAND IT TO FIRST"},
       .code = "GO 1-3",
       .outLine = true,
       .fielderAfter = 1},
  };
  for (const Case& c : cases) {
    // Adds the row's description to every failure in this pass; without it, a failed expectation
    // in the shared loop would not tell which row it belongs to.
    SCOPED_TRACE(c.what);
    Situation(c.outs, c.bases, c.fielder);
    // Side and die are not arguments of Situation, so they are written for every row. Otherwise
    // the die of 1 in the first row could carry over into a later one.
    told.state.BatterSideCode = c.side;
    told.state.DecisionDieValue = c.die;
    Check(c);
    // Check is the only step here that can make the call, so the fielder has to be read after it.
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderAfter);
  }
}

// These calls go straight to the out at first and add a remark about the runners, so the table
// varies the runners, the placing of the infield and the hit and run.
TEST_F(RoutineGrounderNarration, OutsAtFirstWithTheRunnerRemark) {
  struct RunnersCase {
    Case told;
    int16_t infieldIn = 0;
    // The effect depends on who fields the ball. With a runner on third, the third baseman looks
    // him back, while the second baseman throws to first and lets him score.
    bool cornersIn = false;
    // A hit and run changes the runner remark. The last row has the infield in as well, and still
    // expects ENKINS GOES TO SECOND instead of a look back at a runner.
    int16_t hitAndRun = 0;
    int firstBaseRoll = 0;  // the first baseman's code roll, from the dice
  };
  // The first two rows share die 8 and rolls {0, 30} and differ only in the bases, 6 against 3.
  // Both let the run score, but OUNG GOES TO THIRD follows only when there is a runner on second.
  // The order within a row is fixed: the opener, the remark on the runners, the throw, and last
  // the runner who moves up behind it.
  const RunnersCase cases[] = {
      {.told = {.what = "the run scores, the runner from second goes to third",
                .call = NarrateRoutineGrounderToShortOutAtFirst,
                .bases = 6,
                .fielder = 6,
                .die = 8,
                .rolls = {0, 30},
                .lines = {"GROUNDED TO ARRELSON", "THIS WILL PLATE UNDLEY", "ARRELSON THROWS OUT KESSINGER",
                          "OUNG GOES TO THIRD"},
                .code = "GO 6-3",
                .outLine = true,
                .fielderAfter = 6}},
      {.told = {.what = "nobody on second: the side and the die send nobody to third",
                .call = NarrateRoutineGrounderToShortOutAtFirst,
                .bases = 3,
                .fielder = 6,
                .die = 8,
                .rolls = {0, 30},
                .lines = {"GROUNDED TO ARRELSON", "THIS WILL PLATE UNDLEY", "ARRELSON THROWS OUT KESSINGER"},
                .code = "GO 6-3",
                .outLine = true,
                .fielderAfter = 6}},
      {.told = {.what = "the infield in: he looks him back, and no runner goes to third",
                .call = NarrateRoutineGrounderToShortOutAtFirst,
                .outs = 1,
                .bases = 3,
                .fielder = 6,
                .die = 8,
                .rolls = {0, 90},
                .lines = {"GROUNDED TO ARRELSON", "HE LOOKS UNDLEY BACK", "ARRELSON GOES TO FIRST FOR THE OUT THERE"},
                .code = "GO 6-3",
                .outLine = true,
                .fielderAfter = 6},
       .infieldIn = 1},
      {.told = {.what = "the infield in holds both",
                .call = NarrateRoutineGrounderToSecondOutAtFirst,
                .bases = 6,
                .fielder = 4,
                .side = 'L',
                .rolls = {25, 25},
                .lines = {"HIT ON THE GROUND TO EIS", "HE LOOKS THE RUNNER ON THIRD BACK", "EIS THROWS KESSINGER OUT"},
                .code = "GO 4-3",
                .outLine = true,
                .fielderAfter = 4},
       .infieldIn = 1},
      {.told = {.what = "corners in: the third baseman holds him",
                .call = NarrateRoutineGrounderToThirdOutAtFirst,
                .outs = 1,
                .bases = 3,
                .fielder = 5,
                .rolls = {45, 70},
                .lines = {"BOUNCED TO CHARLES", "HE LOOKS UNDLEY BACK", "CHARLES GETS THE OUT AT FIRST"},
                .code = "GO 5-3",
                .outLine = true,
                .fielderAfter = 5},
       .cornersIn = true},
      {.told = {.what = "corners in: the second baseman lets him score",
                .call = NarrateRoutineGrounderToSecondOutAtFirst,
                .bases = 3,
                .fielder = 4,
                .rolls = {65, 50},
                .lines = {"TWO HOPPER TO EIS", "THIS WILL PLATE UNDLEY", "EIS FIRES TO FIRST"},
                .code = "GO 4-3",
                .outLine = true,
                .fielderAfter = 4},
       .cornersIn = true},
      {.told = {.what = "hit and run with a runner on second alone: the chart, no line",
                .call = NarrateRoutineGrounderToThirdOutAtFirst,
                .bases = 2,
                .fielder = 5,
                .rolls = {75, 0},
                .lines = {"ROUTINE GROUNDER TO CHARLES", "CHARLES THROWS TO FIRST"},
                .code = "GO 5-3",
                .outLine = true,
                .fielderAfter = 5},
       .hitAndRun = 1},
      {.told = {.what = "hit and run, first and second; the flip to the pitcher",
                .call = NarrateRoutineGrounderToFirstOutAtFirst,
                .bases = 5,
                .fielder = 3,
                .rolls = {0},
                .lines = {"GROUNDED TO LENDENON", "RUNNERS GO TO SECOND AND THIRD", "THE FLIP TO EAVER COVERING"},
                .code = "GO 3-1",
                .outLine = true,
                .fielderAfter = 1},
       .hitAndRun = 1,
       .firstBaseRoll = 40},
      {.told = {.what = "the first baseman steps on first",
                .call = NarrateRoutineGrounderToFirstOutAtFirst,
                .outs = 1,
                .bases = 4,
                .fielder = 3,
                .rolls = {99},
                .lines = {"BROKEN BAT GROUND BALL TO LENDENON", "ENKINS GOES TO SECOND", "LENDENON STEPS ON FIRST"},
                .code = "GO 3U",
                .outLine = true,
                .fielderAfter = 3},
       .infieldIn = 1,
       .hitAndRun = 1,
       .firstBaseRoll = 63},
  };
  for (const RunnersCase& c : cases) {
    SCOPED_TRACE(c.told.what);
    Situation(c.told.outs, c.told.bases, c.told.fielder);
    told.state.BatterSideCode = c.told.side;
    told.state.DecisionDieValue = c.told.die;
    // All three settings are written in every pass, zeros included, so that an infield drawn in
    // for one row does not hold the runner in the next.
    told.state.InfieldIn = c.infieldIn;
    told.state.CornersIn = c.cornersIn;
    told.state.HitAndRunOn = c.hitAndRun;
    // This roll comes from the dice and not from the row's phrase rolls, because it settles the
    // code and not the wording. Only the first baseman's call uses it; pushed for another fielder
    // it would be left over for a later row.
    if (c.told.call == NarrateRoutineGrounderToFirstOutAtFirst) dice.Push(c.firstBaseRoll);
    Check(c.told);
    EXPECT_EQ(told.state.FielderPosition[0], c.told.fielderAfter);
    // Comparing two truth values tests both directions: the chart must appear in the log with a
    // hit and run on, and must not appear without one.
    EXPECT_EQ(screen.Saw("chart 24"), c.hitAndRun == 1);
  }
}

TEST_F(RoutineGrounderNarration, DoublePlaysAndForces) {
  struct ForceCase {
    Case told;
    // Goes into PivotManOutFlag as -1 or 0. With it set, the shortstop steps on second himself,
    // the code is DP 6-3 and he stays the fielder. Without it, the next row sends the ball through
    // the second baseman for DP 643 and leaves 4 as the fielder.
    bool pivotUnassisted = false;
    int teamDoublePlays;
  };
  // For each of the four infielders a double-play row is matched by one where only the force
  // succeeds: DP 643 against FC 6-4, DP 463 against FC 4-6, DP 543 against FC 5-4, and DP 343
  // against FC 3-4. The force rows also expect the team's double-play count to stay as it was.
  const ForceCase cases[] = {
      {.told = {.what = "short to second himself: the closing follows",
                .call = NarrateRoutineGrounderToShortDoublePlay,
                .bases = 1,
                .fielder = 6,
                .rolls = {0, 70, 95},
                .lines = {"BOUNCED TO ARRELSON", "HE GOES TO SECOND HIMSELF", "FIRES TO FIRST",
                          "THAT'S TWO FOR THE PRICE OF ONE!"},
                .code = "DP 6-3",
                .outLine = false,
                .fielderAfter = 6},
       .pivotUnassisted = true,
       .teamDoublePlays = 1},
      {.told = {.what = "short shovels to second",
                .call = NarrateRoutineGrounderToShortDoublePlay,
                .bases = 5,
                .fielder = 6,
                .rolls = {80, 10, 90},
                .lines = {"GROUNDED UP THE MIDDLE TO ARRELSON", "HE SHOVELS IT TO EIS FOR ONE", "THE RELAY TO FIRST",
                          "THAT'S A TWIN KILLING!"},
                .code = "DP 643",
                .outLine = false,
                .fielderAfter = 4},
       .teamDoublePlays = 1},
      {.told = {.what = "second around the horn, one out: the out line",
                .call = NarrateRoutineGrounderToSecondDoublePlay,
                .outs = 1,
                .bases = 1,
                .fielder = 4,
                .rolls = {20, 70, 75},
                .lines = {"GROUND BALL TO EIS", "HE GLOVES IT", "THROWS TO SECOND, OUT", "TO FIRST", "OUT AT FIRST!"},
                .code = "DP 463",
                .outLine = true,
                .fielderAfter = 4},
       .teamDoublePlays = 1},
      {.told = {.what = "third to second to first",
                .call = NarrateRoutineGrounderToThirdDoublePlay,
                .bases = 4,
                .fielder = 5,
                .rolls = {50, 40, 75},
                .lines = {"TWO HOPPER TO CHARLES", "HE GOES TO SECOND", "ON TO FIRST", "A FIVE FOUR THREE DOUBLE PLAY"},
                .code = "DP 543",
                .outLine = false,
                .fielderAfter = 5},
       .teamDoublePlays = 1},
      {.told = {.what = "first to second and back",
                .call = NarrateRoutineGrounderToFirstDoublePlay,
                .bases = 1,
                .fielder = 3,
                .rolls = {75, 60, 60},
                .lines = {"ROUTINE GROUNDER TO LENDENON", "THIS SHOULD BE TWO", "A DOUBLE PLAY THE HARD WAY!"},
                .code = "DP 343",
                .outLine = false,
                .fielderAfter = 3},
       .teamDoublePlays = 1},
      {.told = {.what = "short gets one: the runner taken out",
                .call = NarrateRoutineGrounderToShortForceOnly,
                .bases = 1,
                .fielder = 6,
                .rolls = {0, 97},
                .lines = {"BOUNCED TO ARRELSON", "HE GOES TO EIS, THEY GET ONE", "EIS IS TAKEN OUT!",
                          "THAT WAS GOOD HARD BASEBALL BY ENKINS"},
                .code = "FC 6-4",
                .outLine = false,
                .fielderAfter = 4},
       .teamDoublePlays = 0},
      {.told = {.what = "second gets one",
                .call = NarrateRoutineGrounderToSecondForceOnly,
                .outs = 1,
                .bases = 5,
                .fielder = 4,
                .rolls = {50, 30},
                .lines = {"TWO HOPPER TO EIS", "THE THROW TO SECOND", "NOW TO FIRST", "SAFE AT FIRST!"},
                .code = "FC 4-6",
                .outLine = false,
                .fielderAfter = 6},
       .teamDoublePlays = 0},
      {.told = {.what = "third gets one",
                .call = NarrateRoutineGrounderToThirdForceOnly,
                .bases = 1,
                .fielder = 5,
                .rolls = {25, 95},
                .lines = {"GROUND BALL TO CHARLES", "THE THROW TO SECOND - HE IS OUT", "NO RELAY",
                          "CHARLES'S THROW WAS A LITTLE OFF-LINE MAKING IT TOO TOUGH OF A PIVOT TO TURN TWO"},
                .code = "FC 5-4",
                .outLine = false,
                .fielderAfter = 5},
       .teamDoublePlays = 0},
      {.told = {.what = "first gets one",
                .call = NarrateRoutineGrounderToFirstForceOnly,
                .bases = 1,
                .fielder = 3,
                .rolls = {99, 35},
                .lines = {"ROUTINE GROUNDER TO LENDENON", "HE WILL TRY FOR TWO", "GOOD THROW TO SECOND BUT NO RELAY",
                          "THEY HAD TO SETTLE FOR ONE - JUST NOT ENOUGH TIME TO TURN THE TOUGH DOUBLE PLAY!"},
                .code = "FC 3-4",
                .outLine = false,
                .fielderAfter = 3},
       .teamDoublePlays = 0},
      {.told = {.what = "the force at the plate",
                .call = NarrateRoutineGrounderToThirdForceAtHome,
                .outs = 1,
                .bases = 7,
                .fielder = 5,
                .rolls = {95},
                .lines = {"BROKEN BAT GROUND BALL TO CHARLES", "HE'LL GO TO THE PLATE", "OUT AT THE PLATE"},
                .code = "FC 5-2",
                .outLine = false,
                .fielderAfter = 5},
       .teamDoublePlays = 0},
      {.told = {.what = "the pitcher's force at second",
                .call = NarrateRoutineGrounderToPitcherForceAtSecond,
                .bases = 1,
                .fielder = 1,
                .rolls = {0, 80},
                .lines = {"GROUNDED TO EAVER", "HE'S UP WITH IT AND THROWS HIM OUT AT SECOND"},
                .code = "FO 1-4",
                .outLine = false,
                .fielderAfter = 1},
       .teamDoublePlays = 0},
      {.told = {.what = "the pitcher's force at home",
                .call = NarrateRoutineGrounderToPitcherForceAtHome,
                .outs = 1,
                .bases = 7,
                .fielder = 1,
                .rolls = {25, 50},
                .lines = {"HIT ON THE GROUND TO EAVER", "HE FIRES TO THE PLATE FOR THE FORCE"},
                .code = "FO 1-2",
                .outLine = false,
                .fielderAfter = 1},
       .teamDoublePlays = 0},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.told.what);
    Situation(c.told.outs, c.told.bases, c.told.fielder);
    told.play.PivotManOutFlag = c.pivotUnassisted ? -1 : 0;
    // The count is taken before the call and compared as a difference, so the check holds whatever
    // total earlier rows have left.
    const int before = TeamDoublePlays();
    Check(c.told);
    EXPECT_EQ(told.state.FielderPosition[0], c.told.fielderAfter);
    EXPECT_EQ(TeamDoublePlays(), before + c.teamDoublePlays);
    // Despite its name, the flag is not set for every double play. It is expected to be -1 just
    // where the out line follows, and in this table that is the double play begun with one out,
    // which makes the third out. The four begun with none out leave it at 0.
    EXPECT_EQ(told.play.DoublePlayTurned, c.told.outLine ? -1 : 0);
  }
  // The runner taken out leaves the name length at his.
  Situation(0, 1, 6);
  // Roll 97 is the one that has the runner take the pivot man out, so the last name told is the
  // runner's. His stored name has 8 characters, although the line shows him as ENKINS.
  Tell(NarrateRoutineGrounderToShortForceOnly, {0, 97});
  EXPECT_EQ(told.state.CurrentBatterNameLength, 8) << "FJENKINS";
}

// Silence on the screen must not change the result of the play: the score-sheet code, and where a
// roll decides it the fielder, are settled here without any line being told.
TEST_F(RoutineGrounderNarration, QuickPlayWritesOnlyTheCode) {
  struct QuickCase {
    const char* what;
    void (*call)(Game&);
    int16_t outs;
    int bases;
    int16_t fielder;
    int16_t die;
    const char* code;
  };
  // The force goes where the runners allow it: die 4 at third expects FC 5-4 with a runner on
  // first alone, whereas first and second occupied gave FC 5U on screen. The rows for the
  // shortstop's double play show that the stored fielder decides the code and not the function
  // called: 4 gives DP 463, and 5 gives an empty code.
  const QuickCase cases[] = {
      {"the two-out force at second is taken in quick play too", NarrateRoutineGrounderToSecond, 2, 1, 4, 1, "FC 4-6"},
      {"and at third", NarrateRoutineGrounderToThird, 2, 1, 5, 4, "FC 5-4"},
      {"first, die 3: the pitcher covers", NarrateRoutineGrounderToFirst, 0, 0, 3, 3, "GO 3-1"},
      {"first, die 4: he takes it", NarrateRoutineGrounderToFirst, 2, 5, 3, 4, "GO 3U"},
      {"the code follows the play routine's fielder", NarrateRoutineGrounderToShortDoublePlay, 0, 1, 4, 5, "DP 463"},
      {"a fielder of neither side of second: no code", NarrateRoutineGrounderToShortDoublePlay, 0, 1, 5, 5, ""},
      {"a force alone", NarrateRoutineGrounderToShortForceOnly, 0, 1, 6, 5, "FC 6-4"},
      {"the pitcher's force", NarrateRoutineGrounderToPitcherForceAtHome, 0, 7, 1, 5, "FO 1-2"},
  };
  // Turns quick play on once for the whole test. The two roll loops further down depend on it too.
  told.state.AnnouncerSpeed = 1;
  for (const QuickCase& c : cases) {
    SCOPED_TRACE(c.what);
    Situation(c.outs, c.bases, c.fielder);
    told.state.DecisionDieValue = c.die;
    c.call(told);
    // Each pass expects a single code, so the codes of earlier passes must be gone by the time the
    // call is made.
    EXPECT_EQ(Codes(), c.code);
    // The log is never expected to hold anything, so a line told in an earlier pass would show up
    // here as well.
    EXPECT_TRUE(screen.log.empty());
  }
  // The double play's roll decides in quick play too whether the man
  // covering second becomes the fielder.
  for (const auto& [roll, after] : {std::pair{59, 6}, std::pair{60, 4}}) {
    // The call can replace the fielder, as roll 59 does, so each pass has to put 4 back before the
    // next roll is tried.
    Situation(0, 1, 4);
    // One roll is enough here, where the same play told on screen lists three: with nothing to
    // say, there are no opening or closing words to pick.
    Roll({roll});
    NarrateRoutineGrounderToSecondDoublePlay(told);
    EXPECT_EQ(Codes(), "DP 463") << roll;
    // The limit lies between 59 and 60: up to 59 the shortstop covering second becomes the
    // fielder, and from 60 the second baseman stays. The row told on screen with roll 70 agrees,
    // as it also ends with 4.
    EXPECT_EQ(told.state.FielderPosition[0], after) << roll;
  }
  // The first baseman's out at first is coded by the dice's roll.
  for (const auto& [roll, code] :
       {std::pair{32, "GO 3U"}, std::pair{33, "GO 3-1"}, std::pair{62, "GO 3-1"}, std::pair{63, "GO 3U"}}) {
    Situation(0, 2, 3);
    dice.Push(roll);
    NarrateRoutineGrounderToFirstOutAtFirst(told);
    // The four rolls stand on both sides of both limits: 33 to 62 inclusive gives the pitcher
    // covering, and a roll below or above that band gives the unassisted out. The rows told on
    // screen use 40 and 63 for the same two results.
    EXPECT_EQ(Codes(), code) << roll;
    EXPECT_EQ(told.state.FielderPosition[0], 3) << "the pitcher is named only on screen";
  }
}

}  // namespace
}  // namespace tvr
