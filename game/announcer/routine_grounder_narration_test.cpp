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

class RoutineGrounderNarration : public testing_support::GrounderNarrationFixture {};

struct Case {
  const char* what;
  void (*call)(Game&);
  int16_t outs;
  int bases;
  int16_t fielder;  // as the play routine stores him
  int16_t side;
  int16_t die;
  std::vector<int> rolls;
  LineList lines;
  const char* code;
  bool outLine;
  int16_t fielderAfter;
};

TEST_F(RoutineGrounderNarration, BasesEmptyOrTwoOuts) {
  const Case cases[] = {
      {"second, die 1: the force",
       NarrateRoutineGrounderToSecond,
       2,
       1,
       4,
       'R',
       1,
       {0, 0},
       {"BOUNCED TO THE HOLE", "HE TAKES IT AND FLIPS IT TO ARRELSON FOR THE FORCE AT SECOND"},
       "FC 4-6",
       true,
       6},
      {"second, die 2: the out at first",
       NarrateRoutineGrounderToSecond,
       2,
       1,
       4,
       'R',
       2,
       {7, 0},
       {"GROUNDED TO EIS", "HE TAKES IT, THROWS TO FIRST"},
       "GO 4-3",
       true,
       4},
      {"second, a band that tells the out, one out",
       NarrateRoutineGrounderToSecond,
       1,
       0,
       4,
       'R',
       5,
       {30, 45},
       {"HIT ON THE GROUND TO EIS", "HE THROWS HIM OUT"},
       "GO 4-3",
       false,
       4},
      {"the same band with two outs",
       NarrateRoutineGrounderToSecond,
       2,
       0,
       4,
       'R',
       5,
       {30, 45},
       {"HIT ON THE GROUND TO EIS", "HE THROWS HIM OUT"},
       "GO 4-3",
       true,
       4},
      {"third, die 4, he steps on third",
       NarrateRoutineGrounderToThird,
       2,
       5,
       5,
       'R',
       4,
       {5, 20},
       {"GROUNDED TO CHARLES", "HE GRABS IT ON ONE KNEE - AND HE GOES TO THIRD HIMSELF FOR THE FORCE"},
       "FC 5U",
       true,
       5},
      {"third, die 5: the out at first, every out",
       NarrateRoutineGrounderToThird,
       2,
       5,
       5,
       'R',
       5,
       {50, 9},
       {"TWO HOPPER TO CHARLES", "HE HAS IT AND THROWS HIM OUT"},
       "GO 5-3",
       true,
       5},
      {"third, no side: no opener line, the bad throw",
       NarrateRoutineGrounderToThird,
       0,
       0,
       5,
       'B',
       5,
       {3, 83},
       {"HE BACKHANDS IT, BAD THROW!", "LENDENON COMES OFF THE BAG AND TAGS KESSINGER!"},
       "GO 5-3",
       true,
       3},
      {"third, poked",
       NarrateRoutineGrounderToThird,
       0,
       0,
       5,
       'L',
       5,
       {0, 0},
       {"KESSINGER POKES A BOUNCING BALL TO CHARLES", "HE TAKES IT - THROWS ACROSS THE DIAMOND"},
       "GO 5-3",
       true,
       5},
      {"short, die 6, he takes second himself",
       NarrateRoutineGrounderToShort,
       2,
       7,
       6,
       'R',
       6,
       {5, 64},
       {"HIT TO DEEP SHORT", "HE'S UP WITH IT AND HE'LL GO TO SECOND HIMSELF TO GET THE FORCE OUT THERE"},
       "FC 6U",
       true,
       6},
      {"short, die 6, the off-balance toss",
       NarrateRoutineGrounderToShort,
       2,
       4,
       6,
       'R',
       6,
       {5, 73},
       {"HIT TO DEEP SHORT", "HE BACKHANDS IT - MAKES AN OFF-BALANCE TOSS TO SECOND - OUT AT SECOND!"},
       "FC 6-4",
       true,
       6},
      {"short, die 7: the out at first",
       NarrateRoutineGrounderToShort,
       2,
       1,
       6,
       'R',
       7,
       {0, 81},
       {"BOUNCED TO THE HOLE", "IT GOES OFF HIS GLOVE", "HE PICKS IT  UP, HE GETS KESSINGER!"},
       "GO 6-3",
       true,
       6},
      {"short, the same band with no outs",
       NarrateRoutineGrounderToShort,
       0,
       0,
       6,
       'R',
       7,
       {0, 81},
       {"BOUNCED TO THE HOLE", "IT GOES OFF HIS GLOVE", "HE PICKS IT  UP, HE GETS KESSINGER!"},
       "GO 6-3",
       false,
       6},
      {"first, die 3: the pitcher covers and the line tells the out",
       NarrateRoutineGrounderToFirst,
       0,
       0,
       3,
       'R',
       3,
       {21, 10},
       {"GROUNDED TO DEEP FIRST AT LENDENON", "A BIG HOP", "HE UNDERHANDS TO EAVER FOR THE OUT"},
       "GO 3-1",
       false,
       1},
      {"first, die 3, the flip to the pitcher",
       NarrateRoutineGrounderToFirst,
       0,
       0,
       3,
       'R',
       3,
       {21, 50},
       {"GROUNDED TO DEEP FIRST AT LENDENON", "HE TAKES IT", "AND FLIPS TO EAVER COVERING"},
       "GO 3-1",
       true,
       1},
      {"first, die 4: he steps on first",
       NarrateRoutineGrounderToFirst,
       2,
       1,
       3,
       'R',
       4,
       {0, 40},
       {"KESSINGER POKES A BOUNCING BALL TO LENDENON", "DOWN ON ONE KNEE HE GRABS IT", "AND STEPS ON FIRST"},
       "GO 3U",
       true,
       3},
      {"the pitcher",
       NarrateRoutineGrounderToPitcher,
       2,
       6,
       1,
       'R',
       5,
       {95, 20},
       {"BROKEN BAT GROUND BALL TO EAVER", "HE'LL UNDERHAND IT TO FIRST"},
       "GO 1-3",
       true,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Situation(c.outs, c.bases, c.fielder);
    told.state.BatterSideCode = c.side;
    told.state.DecisionDieValue = c.die;
    Check(c);
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderAfter);
  }
}

