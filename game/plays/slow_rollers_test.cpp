/*
 * Checks where a slow roller leaves the runners, the outs, the runs and the recorded code, for the
 * infielders at positions 3 to 6. Most tests set up a base state and an out count with Prepare,
 * adjust speeds, flags, manager answers or dice, call one entry routine and compare the outcome.
 * Bases() reads third, second, first, so a runner's name moves left as he advances. FJENKINS
 * starts on first, DYOUNG on second, RHUNDLEY on third, and DKKESSINGER is the batter. Charts,
 * questions and announcer lines are looked up in shown, which tells which branch was taken when
 * the final bases alone would not.
 */
#include "game/plays/slow_rollers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/out_play_test_support.h"

namespace tvr {
namespace {

using Resolve = void (*)(Game&);
// Indexed by fielding position, so kFielders[5] is the third baseman's routine. Entries 0 to 2 are
// null and must not be called, which is why the loops start at 3 or later.
constexpr Resolve kFielders[7] = {nullptr,
                                  nullptr,
                                  nullptr,
                                  ResolveSlowRollerToFirst,
                                  ResolveSlowRollerToSecond,
                                  ResolveSlowRollerToThird,
                                  ResolveSlowRollerToShort};

class SlowRoller : public testing_support::OutPlayFixture {};

// The bases are loaded so that a wrong turn into the branches for runners would show up as a run,
// a chart or a question. The two-out case returns before any of those.
TEST_F(SlowRoller, WithTwoOutsTheBatterIsOutAtFirstAndNobodyMoves) {
  const char* codes[7] = {"", "", "", "", "GO 4-3", "GO 5-3", "GO 6-3"};
  // The first baseman is left out because his code depends on the die, which the next test covers.
  for (int fielder = 4; fielder <= 6; ++fielder) {
    Prepare(7, 2);
    kFielders[fielder](game);
    const GameState& s = game.state;
    EXPECT_EQ(FirstCode(), codes[fielder]) << fielder;
    EXPECT_EQ(s.Outs, 0) << "the half-inning is over";
    EXPECT_EQ(s.TeamRuns[0], 0);
    EXPECT_FALSE(shown.Saw("chart 35") || shown.Saw("chart 40") || shown.Saw("ask TRY TO SCORE?"));
    // The pitcher starts at 5.0 and loses 0.67 for the out: 5.0 - 0.67 = 4.33.
    EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 4.33f);
  }
}

// Values 3 and 4 sit on either side of the switch: 3 gives the toss to the pitcher, 4 the
// unassisted out.
TEST_F(SlowRoller, TheFirstBasemanTakesItHimselfOrTossesToThePitcherByTheDie) {
  for (const auto& [die, code] : {std::pair{3, "GO 3-1"}, std::pair{4, "GO 3U"}}) {
    Prepare(0, 0);
    game.state.DecisionDieValue = static_cast<int16_t>(die);
    ResolveSlowRollerToFirst(game);
    EXPECT_EQ(FirstCode(), code) << die;
    EXPECT_TRUE(shown.Saw("chart 49"));
    EXPECT_EQ(game.state.Outs, 1);
  }
}

// Base state 2 moves the runner without reading his speed or asking anyone, so no speed is set
// here. The out at first takes the count from 1 to 2.
TEST_F(SlowRoller, RunnerOnSecondAloneAlwaysReachesThird) {
  const char* codes[7] = {"", "", "", "GO 3-1", "GO 4-3", "GO 5-3", "GO 6-3"};
  for (int fielder = 3; fielder <= 6; ++fielder) {
    Prepare(2, 1);
    kFielders[fielder](game);
    EXPECT_EQ(Bases(), "DYOUNG - -") << fielder;
    EXPECT_EQ(game.state.Outs, 2);
    EXPECT_EQ(FirstCode(), codes[fielder]);
    EXPECT_TRUE(shown.Saw("chart 40"));
    EXPECT_FALSE(shown.Saw("ask TRY TO SCORE?"));
  }
}

TEST_F(SlowRoller, TheRunnersSpeedSettlesTheRunnerOnFirst) {
  // Whose speed counts and what it does differ by fielder and bases; the
  // call tells the play that was made.
  const struct {
    int fielder;
    // 1 is a runner on first, 5 is first and second.
    int bases;
    const char* runner;  // whose speed is set
    const char* speed;
    const char* after;  // third second first
    // With the first baseman and bases 1, speed C is not in "AB" but is in "C", so the runner is
    // forced, the batter takes first and the code is FC 3-4. Speed D is in neither list, so the
    // runner stays and the batter is out. With bases 5 his force list is nullptr, so the same D
    // forces the runner.
    const char* code;
  } cases[] = {
      {3, 1, "FJENKINS", "B", "- FJENKINS -", "GO 3-1"},
      {3, 1, "FJENKINS", "C", "- - DKKESSINGER", "FC 3-4"},
      {3, 1, "FJENKINS", "D", "- - FJENKINS", "GO 3-1"},
      {4, 1, "FJENKINS", "A", "- FJENKINS -", "GO 4-3"},
      {4, 1, "FJENKINS", "B", "- - DKKESSINGER", "FC 4-6"},
      {4, 1, "FJENKINS", "D", "- - FJENKINS", "GO 4-3"},
      {5, 1, "FJENKINS", "C", "- - DKKESSINGER", "FC 5-4"},
      {6, 1, "FJENKINS", "C", "- - DKKESSINGER", "FC 6-4"},
      {6, 1, "FJENKINS", "D", "- - FJENKINS", "GO 6-3"},
      // First and second: the first baseman and the shortstop go by the
      // runner on second, the others by the runner on first.
      {3, 5, "DYOUNG", "B", "DYOUNG FJENKINS -", "GO 3-1"},
      {3, 5, "DYOUNG", "D", "DYOUNG - DKKESSINGER", "FC 3-4"},
      {4, 5, "FJENKINS", "B", "DYOUNG FJENKINS -", "GO 4-3"},
      {4, 5, "FJENKINS", "D", "DYOUNG - DKKESSINGER", "FC 4-6"},
      {5, 5, "FJENKINS", "D", "DYOUNG - DKKESSINGER", "FC 5-4"},
      {6, 5, "DYOUNG", "A", "DYOUNG FJENKINS -", "GO 6-3"},
      {6, 5, "DYOUNG", "D", "DYOUNG - DKKESSINGER", "FC 6-4"},
  };
  for (const auto& c : cases) {
    // Speeds carry over from one row to the next, so every player goes back to C before the row
    // sets its own two.
    for (const auto& p : testing_support::kCubsLineup) speed[p.code] = "C";
    speed[c.runner] = c.speed;
    // The other runner is slow or fast the other way, so a wrong reader shows.
    speed[std::string(c.runner) == "FJENKINS" ? "DYOUNG" : "FJENKINS"] = std::string(c.speed) == "D" ? "A" : "D";
    Prepare(c.bases, 0);
    kFielders[c.fielder](game);
    const std::string what = std::to_string(c.fielder) + " bases " + std::to_string(c.bases) + " " + c.speed;
    EXPECT_EQ(Bases(), c.after) << what;
    EXPECT_EQ(FirstCode(), c.code) << what;
    EXPECT_EQ(game.state.Outs, 1) << what;
    EXPECT_TRUE(shown.Saw(c.bases == 1 ? "chart 35" : "chart 40")) << what;
  }
}

// Speed D would hold the runner on first for all four fielders, so finding him on second proves
// that the hit-and-run branch returned before his speed was read.
TEST_F(SlowRoller, OnTheHitAndRunTheRunnerReachesSecondWhateverHisSpeed) {
  speed["FJENKINS"] = "D";
  for (int fielder = 3; fielder <= 6; ++fielder) {
    Prepare(1, 1);
    game.state.HitAndRunOn = 1;
    kFielders[fielder](game);
    EXPECT_EQ(Bases(), "- FJENKINS -") << fielder;
    EXPECT_TRUE(shown.Saw("chart 24"));
    EXPECT_EQ(game.state.Outs, 2);
  }
}

TEST_F(SlowRoller, WithTheInfieldBackTheRunnerOnThirdScores) {
  const struct {
    int bases;
    const char* after;
  } cases[] = {{3, "- - -"}, {4, "- FJENKINS -"}, {6, "DYOUNG - -"}, {7, "DYOUNG FJENKINS -"}};
  for (const auto& c : cases) {
    Prepare(c.bases, 1);
    // Taken before the play so that the check counts just this row's run batted in, whatever total
    // the batter already has.
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    ResolveSlowRollerToShort(game);
    const GameState& s = game.state;
    EXPECT_EQ(s.TeamRuns[0], 1) << c.bases;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn) - rbi, 1) << c.bases;
    EXPECT_EQ(Bases(), c.after) << c.bases;
    EXPECT_EQ(s.Outs, 2) << c.bases;
    EXPECT_EQ(FirstCode(), "GO 6-3") << c.bases;
    EXPECT_FALSE(shown.Saw("chart 8")) << c.bases;
    // Only with first and third is the speed of the runner from first announced. The result is not
    // used: he takes second anyway.
    EXPECT_EQ(shown.Saw("line CHECKING FOR POSSIBLE BASE ADVANCE BY ENKINS"), c.bases == 4) << c.bases;
  }
}

