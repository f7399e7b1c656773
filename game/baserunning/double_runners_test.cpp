// The runners on a double: by base state, the misread ball, the runner from
// first and the trailing runner sent home.

#include "game/baserunning/double_runners.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/engine/baserunning_test_support.h"

namespace tvr {
namespace {

using namespace testing_support;

// Plays out doubles on a prepared game and checks who scores, where the runners and the batter end
// up, and which lines, charts and questions appear. A test sets the half-inning, the runners and,
// where they matter, speeds or arms, calls one of the double routines directly, then reads back
// bases, runs and shown text. SetUp gives the ball to position 8 and the advance code 33, which a
// test may replace. Loops over cases share one game, so a pass has to put back whatever the pass
// before it changed.
class Doubles : public BaseRunningFixture {
 protected:
  void SetUp() override {
    // The base set-up goes first so that the two values below stand whatever it writes.
    BaseRunningFixture::SetUp();
    game.state.FielderPosition[0] = 8;
    game.state.DoubleAdvanceCode = "33";
  }
  // A running total rather than the count of one play, so a test notes it before the call and
  // checks the difference.
  int16_t Rbi() { return CubsField(kBatter, BattingField::GameRunsBattedIn); }
};

TEST_F(Doubles, BasesEmptyAndASingleRunnerAhead) {
  ShowGame();
  VisitorsBatWith(0);
  PutRunners(0);
  AdvanceRunnersOnDouble(game);
  // Bases() reads third, second, first, with a dash for an empty base: here the batter alone
  // stands on second.
  EXPECT_EQ(Bases(), "- DKKESSINGER -");
  EXPECT_TRUE(Lines().empty());

  const int16_t rbi = Rbi();
  PutRunners(2);
  AdvanceRunnersOnDouble(game);
  EXPECT_EQ(Bases(), "- DKKESSINGER -");
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Rbi() - rbi, 1);
  // Lines carry names without their first two letters, so DYOUNG appears as OUNG and DKKESSINGER
  // as KESSINGER. The whole list is compared, which also fixes the order: the run is told before
  // the batter's double.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"OUNG WILL SCORE", "KESSINGER SLIDES INTO SECOND WITH A DOUBLE"}));
}

TEST_F(Doubles, TheLowBandThrowsTheBatterOutAfterTheRun) {
  ShowGame();
  VisitorsBatWith(0);
  PutRunners(3);
  // Both flags use -1 for set. The runner from third is home before the batter is thrown out, so
  // the play ends with one run, one out and empty bases.
  game.state.OutfieldArmChecked = -1;
  game.play.OutfieldCheck.ArmCheckLowBand = -1;
  AdvanceRunnersOnDouble(game);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(Bases(), "- - -");
  EXPECT_TRUE(SawLine("UNDLEY SCORES"));
  EXPECT_FALSE(SawLine("KESSINGER IS AT SECOND WITH A DOUBLE"));
  EXPECT_TRUE(SawLine("KESSINGER IS GUNNED DOWN AT SECOND"));
}

TEST_F(Doubles, TheWinningRunStopsThePlay) {
  ShowGame();
  GameState& s = game.state;
  // One behind: the first run ties, the second wins.
  HomeBatsInTheNinth(4, 3);
  // Runners() takes the names for third, second and first. Two runs take the home side, entry 1 of
  // TeamRuns, from 3 to 5.
  Runners("JGROTE", "AWEIS", "");
  AdvanceRunnersOnDouble(game);
  EXPECT_EQ(s.TeamRuns[1], 5);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Bases(), "- TAGEE -");

  // Tied: the first run ends it; the runner from second stays, ahead of the
  // batter.
  s.GameOver = 0;
  // Level at 3, the run from third makes it 4 and ends the game, so AWEIS gets no further than
  // third and no second run is added.
  s.TeamRuns = {3, 3};
  Runners("JGROTE", "AWEIS", "");
  AdvanceRunnersOnDouble(game);
  EXPECT_EQ(s.TeamRuns[1], 4);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(Bases(), "AWEIS TAGEE -");
}