TEST_F(RoutineGrounderNarration, OutsAtFirstWithTheRunnerRemark) {
  struct RunnersCase {
    Case told;
    int16_t infieldIn;
    bool cornersIn;
    int16_t hitAndRun;
    int firstBaseRoll;  // the first baseman's code roll, from the dice
  };
  const RunnersCase cases[] = {
      {{"the run scores, the runner from second goes to third",
        NarrateRoutineGrounderToShortOutAtFirst,
        0,
        6,
        6,
        'R',
        8,
        {0, 30},
        {"GROUNDED TO ARRELSON", "THIS WILL PLATE UNDLEY", "ARRELSON THROWS OUT KESSINGER", "OUNG GOES TO THIRD"},
        "GO 6-3",
        true,
        6},
       0,
       false,
       0,
       0},
      {{"the infield in: he looks him back, and no runner goes to third",
        NarrateRoutineGrounderToShortOutAtFirst,
        1,
        3,
        6,
        'R',
        8,
        {0, 90},
        {"GROUNDED TO ARRELSON", "HE LOOKS UNDLEY BACK", "ARRELSON GOES TO FIRST FOR THE OUT THERE"},
        "GO 6-3",
        true,
        6},
       1,
       false,
       0,
       0},
      {{"the infield in holds both",
        NarrateRoutineGrounderToSecondOutAtFirst,
        0,
        6,
        4,
        'L',
        5,
        {25, 25},
        {"HIT ON THE GROUND TO EIS", "HE LOOKS THE RUNNER ON THIRD BACK", "EIS THROWS KESSINGER OUT"},
        "GO 4-3",
        true,
        4},
       1,
       false,
       0,
       0},
      {{"corners in: the third baseman holds him",
        NarrateRoutineGrounderToThirdOutAtFirst,
        1,
        3,
        5,
        'R',
        5,
        {45, 70},
        {"BOUNCED TO CHARLES", "HE LOOKS UNDLEY BACK", "CHARLES GETS THE OUT AT FIRST"},
        "GO 5-3",
        true,
        5},
       0,
       true,
       0,
       0},
      {{"corners in: the second baseman lets him score",
        NarrateRoutineGrounderToSecondOutAtFirst,
        0,
        3,
        4,
        'R',
        5,
        {65, 50},
        {"TWO HOPPER TO EIS", "THIS WILL PLATE UNDLEY", "EIS FIRES TO FIRST"},
        "GO 4-3",
        true,
        4},
       0,
       true,
       0,
       0},
      {{"hit and run with a runner on second alone: the chart, no line",
        NarrateRoutineGrounderToThirdOutAtFirst,
        0,
        2,
        5,
        'R',
        5,
        {75, 0},
        {"ROUTINE GROUNDER TO CHARLES", "CHARLES THROWS TO FIRST"},
        "GO 5-3",
        true,
        5},
       0,
       false,
       1,
       0},
      {{"hit and run, first and second; the flip to the pitcher",
        NarrateRoutineGrounderToFirstOutAtFirst,
        0,
        5,
        3,
        'R',
        5,
        {0},
        {"GROUNDED TO LENDENON", "RUNNERS GO TO SECOND AND THIRD", "THE FLIP TO EAVER COVERING"},
        "GO 3-1",
        true,
        1},
       0,
       false,
       1,
       40},
      {{"the first baseman steps on first",
        NarrateRoutineGrounderToFirstOutAtFirst,
        1,
        4,
        3,
        'R',
        5,
        {99},
        {"BROKEN BAT GROUND BALL TO LENDENON", "ENKINS GOES TO SECOND", "LENDENON STEPS ON FIRST"},
        "GO 3U",
        true,
        3},
       1,
       false,
       1,
       63},
  };
  for (const RunnersCase& c : cases) {
    SCOPED_TRACE(c.told.what);
    Situation(c.told.outs, c.told.bases, c.told.fielder);
    told.state.BatterSideCode = c.told.side;
    told.state.DecisionDieValue = c.told.die;
    told.state.InfieldIn = c.infieldIn;
    told.state.CornersIn = c.cornersIn;
    told.state.HitAndRunOn = c.hitAndRun;
    if (c.told.call == NarrateRoutineGrounderToFirstOutAtFirst) dice.Push(c.firstBaseRoll);
    Check(c.told);
    EXPECT_EQ(told.state.FielderPosition[0], c.told.fielderAfter);
    EXPECT_EQ(screen.Saw("chart 24"), c.hitAndRun == 1);
  }
}

