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

// The hard and routine grounders' errors: the opener, the muff by the
// fielder's chart (one base) or the wild throw (two bases), the charge line
// and the code, all for the man who fielded the ball.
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
       .chart = "chart 54",
       .charge = "EIS IS CHARGED WITH AN ERROR",
       .code = "E4",
       .fielderAfter = 4},
      // The ball went to second; the shortstop covering it was charged:
      // the call, the code and the advance are his.
      {.what = "hard to second, the pivot man's check failed",
       .call = NarrateErrorOnHardGrounder,
       .fielderOnEntry = 6,
       .pivotMan = true,
       .errorCheck = 1,
       .rolls = {20, 49},
       .opener = "HARD GROUNDER - EIS",
       .chart = "chart 53",
       .charge = "THAT'S AN ERROR ON ARRELSON",
       .code = "E6",
       .fielderAfter = 6},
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
    EXPECT_EQ(Codes(), "E6");
    EXPECT_EQ(told.state.FielderPosition[0], 6);
    // The one-base advance reads the die the chart rolled.
    EXPECT_EQ(dice.Left(), diceBefore + (errorCheck == 1 ? 0u : 1u));
  }
}

}  // namespace
}  // namespace tvr