TEST_F(Doubles, ARunnerFromSecondMayMisreadABallFromAnOutfieldCheck) {
  struct MisreadCase {
    const char* what;
    // 2 is a runner on second alone, 6 is runners on second and third.
    int baseState;
    int16_t outs;
    bool zMarker, singleCheck, armDoubleBand;
    std::string runnerSpeed;
    std::string bases;
    int runs;
  };
  // The Z marker brings in the speed test with fewer than two outs, while the arm check's double
  // band does so with two outs as well. Under the test speeds A and B score, and C or D stops at
  // third. In the last row the runner from third scores and the C runner from second takes his
  // place, which makes one run.
  const MisreadCase cases[] = {
      {"Z marker, one out, speed C: only to third", 2, 1, true, true, false, "C", "DYOUNG DKKESSINGER -", 0},
      {"Z marker, one out, speed A: scores", 2, 1, true, true, false, "A", "- DKKESSINGER -", 1},
      {"Z marker, two outs: scores without the test", 2, 2, true, true, false, "C", "- DKKESSINGER -", 1},
      {"no Z marker: scores", 2, 0, false, true, false, "D", "- DKKESSINGER -", 1},
      {"the arm check's double band, two outs, speed C", 2, 2, false, false, true, "C", "DYOUNG DKKESSINGER -", 0},
      {"a speed the charts do not rate reaches third", 2, 0, true, true, false, "D", "DYOUNG DKKESSINGER -", 0},
      {"second and third, speed B: both score", 6, 1, true, true, false, "B", "- DKKESSINGER -", 2},
      {"second and third, speed C: one scores", 6, 0, false, false, true, "C", "DYOUNG DKKESSINGER -", 1},
  };
  for (const MisreadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // This rebuilds the per-play values, but OutfieldArmChecked, TeamRuns and the fielding card
    // live outside them and are therefore set again below.
    game.play = PerPlayValues{};
    GameState& s = game.state;
    s.TeamRuns = {0, 0};
    game.FieldingCard.OutfieldCheck[1] = c.zMarker ? "Z" : "norm";
    game.play.OutfieldCheck.SingleCheck = c.singleCheck ? -1 : 0;
    s.OutfieldArmChecked = c.armDoubleBand ? -1 : 0;
    // Speeds() takes the ratings for third, second and first, so the case's own letter goes to the
    // runner on second.
    Speeds("C", c.runnerSpeed, "C");
    VisitorsBatWith(c.outs);
    PutRunners(c.baseState);
    AdvanceRunnersOnDouble(game);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(), c.runs);
  }
}

TEST_F(Doubles, HitAndRunWithRunnersOnFirstAndThird) {
  ShowGame();
  VisitorsBatWith(1);
  PutRunners(4);
  // The hit and run brings the runner from first home as well, although code 33 stops him at third
  // in the bases-loaded test.
  game.state.HitAndRunOn = 1;
  const int16_t rbi = Rbi();
  AdvanceRunnersOnDouble(game);
  EXPECT_EQ(Runs(), 2);
  EXPECT_EQ(Rbi() - rbi, 2);
  EXPECT_EQ(Bases(), "- DKKESSINGER -");
  EXPECT_TRUE(shown.Saw("chart 24"));
  EXPECT_TRUE(SawLine("TWO RUNS WILL SCORE"));
}

TEST_F(Doubles, BasesLoadedTwoRunsThenTheRunnerFromFirst) {
  VisitorsBatWith(0);
  PutRunners(7);
  game.state.DoubleAdvanceCode = "33";  // he holds at third
  AdvanceRunnersOnDouble(game);
  EXPECT_EQ(Runs(), 2);
  EXPECT_EQ(Bases(), "FJENKINS DKKESSINGER -");
}

// ------------------------------------------------- the runner from first

TEST_F(Doubles, AFastRunnerScoresWithoutAChartOrAQuestion) {
  ShowGame();
  // The last rating belongs to the runner on first. A is the one letter this routine lets home
  // directly; a B would go on to SendRunnerFromFirstOnDouble.
  Speeds("C", "C", "A");
  VisitorsBatWith(0);
  PutRunners(1);
  const int16_t rbi = Rbi();
  ScoreFastRunnerFromFirstOnDouble(game, 1);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Rbi() - rbi, 1);
  EXPECT_EQ(Bases(), "- DKKESSINGER -");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ENKINS WILL SCORE", "KESSINGER SLIDES INTO SECOND WITH A DOUBLE"}));
  EXPECT_FALSE(shown.Saw("chart 30"));
}

// A runner of speed C on first goes by chart 30: against arm B it gives a
// threshold of 9 and the manager is asked. On "N" the runner stops at third,
// told by the arm's line, his own line and the batter's double, and scores
// nothing; on "Y" he is sent home.
TEST_F(Doubles, ASlowRunnerIsSentByTheChartAndHeldOnNo) {
  Speeds("C", "C", "C");
  Arms("B");
  game.state.VisitorComputerManaged = false;
  for (const char* answer : {"N", "Y"}) {
    SCOPED_TRACE(answer);
    ShowGame();
    // Saw() searches this log, so the chart and the question of the N pass must be gone before the
    // Y pass is checked.
    shown.log.clear();
    shown.managerAnswers = {answer};
    VisitorsBatWith(0);
    PutRunners(1);
    const int16_t rbi = Rbi();
    if (std::string(answer) == "Y") dice.Seed(3);  // the play at the plate
    ScoreRunnerFromFirstOnDouble(game, 1);
    EXPECT_TRUE(shown.Saw("chart 30"));
    EXPECT_EQ(game.state.AdvanceThreshold, 9);
    EXPECT_TRUE(shown.Saw("ask TRY TO SCORE?"));
    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    // The line is drawn from three wordings, so any of them counts as the runner being sent.
    const bool sent = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l == "ENKINS IS COMING HOME" || l == "THEY'RE SENDING ENKINS HOME" || l == "ENKINS IS TRYING TO SCORE";
    });
    if (std::string(answer) == "N") {
      EXPECT_EQ(Bases(), "FJENKINS DKKESSINGER -");
      EXPECT_EQ(Runs(), 0);
      EXPECT_EQ(Rbi(), rbi);
      // Stops the test if the count is off, so the indexes below stay inside the list.
      ASSERT_EQ(lines.size(), 3u);
      EXPECT_EQ(lines[0], "TRYING TO ADVANCE ON THE ARM OF GEE");
      EXPECT_TRUE(lines[1].starts_with("ENKINS ")) << lines[1];
      EXPECT_NE(lines[1].find("THIRD"), std::string::npos) << lines[1];
      EXPECT_NE(lines[2].find("KESSINGER"), std::string::npos) << lines[2];
      EXPECT_NE(lines[2].find("DOUBLE"), std::string::npos) << lines[2];
      EXPECT_FALSE(sent);
    } else {
      EXPECT_TRUE(sent);
      // The play at the plate may end safe or out; the test requires just that he left first and
      // did not stop at third.
      EXPECT_NE(game.state.RunnerNameThird, "FJENKINS") << "he did not stop at third";
      EXPECT_EQ(game.state.RunnerOnFirst, 0);
    }
  }
}