TEST_F(RoutineGrounderNarration, DoublePlaysAndForces) {
  struct ForceCase {
    Case told;
    bool pivotUnassisted;
    int teamDoublePlays;
  };
  const ForceCase cases[] = {
      {{"short to second himself: the closing follows",
        NarrateRoutineGrounderToShortDoublePlay,
        0,
        1,
        6,
        'R',
        5,
        {0, 70, 95},
        {"BOUNCED TO ARRELSON", "HE GOES TO SECOND HIMSELF", "FIRES TO FIRST", "THAT'S TWO FOR THE PRICE OF ONE!"},
        "DP 6-3",
        false,
        6},
       true,
       1},
      {{"short shovels to second",
        NarrateRoutineGrounderToShortDoublePlay,
        0,
        5,
        6,
        'R',
        5,
        {80, 10, 90},
        {"GROUNDED UP THE MIDDLE TO ARRELSON", "HE SHOVELS IT TO EIS FOR ONE", "THE RELAY TO FIRST",
         "THAT'S A TWIN KILLING!"},
        "DP 643",
        false,
        4},
       false,
       1},
      {{"second around the horn, one out: the out line",
        NarrateRoutineGrounderToSecondDoublePlay,
        1,
        1,
        4,
        'R',
        5,
        {20, 70, 75},
        {"GROUND BALL TO EIS", "HE GLOVES IT", "THROWS TO SECOND, OUT", "TO FIRST", "OUT AT FIRST!"},
        "DP 463",
        true,
        4},
       false,
       1},
      {{"third to second to first",
        NarrateRoutineGrounderToThirdDoublePlay,
        0,
        4,
        5,
        'R',
        5,
        {50, 40, 75},
        {"TWO HOPPER TO CHARLES", "HE GOES TO SECOND", "ON TO FIRST", "A FIVE FOUR THREE DOUBLE PLAY"},
        "DP 543",
        false,
        5},
       false,
       1},
      {{"first to second and back",
        NarrateRoutineGrounderToFirstDoublePlay,
        0,
        1,
        3,
        'R',
        5,
        {75, 60, 60},
        {"ROUTINE GROUNDER TO LENDENON", "THIS SHOULD BE TWO", "A DOUBLE PLAY THE HARD WAY!"},
        "DP 343",
        false,
        3},
       false,
       1},
      {{"short gets one: the runner taken out",
        NarrateRoutineGrounderToShortForceOnly,
        0,
        1,
        6,
        'R',
        5,
        {0, 97},
        {"BOUNCED TO ARRELSON", "HE GOES TO EIS, THEY GET ONE", "EIS IS TAKEN OUT!",
         "THAT WAS GOOD HARD BASEBALL BY ENKINS"},
        "FC 6-4",
        false,
        4},
       false,
       0},
      {{"second gets one",
        NarrateRoutineGrounderToSecondForceOnly,
        1,
        5,
        4,
        'R',
        5,
        {50, 30},
        {"TWO HOPPER TO EIS", "THE THROW TO SECOND", "NOW TO FIRST", "SAFE AT FIRST!"},
        "FC 4-6",
        false,
        6},
       false,
       0},
      {{"third gets one",
        NarrateRoutineGrounderToThirdForceOnly,
        0,
        1,
        5,
        'R',
        5,
        {25, 95},
        {"GROUND BALL TO CHARLES", "THE THROW TO SECOND - HE IS OUT", "NO RELAY",
         "CHARLES'S THROW WAS A LITTLE OFF-LINE MAKING IT TOO TOUGH OF A PIVOT TO TURN TWO"},
        "FC 5-4",
        false,
        5},
       false,
       0},
      {{"first gets one",
        NarrateRoutineGrounderToFirstForceOnly,
        0,
        1,
        3,
        'R',
        5,
        {99, 35},
        {"ROUTINE GROUNDER TO LENDENON", "HE WILL TRY FOR TWO", "GOOD THROW TO SECOND BUT NO RELAY",
         "THEY HAD TO SETTLE FOR ONE - JUST NOT ENOUGH TIME TO TURN THE TOUGH DOUBLE PLAY!"},
        "FC 3-4",
        false,
        3},
       false,
       0},
      {{"the force at the plate",
        NarrateRoutineGrounderToThirdForceAtHome,
        1,
        7,
        5,
        'R',
        5,
        {95},
        {"BROKEN BAT GROUND BALL TO CHARLES", "HE'LL GO TO THE PLATE", "OUT AT THE PLATE"},
        "FC 5-2",
        false,
        5},
       false,
       0},
      {{"the pitcher's force at second",
        NarrateRoutineGrounderToPitcherForceAtSecond,
        0,
        1,
        1,
        'R',
        5,
        {0, 80},
        {"GROUNDED TO EAVER", "HE'S UP WITH IT AND THROWS HIM OUT AT SECOND"},
        "FO 1-4",
        false,
        1},
       false,
       0},
      {{"the pitcher's force at home",
        NarrateRoutineGrounderToPitcherForceAtHome,
        1,
        7,
        1,
        'R',
        5,
        {25, 50},
        {"HIT ON THE GROUND TO EAVER", "HE FIRES TO THE PLATE FOR THE FORCE"},
        "FO 1-2",
        false,
        1},
       false,
       0},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.told.what);
    Situation(c.told.outs, c.told.bases, c.told.fielder);
    told.play.PivotManOutFlag = c.pivotUnassisted ? -1 : 0;
    const int before = TeamDoublePlays();
    Check(c.told);
    EXPECT_EQ(told.state.FielderPosition[0], c.told.fielderAfter);
    EXPECT_EQ(TeamDoublePlays(), before + c.teamDoublePlays);
    EXPECT_EQ(told.play.DoublePlayTurned, c.told.outLine ? -1 : 0);
  }
  // The runner taken out leaves the name length at his.
  Situation(0, 1, 6);
  Tell(NarrateRoutineGrounderToShortForceOnly, {0, 97});
  EXPECT_EQ(told.state.CurrentBatterNameLength, 8) << "FJENKINS";
}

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
  told.state.AnnouncerSpeed = 1;
  for (const QuickCase& c : cases) {
    SCOPED_TRACE(c.what);
    Situation(c.outs, c.bases, c.fielder);
    told.state.DecisionDieValue = c.die;
    c.call(told);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_TRUE(screen.log.empty());
  }
  // The first baseman's out at first is coded by the dice's roll.
  for (const auto& [roll, code] :
       {std::pair{32, "GO 3U"}, std::pair{33, "GO 3-1"}, std::pair{62, "GO 3-1"}, std::pair{63, "GO 3U"}}) {
    Situation(0, 2, 3);
    dice.Push(roll);
    NarrateRoutineGrounderToFirstOutAtFirst(told);
    EXPECT_EQ(Codes(), code) << roll;
    EXPECT_EQ(told.state.FielderPosition[0], 3) << "the pitcher is named only on screen";
  }
}

}  // namespace
}  // namespace tvr