TEST_F(SlowRoller, TheDrawnInInfieldThrowsHome) {
  // Runner on third (RHUNDLEY, speed C: safe on 8 and 9), infield in.
  const struct {
    int bases;
    // Answers are used in the order asked. A first N holds the runner on third, while Y then N
    // concedes the run for the out at first.
    std::vector<std::string> answers;  // TRY TO SCORE? (not with the bases loaded), DEFENSE TRY FOR HOME?
    std::vector<int> dice;
    const char* after;
    int runs;
    int16_t outs;  // one before the play
    const char* code;
  } cases[] = {
      {3, {"N"}, {}, "RHUNDLEY - -", 0, 2, "GO 5-3"},
      {4, {"N"}, {}, "RHUNDLEY FJENKINS -", 0, 2, "GO 5-3"},
      {3, {"Y", "N"}, {}, "- - -", 1, 2, "GO 5-3"},
      {6, {"Y", "Y"}, {8}, "DYOUNG - DKKESSINGER", 1, 1, "FC 5-2"},
      {6, {"Y", "Y"}, {7}, "DYOUNG - DKKESSINGER", 0, 2, "GO 5-2"},
      {4, {"Y", "Y"}, {9}, "- FJENKINS DKKESSINGER", 1, 1, "FC 5-2"},
      {7, {"Y"}, {2}, "DYOUNG FJENKINS DKKESSINGER", 0, 2, "GO 5-2"},
      {7, {"Y"}, {9}, "DYOUNG FJENKINS DKKESSINGER", 1, 1, "FC 5-2"},
      {7, {"N"}, {}, "DYOUNG FJENKINS -", 1, 2, "GO 5-3"},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, 1);
    game.state.InfieldIn = 1;
    shown.managerAnswers = c.answers;
    for (int d : c.dice) dice.Push(d);
    const int pitcherOuts = SeaverOuts();
    ResolveSlowRollerToThird(game);
    const GameState& s = game.state;
    const std::string what = "bases " + std::to_string(c.bases) + " " + c.code;
    EXPECT_EQ(Bases(), c.after) << what;
    EXPECT_EQ(s.TeamRuns[0], c.runs) << what;
    EXPECT_EQ(s.Outs, c.outs) << what;
    // Safe at the plate: no out made, none credited or taken back.
    EXPECT_EQ(SeaverOuts() - pitcherOuts, c.outs - 1) << what;
    EXPECT_EQ(FirstCode(), c.code) << what;
    // The chart comes up even when the runner holds, because CheckThirdToHome runs before either
    // question.
    EXPECT_TRUE(shown.Saw("chart 8")) << what;
    EXPECT_EQ(shown.Saw("ask TRY TO SCORE?"), c.bases != 7) << what;
    // The throw home must use up the die pushed for it.
    EXPECT_EQ(dice.Left(), 0u) << what;
  }
}

