// The infielders' error description charts tell their rows with the error
// lines of the phrase library.

#include <gtest/gtest.h>

#include "game/announcer/grounder_narration_test_support.h"
#include "game/announcer/narration_test_support.h"
#include "game/errors/infield_errors.h"

namespace tvr {
namespace {

using LineList = std::vector<std::string>;

class ErrorDescription : public testing_support::NarrationFixture {};

TEST_F(ErrorDescription, RowsByDieAndRunnerOnFirst) {
  struct Case {
    void (*describe)(Game&);
    int16_t fielder;
    int bases;
    int die;
    LineList lines;
  };
  // The METS in the field: BHARRELSON shows as ARRELSON, AWEIS as EIS,
  // DCLENDENON as LENDENON.
  const Case cases[] = {
      {.describe = DescribeShortstopError,
       .fielder = 6,
       .bases = 1,
       .die = 5,
       .lines = {"ARRELSON MAKES A BAD TOSS TO SECOND", "IT PULLS EIS AWAY FROM THE BAG",
                 "HE WAS TRYING FOR THE FORCE"}},
      {.describe = DescribeShortstopError,
       .fielder = 6,
       .bases = 0,
       .die = 5,
       .lines = {"ARRELSON MAKES A BAD THROW TO FIRST", "IT BOUNCES TO LENDENON WHO CAN'T DIG IT OUT"}},
      {.describe = DescribeShortstopError,
       .fielder = 6,
       .bases = 0,
       .die = 0,
       .lines = {" IT GOES THROUGH ARRELSON'S LEGS!", "AND INTO SHORT LEFT CENTER"}},
      {.describe = DescribeFirstBaseError,
       .fielder = 3,
       .bases = 1,
       .die = 7,
       .lines = {"LENDENON MAKES A BAD THROW TO THE SHORTSTOP", "TRYING TO GET THE DP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.die);
    screen.log.clear();
    PutRunners(c.bases);
    told.state.RunnerOnFirst = game.state.RunnerOnFirst;
    told.state.RunnerNameFirst = game.state.RunnerNameFirst;
    told.state.BaseState = game.state.BaseState;
    told.state.FielderPosition[0] = c.fielder;
    dice.Push(c.die);
    c.describe(told);
    EXPECT_EQ(Lines(), c.lines);
  }
}

// The rows that the slow-grounder flag and the base state choose, the
// fielder each chart leaves named, and quick play.
TEST_F(ErrorDescription, SlowGrounderFacesBaseStatesAndQuickPlay) {
  struct Told {
    LineList lines;
    int16_t fielderAfter;
    int16_t baseState;
  };
  // The chart's lines for a die with the runners of `bases`; the base state
  // the game holds is left stale (7) so that a refresh shows.
  auto tell = [&](void (*describe)(Game&), int16_t fielder, int bases, int die) {
    screen.log.clear();
    PutRunners(bases);
    told.state.RunnerOnFirst = game.state.RunnerOnFirst;
    told.state.RunnerOnSecond = game.state.RunnerOnSecond;
    told.state.RunnerOnThird = game.state.RunnerOnThird;
    told.state.RunnerNameFirst = game.state.RunnerNameFirst;
    told.state.RunnerNameSecond = game.state.RunnerNameSecond;
    told.state.RunnerNameThird = game.state.RunnerNameThird;
    told.state.BaseState = 7;
    told.state.FielderPosition[0] = fielder;
    told.state.ChartNumber = 0;
    dice.Push(die);
    describe(told);
    return Told{Lines(), told.state.FielderPosition[0], told.state.BaseState};
  };
  auto pitcher = [](Game& g) { DescribePitcherError(g, 0); };
  auto slowPitcher = [](Game& g) { DescribePitcherError(g, -1); };
  auto third = [](Game& g) { DescribeThirdBaseError(g, 0); };
  auto slowThird = [](Game& g) { DescribeThirdBaseError(g, -1); };

  // On a slow grounder the pitcher's 4 reads as his 1-3, the third
  // baseman's 3 as his 1-2.
  EXPECT_EQ(tell(slowPitcher, 1, 0, 4).lines, tell(pitcher, 1, 0, 2).lines);
  EXPECT_NE(tell(pitcher, 1, 0, 4).lines, tell(pitcher, 1, 0, 2).lines);
  EXPECT_EQ(tell(slowThird, 5, 0, 3).lines, tell(third, 5, 0, 1).lines);
  EXPECT_NE(tell(third, 5, 0, 3).lines, tell(third, 5, 0, 1).lines);
  // The catcher's chart has one column and leaves the base state alone.
  const Told catcherEmpty = tell(DescribeCatcherError, 2, 0, 3);
  EXPECT_EQ(catcherEmpty.baseState, 7);
  EXPECT_EQ(catcherEmpty.lines, tell(DescribeCatcherError, 2, 7, 3).lines);
  EXPECT_EQ(catcherEmpty.fielderAfter, 3) << "the first baseman takes the throw";
  // The pitcher's 7-8 with a runner on first names three men and leaves the
  // center fielder named.
  const Told backedUp = tell(pitcher, 1, 1, 8);
  EXPECT_EQ(backedUp.lines.size(), 3u);
  EXPECT_EQ(backedUp.fielderAfter, 8);
  EXPECT_EQ(backedUp.baseState, 1);
  // The shortstop's and the third baseman's 7-8 without a runner on first:
  // one line.
  EXPECT_EQ(tell(DescribeShortstopError, 6, 0, 7).lines.size(), 1u);
  EXPECT_EQ(tell(third, 5, 2, 8).lines.size(), 1u);
  // Quick play: the chart number, the base state and the die, nothing else.
  told.state.AnnouncerSpeed = 1;
  const Told quick = tell(pitcher, 1, 1, 8);
  EXPECT_TRUE(quick.lines.empty());
  EXPECT_EQ(quick.fielderAfter, 1);
  EXPECT_EQ(quick.baseState, 1);
  EXPECT_EQ(told.state.ChartNumber, 57);
  EXPECT_EQ(told.state.DecisionDieValue, 8);
  EXPECT_EQ(TrimBlanks(told.state.CurrentBatterName), TrimBlanks(told.state.VisitorLineup[1]));
}

// The hard and routine grounders' errors: the opener, the muff by the
// fielder's chart (one base) or the wild throw (two bases), the charge line
// and the code, all for the man who fielded the ball, also when the check
// was made on the pivot man covering second.
class GrounderErrorNarration : public testing_support::GrounderNarrationFixture {};

TEST_F(GrounderErrorNarration, ToldForTheManWhoFieldedTheBall) {
  struct Case {
    const char* what;
    void (*call)(Game&);
    int16_t fielderOnEntry;  // the pivot man when his check failed
    bool pivotMan;
    int16_t errorCheck;
    std::vector<int> rolls;
    std::string opener;
    std::string chart;  // the description chart of a one-base error
    std::string charge;
    const char* code;
    int16_t fielderAfter;
  };
  const Case cases[] = {
      {.what = "one base, hard to second",
       .call = NarrateErrorOnHardGrounder,
       .fielderOnEntry = 4,
       .pivotMan = false,
       .errorCheck = 1,
       .rolls = {0, 10},
       .opener = "HIT HARD TO EIS",
       .chart = "chart 54",
       .charge = "THAT'S AN ERROR ON EIS",
       .code = "E4",
       .fielderAfter = 4},
      {.what = "routine to short, the pivot man's check failed",
       .call = NarrateErrorOnRoutineGrounder,
       .fielderOnEntry = 4,
       .pivotMan = true,
       .errorCheck = 1,
       .rolls = {50, 60},
       .opener = "BOUNCED TO ARRELSON",
       .chart = "chart 53",
       .charge = "ARRELSON IS CHARGED WITH AN ERROR",
       .code = "E6",
       .fielderAfter = 6},
      {.what = "hard to second, the pivot man's check failed",
       .call = NarrateErrorOnHardGrounder,
       .fielderOnEntry = 6,
       .pivotMan = true,
       .errorCheck = 1,
       .rolls = {20, 49},
       .opener = "HARD GROUNDER - EIS",
       .chart = "chart 54",
       .charge = "THAT'S AN ERROR ON EIS",
       .code = "E4",
       .fielderAfter = 4},
      {.what = "two bases, routine to third",
       .call = NarrateErrorOnRoutineGrounder,
       .fielderOnEntry = 5,
       .pivotMan = false,
       .errorCheck = 2,
       .rolls = {95, 85, 50},
       .opener = "BROKEN BAT GROUND BALL TO CHARLES",
       .chart = "",
       .charge = "CHARLES IS CHARGED WITH AN ERROR",
       .code = "E5",
       .fielderAfter = 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Situation(0, 0, c.fielderOnEntry);
    told.play.PivotManErrorFlag = c.pivotMan ? -1 : 0;
    told.state.ErrorCheckFlag = c.errorCheck;
    dice.Push(0);  // the description chart's die
    Tell(c.call, c.rolls);
    const LineList lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), c.opener);
    EXPECT_EQ(lines.back(), c.charge);
    EXPECT_EQ(c.chart.empty() || screen.Saw(c.chart), true);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderAfter);
  }
  // The wild throw of the routine grounder goes by the roll drawn for it.
  EXPECT_EQ(Lines(), (LineList{"BROKEN BAT GROUND BALL TO CHARLES", "HE THROWS IT INTO THE DUGOUT!",
                               "KESSINGER WILL BE IN AT SECOND", "CHARLES IS CHARGED WITH AN ERROR"}));
  EXPECT_EQ(dice.Left(), 1u) << "no chart on a two-base error";
}

TEST_F(GrounderErrorNarration, QuickPlayRecordsTheCodeAndRollsTheChartsDie) {
  told.state.AnnouncerSpeed = 1;
  for (const int16_t errorCheck : {1, 2}) {
    Situation(0, 1, 6);
    told.play.PivotManErrorFlag = -1;
    told.state.ErrorCheckFlag = errorCheck;
    const size_t diceBefore = dice.Left();
    dice.Push(7);
    NarrateErrorOnHardGrounder(told);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Codes(), "E4");
    EXPECT_EQ(told.state.FielderPosition[0], 4);
    // The one-base advance reads the die the chart rolled.
    EXPECT_EQ(dice.Left(), diceBefore + (errorCheck == 1 ? 0u : 1u));
  }
}

// The slow grounder's error: the opener, the fielder's chart (one base) or
// the wild throw (two bases), then the charge line and the code for the man
// who erred, even when his chart named another fielder last.
TEST_F(GrounderErrorNarration, SlowGrounderErrorsAreChargedToTheFielderWhoErred) {
  struct Case {
    const char* what;
    bool quick;
    int16_t fielder;
    int16_t errorCheck;
    std::vector<int> rolls;
    LineList lines;  // all of them; a chart's phrases between "..." marks
    const char* code;
  };
  const Case cases[] = {
      // Die 7, no runner on first: the chart's second phrase points at the
      // first baseman.
      {"one base to second", false, 4, 1, {30, 10}, {"SLOW ROLLER TO EIS", "...", "THAT'S AN ERROR ON EIS"}, "E4"},
      // Quick play: no line, the chart's die, the charge line's roll, the code.
      {"quick play", true, 6, 1, {42}, {}, "E6"},
      // Bases empty: the batter is named twice.
      {"two bases to second",
       false,
       4,
       2,
       {10, 50, 60},
       {"HIGH CHOPPER, TO EIS", "HE THROWS IT AWAY!", "IT ROLLS DOWN THE LINE!", "KESSINGER WILL GO TO SECOND",
        "KESSINGER WILL BE IN AT SECOND", "EIS IS CHARGED WITH AN ERROR"},
       "E4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    told.state.AnnouncerSpeed = c.quick ? 1 : 500;
    Situation(0, 0, c.fielder);
    told.state.ErrorCheckFlag = c.errorCheck;
    told.state.PhraseRollValue = -1;
    const size_t diceBefore = dice.Left();
    dice.Push(7);  // the description chart's die
    Tell(NarrateErrorOnSlowGrounder, c.rolls);
    LineList lines = Lines();
    if (!c.lines.empty() && c.lines[1] == "...") {
      ASSERT_GE(lines.size(), 3u);
      EXPECT_EQ(lines.front(), c.lines.front());
      EXPECT_EQ(lines.back(), c.lines.back());
      EXPECT_TRUE(screen.Saw("chart 54"));
    } else {
      EXPECT_EQ(lines, c.lines);
    }
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(told.state.FielderPosition[0], c.fielder);
    EXPECT_EQ(told.state.PhraseRollValue, c.rolls.back()) << "the charge line's roll is drawn in quick play too";
    EXPECT_EQ(dice.Left(), diceBefore + (c.errorCheck == 1 ? 0u : 1u)) << "a chart only for a one-base error";
    while (dice.Left() > diceBefore) dice.scripted.Below(10);
  }
}

// The pieces of the two-base family and the code writer on their own.
TEST_F(GrounderErrorNarration, TwoBasePiecesShortFlyOpenerAndCodes) {
  told.state.AnnouncerSpeed = 500;
  // A hard grounder's roll of exactly 80 has no opener.
  Situation(0, 0, 6);
  Tell(NarrateTwoBaseErrorOnHardGrounder, {80});
  EXPECT_EQ(LinesBefore(1), (LineList{"KESSINGER WILL BE IN AT SECOND"}));
  // The routine grounder's throw leaves the first baseman named.
  Situation(0, 0, 6);
  told.state.PhraseRollValue = 10;
  NarrateTwoBaseErrorOnRoutineGrounder(told);
  EXPECT_EQ(told.state.FielderPosition[0], 3);
  EXPECT_EQ(TrimBlanks(told.state.FielderName), "LENDENON");
  EXPECT_EQ(Lines().front(), "HE THROWS IT OVER LENDENON!");
  // 85-89 is the broken bat whoever fields it.
  for (int16_t fielder : {7, 8, 9}) {
    Situation(0, 0, fielder);
    told.state.PhraseRollValue = 87;
    NarrateShortFlyErrorOpener(told);
    EXPECT_EQ(Lines(), (LineList{"BROKEN BAT BLOOPER"}));
  }
  // An outfielder gets no infield code.
  Situation(0, 0, 8);
  RecordInfieldErrorCode(told);
  EXPECT_EQ(Codes(), "");
}

}  // namespace
}  // namespace tvr
