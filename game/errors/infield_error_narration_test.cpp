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
      {DescribeShortstopError,
       6,
       1,
       5,
       {"ARRELSON MAKES A BAD TOSS TO SECOND", "IT PULLS EIS AWAY FROM THE BAG", "HE WAS TRYING FOR THE FORCE"}},
      {DescribeShortstopError,
       6,
       0,
       5,
       {"ARRELSON MAKES A BAD THROW TO FIRST", "IT BOUNCES TO LENDENON WHO CAN'T DIG IT OUT"}},
      {DescribeShortstopError, 6, 0, 0, {" IT GOES THROUGH ARRELSON'S LEGS!", "AND INTO SHORT LEFT CENTER"}},
      {DescribeFirstBaseError, 3, 1, 7, {"LENDENON MAKES A BAD THROW TO THE SHORTSTOP", "TRYING TO GET THE DP"}},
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
      {"one base, hard to second",
       NarrateErrorOnHardGrounder,
       4,
       false,
       1,
       {0, 10},
       "HIT HARD TO EIS",
       "chart 54",
       "THAT'S AN ERROR ON EIS",
       "E4",
       4},
      {"routine to short, the pivot man's check failed",
       NarrateErrorOnRoutineGrounder,
       4,
       true,
       1,
       {50, 60},
       "BOUNCED TO ARRELSON",
       "chart 53",
       "ARRELSON IS CHARGED WITH AN ERROR",
       "E6",
       6},
      {"hard to second, the pivot man's check failed",
       NarrateErrorOnHardGrounder,
       6,
       true,
       1,
       {20, 49},
       "HARD GROUNDER - EIS",
       "chart 54",
       "THAT'S AN ERROR ON EIS",
       "E4",
       4},
      {"two bases, routine to third",
       NarrateErrorOnRoutineGrounder,
       5,
       false,
       2,
       {95, 85, 50},
       "BROKEN BAT GROUND BALL TO CHARLES",
       "",
       "CHARLES IS CHARGED WITH AN ERROR",
       "E5",
       5},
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

}  // namespace
}  // namespace tvr