TEST_F(SlowRoller, WhoPlaysInDependsOnTheFielderAndTheBases) {
  GameState s;
  const struct {
    int16_t infieldIn;
    bool cornersIn;
    int16_t bases;
    bool in[7];  // by fielder 3..6
  } cases[] = {
      {1, false, 3, {false, false, false, true, true, true, true}},
      {0, true, 3, {false, false, false, true, false, true, false}},
      {1, true, 3, {false, false, false, true, false, true, false}},
      {1, true, 7, {false, false, false, true, true, true, false}},
      {0, false, 7, {false, false, false, false, false, false, false}},
  };
  // The third and fourth rows differ only in the bases: loading them brings the second baseman in,
  // while CornersIn still keeps the shortstop back.
  for (const auto& c : cases) {
    s.InfieldIn = c.infieldIn;
    s.CornersIn = c.cornersIn;
    s.BaseState = c.bases;
    for (int16_t fielder = 3; fielder <= 6; ++fielder)
      EXPECT_EQ(SlowRollerFielderPlaysIn(s, fielder), c.in[fielder])
          << c.infieldIn << c.cornersIn << " bases " << c.bases << " fielder " << fielder;
  }
}

// The contact check stands ahead of the two-out check in ResolveSlowRoller. In the other order the
// batter would simply be out at first and chart 8 would not appear.
TEST_F(SlowRoller, RunOnContactAgainstTheDrawnInInfieldGoesToThePlayAtThePlate) {
  // Even with two outs: the play at the plate reads the runner's speed on
  // chart 8 instead of throwing the batter out.
  speed["RHUNDLEY"] = "C";
  Prepare(3, 2);
  GameState& s = game.state;
  s.InfieldIn = 1;
  s.RunOnContact = true;
  shown.managerAnswers = {"N"};
  ResolveSlowRollerToSecond(game);
  EXPECT_TRUE(shown.Saw("chart 8"));
}

// Flag 2 returns before the endurance is charged, so it stays at 5.0 and no out or code is
// recorded.
TEST_F(SlowRoller, AnErrorAlreadyResolvedLeavesThePlayAlone) {
  Prepare(1, 0);
  game.state.ErrorCheckFlag = 2;
  ResolveSlowRollerToShort(game);
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_EQ(Bases(), "- - FJENKINS");
  EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, 5.0f);
  EXPECT_EQ(FirstCode(), "");
}

// Speed C against the third baseman is a force, so the bases and the code must match the narrated
// game although no line or chart is shown.
TEST_F(SlowRoller, QuickPlayShowsNothingButPlaysTheSame) {
  speed["FJENKINS"] = "C";
  Prepare(1, 0);
  game.state.AnnouncerSpeed = 1;
  ResolveSlowRollerToThird(game);
  EXPECT_EQ(Bases(), "- - DKKESSINGER");
  EXPECT_EQ(FirstCode(), "FC 5-4");
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(shown.Saw("chart 35"));
}

}  // namespace
}  // namespace tvr