// With two outs chart 30's right half can give a threshold of 0: the runner
// goes without the offense being asked.
TEST_F(Doubles, ARunnerSentWithAThresholdOfZeroIsNotAsked) {
  ShowGame();
  dice.Seed(3);
  Speeds("C", "C", "A");
  Arms("D");
  GameState& s = game.state;
  // With a human manager the question could be shown, so its absence below comes from the
  // threshold of 0 and not from the computer deciding.
  s.VisitorComputerManaged = false;
  VisitorsBatWith(2);
  PutRunners(1);
  SendRunnerFromFirstOnDouble(game, 1);
  EXPECT_EQ(s.AdvanceThreshold, 0);
  EXPECT_TRUE(shown.Saw("chart 30"));
  EXPECT_FALSE(shown.Saw("ask TRY TO SCORE?"));
  EXPECT_EQ(s.RunnerOnFirst, 0);  // he went for home
}

TEST_F(Doubles, TheLowBandHoldsTheRunnerWithoutTheBattersLine) {
  ShowGame();
  VisitorsBatWith(0);
  PutRunners(1);
  // The low band drops the batter's line and leaves the one about the runner, yet this routine
  // still places the batter on second.
  game.play.OutfieldCheck.ArmCheckLowBand = -1;
  HoldRunnerAtThirdOnDouble(game, 1);
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Bases(), "FJENKINS DKKESSINGER -");
}

TEST_F(Doubles, ARangeCheckDoubleByField) {
  struct RangeDoubleCase {
    int field;  // entry of PlayEventFlags: 1 center, 2 left, 3 right
    std::string speed;
    std::string bases;
  };
  // Off the wall to left or right the runner scores at any speed, even D; in the gap to center A
  // and B score and C stops at third. SendRunnerFromFirstOnDouble hands such a double on before it
  // reaches the chart or the question.
  const RangeDoubleCase cases[] = {{2, "C", "- DKKESSINGER -"},
                                   {3, "D", "- DKKESSINGER -"},
                                   {1, "A", "- DKKESSINGER -"},
                                   {1, "B", "- DKKESSINGER -"},
                                   {1, "C", "FJENKINS DKKESSINGER -"}};
  for (const RangeDoubleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + c.speed);
    game.play = PerPlayValues{};
    GameState& s = game.state;
    // These flags sit in GameState, so rebuilding game.play does not clear the field set by the
    // case before.
    s.PlayEventFlags = {};
    s.PlayEventFlags[c.field] = 1;
    if (c.field == 1)
      game.play.InTheGapFlag = 1;
    else
      game.play.OffTheWallFlag = 1;
    Speeds("C", "C", c.speed);
    VisitorsBatWith(0);
    PutRunners(1);
    SendRunnerFromFirstOnDouble(game, 1);
    EXPECT_EQ(Bases(), c.bases);
  }
}

TEST_F(Doubles, TheTrailingRunnerSentHome) {
  // Offense yes, defense no: he scores.
  ShowGame();
  Speeds("C", "C", "A");  // threshold 2
  VisitorsBatWith(0);
  PutRunners(1);
  SendTrailingRunnerHomeOnDouble(game);
  EXPECT_TRUE(SawLine("THIS WILL ALSO SCORE ENKINS"));
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Bases(), "- DKKESSINGER -");

  // A throw at a slow runner: the die must reach 8. The 9th batter with two
  // outs sends him (threshold 8).
  struct ThrowCase {
    int die;
    int runs;
    bool halfInningOver;
  };
  // A die of 8 meets the threshold of 8 and the run counts. A 7 falls short: the runner is the
  // third out, and InningValue moves on from 2.0.
  for (const ThrowCase& c : {ThrowCase{8, 1, false}, ThrowCase{7, 0, true}}) {
    game.state.TeamRuns = {0, 0};
    VisitorsBatWith(2);
    game.state.VisitorBattingSlot = 9;
    Runners("", "", "EBANKS");
    Dice({c.die});
    SendTrailingRunnerHomeOnDouble(game);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(game.state.InningValue != 2.0f, c.halfInningOver);
  }
}

}  // namespace
}  // namespace tvr
