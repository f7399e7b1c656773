// The lines of the base runners that a wording draw chooses, at the edges of
// their bands: each row a draw (or a few) and the lines it must tell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/baserunning/double_runners.h"
#include "game/baserunning/range_checks.h"
#include "game/baserunning/single_runners.h"
#include "game/engine/baserunning_test_support.h"
#include "game/engine/scripted_wording_test_support.h"

namespace tvr {
namespace {

using testing_support::ScriptedWording;
using testing_support::WordingDraw;
using Draws = std::vector<WordingDraw>;
using LineList = std::vector<std::string>;

// The runners' plays, shown: KESSINGER bats, ENKINS is on first; GEE plays
// center.
class RunnerBands : public testing_support::BaseRunningFixture {
 protected:
  // The visitors at bat with the runner on first and these outs; the wording
  // scripted.
  void Fresh(int bases, int16_t outs, const Draws& draws) {
    ShowGame();
    game.play = PerPlayValues{};
    VisitorsBatWith(outs);
    PutRunners(bases);
    game.state.ErrorCheckFlag = 0;
    shown.log.clear();
    testing_support::ShareGame(told, game);
    wording.Script(draws);
  }
  LineList Lines() const { return testing_support::AnnouncerLines(shown.log); }

  ScriptedWording wording;
  Game told{dice, wording, shown};
};

// The runner from first held at third on a double: his line by a roll of 1
// to 6, then the batter's by another, the last kept as the phrase roll.
TEST_F(RunnerBands, TheRunnerHeldAtThirdAndTheBatterAreToldByRollsOfOneToSix) {
  const char* const runner[] = {" PULLS UP AT THIRD",
                                " WILL LUMBER INTO THIRD AND STOP THERE",
                                " STOPS AT THIRD, HE WAS REALLY LUMBERING AROUND THE BASES!",
                                " WILL STOP AT THIRD",
                                " STOPS AT THIRD",
                                " IS BEING HELD AT THIRD"};
  const char* const batter[] = {
      "KESSINGER GOES INTO SECOND WITH A DOUBLE",   "KESSINGER HAS A DOUBLE",
      "KESSINGER SLIDES INTO SECOND WITH A DOUBLE", "AND KESSINGER IS IN AT SECOND WITH A DOUBLE",
      "IN AT SECOND WITH A DOUBLE IS KESSINGER",    "KESSINGER IS SAFE AT SECOND WITH A DOUBLE!"};
  for (int roll = 1; roll <= 6; ++roll) {
    const int batterRoll = 7 - roll;
    Fresh(1, 0, {{roll - 1, 6}, {batterRoll - 1, 6}});
    HoldRunnerAtThirdOnDouble(told, 1);
    EXPECT_EQ(Lines(), (LineList{std::string("ENKINS") + runner[roll - 1], batter[batterRoll - 1]})) << roll;
    EXPECT_EQ(told.state.PhraseRollValue, batterRoll);
  }
}

// The runner from first sent home on a double: one line of three.
TEST_F(RunnerBands, TheRunnerSentHomeOnADoubleIsOneLineOfThree) {
  const LineList sent = {"ENKINS IS COMING HOME", "THEY'RE SENDING ENKINS HOME", "ENKINS IS TRYING TO SCORE"};
  for (int draw = 0; draw < 3; ++draw) {
    Fresh(1, 0, {{draw, 3}});
    told.state.VisitorComputerManaged = false;
    shown.managerAnswers = {"Y"};
    dice.Seed(3);
    SendRunnerFromFirstOnDouble(told, 1);
    EXPECT_EQ(testing_support::LinesAmong(Lines(), sent), LineList{sent[draw]});
  }
}

// The throw to third on a single: the call at third (a coin each way), then
// the batter going to second on a throw die of 5 (one line of three).
TEST_F(RunnerBands, TheThrowToThirdOnASingleIsToldByCoinAndThreeWayDraw) {
  struct Case {
    int die;
    Draws draws;
    LineList lines;
  };
  const Case cases[] = {
      {6, {{0, 2}}, {"ENKINS IS SAFE AT THIRD!", "KESSINGER STAYED AT FIRST"}},
      {6, {{1, 2}}, {"ENKINS IS IN THERE WITH A HEAD FIRST DIVE!", "KESSINGER STAYED AT FIRST"}},
      {2, {{0, 2}}, {"ENKINS IS OUT AT THIRD!", "KESSINGER STAYED AT FIRST"}},
      {2, {{1, 2}}, {"ENKINS IS GUNNED DOWN AT THIRD!", "KESSINGER STAYED AT FIRST"}},
      {5, {{0, 2}, {0, 3}}, {"ENKINS IS SAFE AT THIRD!", "KESSINGER GOES TO SECOND ON THE THROW"}},
      {5, {{0, 2}, {1, 3}}, {"ENKINS IS SAFE AT THIRD!", "KESSINGER ENDS UP AT SECOND ON THE THROW"}},
      {5, {{1, 2}, {2, 3}}, {"ENKINS IS IN THERE WITH A HEAD FIRST DIVE!", "KESSINGER GOES ALL THE WAY TO SECOND"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Fresh(1, 0, c.draws);
    told.state.HomeComputerManaged = false;
    told.state.AdvanceThreshold = 5;
    shown.managerAnswers = {"Y"};
    dice.Push(c.die);
    ResolveThrowToThirdOnSingle(told);
    LineList expected = {"HERE'S THE THROW TO THIRD"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(Lines(), expected);
    EXPECT_TRUE(wording.script.empty());
  }
}

// A fly to center that falls in: its lines go by a roll of white and black
// drawn for the telling (11-33, 34-56, 61-66 for a long fly that gives a
// double; 11-23, 24-36, 41-66 for a normal fly that gives a single).
TEST_F(RunnerBands, AFlyThatFallsInIsToldByItsWhiteAndBlackRoll) {
  struct Case {
    void (*check)(Game&);
    int white, black;
    LineList lines;
  };
  const Case cases[] = {
      {RangeCheckLongFlyCenter,
       3,
       3,
       {"LACED INTO RIGHT CENTER!", "GEE RUNS INTO THE ALLEY", "IT BOUNCES TO THE FENCE"}},
      {RangeCheckLongFlyCenter,
       3,
       4,
       {"DRIVEN INTO LEFT CENTER!", "GEE MISJUDGED IT!", "HE ISN'T GOING TO GET THERE", "KESSINGER HAS A DOUBLE"}},
      {RangeCheckLongFlyCenter,
       5,
       6,
       {"DRIVEN INTO LEFT CENTER!", "GEE MISJUDGED IT!", "HE ISN'T GOING TO GET THERE", "KESSINGER HAS A DOUBLE"}},
      {RangeCheckLongFlyCenter,
       6,
       1,
       {"DRIVEN TO DEEP CENTER", "GEE RACES TOWARDS THE FENCE", "HE REACHES UP BUT CAN'T GET IT!",
        "KESSINGER GETS A DOUBLE"}},
      {RangeCheckNormalFlyCenter, 2, 3, {"FLY BALL INTO SHORT CENTER", "GEE IS OVER IN RIGHT CENTER", "IT'LL DROP IN"}},
      {RangeCheckNormalFlyCenter, 2, 4, {"FLY BALL INTO SHORT CENTER", "GEE IS OVER IN LEFT CENTER", "IT'LL DROP IN"}},
      {RangeCheckNormalFlyCenter, 3, 6, {"FLY BALL INTO SHORT CENTER", "GEE IS OVER IN LEFT CENTER", "IT'LL DROP IN"}},
      {RangeCheckNormalFlyCenter,
       4,
       1,
       {"LINE DRIVE CENTER FIELD", "GEE BROKE THE WRONG WAY!", "THIS ONE WILL FALL IN"}},
  };
  Card("DNMP");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.white * 10 + c.black);
    Fresh(0, 0, {{c.white - 1, 6}, {c.black - 1, 6}});
    told.state.DecisionDieValue = 2;  // a long fly's double
    told.state.FielderPosition[0] = 8;
    dice.Push(0);  // the fielding flip card
    c.check(told);
    EXPECT_EQ(testing_support::LinesAmong(Lines(), c.lines), c.lines);
  }
}

// A double down the right-field line robbed by the first baseman, bases
// empty: with none out the dice roll tells it (41 to 66 drilled, below 41 a
// ground shot and the cheer), with two out the decision die (0 to 7 drilled,
// 8 and 9 the ground shot and the cheer).
TEST_F(RunnerBands, TheFirstBasemansRobberyIsToldByTheRollOrTheDie) {
  const LineList drilled = {"DRILLED DOWN THE LINE!", "ROBS HIM OF TWO BASES!"};
  const LineList groundShot = {"GROUND SHOT DOWN THE LINE!", "THEY GET HIM!", "EXECELLEEENNT!"};
  LineList either = drilled;
  either.insert(either.end(), groundShot.begin(), groundShot.end());
  const struct {
    int16_t outs;
    int16_t roll;
    int16_t die;
    const LineList& lines;
  } cases[] = {
      {0, 40, 6, groundShot}, {0, 41, 6, drilled}, {0, 66, 6, drilled}, {2, 36, 7, drilled}, {2, 36, 8, groundShot},
  };
  Card("MP");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.outs << " out, roll " << c.roll << ", die " << c.die);
    Fresh(0, c.outs, {});
    told.play.GroundHitFlag = 1;  // down the line
    told.state.DiceRoll = c.roll;
    told.state.DecisionDieValue = c.die;
    dice.Seed(5);  // the fielding flip card
    RangeCheckDoubleRight(told);
    EXPECT_EQ(testing_support::LinesAmong(Lines(), either), c.lines);
  }
}

}  // namespace
}  // namespace tvr
