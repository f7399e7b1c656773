#include "game/errors/infield_errors.h"

#include <gtest/gtest.h>

#include "game/engine/ground_play_test_support.h"
#include "game/errors/error_checks.h"

namespace tvr {
namespace {

using testing_support::GroundPlayFixture;

class InfieldErrors : public GroundPlayFixture {
 protected:
  void SetUp() override {
    GroundPlayFixture::SetUp();
    VisitorsBatWith(0);
    dice.Seed(3);
  }
  // The bases (third second first), the runs and the pitcher's earned runs
  // after a routine from base state `bases`.
  struct After {
    std::string bases;
    int runs;
    int earned;
  };
  After Run(int bases, void (*routine)(Game&)) {
    PutRunners(bases);
    game.state.TeamRuns = {0, 0};
    const int16_t earnedBefore = SeaverField(PitchingField::GameEarnedRuns);
    routine(game);
    return {Bases(), game.state.TeamRuns[0], SeaverField(PitchingField::GameEarnedRuns) - earnedBefore};
  }
};

struct MoveCase {
  int bases;
  const char* after;
  int runs;
};

TEST_F(InfieldErrors, RunnerTablesByBaseState) {
  struct Routine {
    const char* name;
    void (*run)(Game&);
    std::array<MoveCase, 8> cases;
  };
  const Routine routines[] = {
      {"one base",
       AdvanceRunnersOneBaseOnError,
       {{{0, "- - B", 0},
         {1, "- 1 B", 0},
         {2, "2 - B", 0},
         {3, "- - B", 1},
         {4, "- 1 B", 1},
         {5, "2 1 B", 0},
         {6, "2 - B", 1},
         {7, "2 1 B", 1}}}},
      {"two bases",
       AdvanceRunnersTwoBasesOnError,
       {{{0, "- B -", 0},
         {1, "1 B -", 0},
         {2, "- B -", 1},
         {3, "- B -", 1},
         {4, "1 B -", 1},
         {5, "1 B -", 1},
         {6, "- B -", 2},
         {7, "1 B -", 2}}}},
      {"steal throw",
       AdvanceRunnersOnStealError,
       {{{0, "- - -", 0},
         {1, "1 - -", 0},
         {2, "- - -", 1},
         {3, "- - -", 1},
         {4, "1 - -", 1},
         {5, "1 - -", 1},
         {6, "2 - -", 1},
         {7, "2 1 -", 1}}}},
  };
  for (const Routine& routine : routines) {
    for (const MoveCase& c : routine.cases) {
      SCOPED_TRACE(std::string(routine.name) + " from " + std::to_string(c.bases));
      const After after = Run(c.bases, routine.run);
      EXPECT_EQ(after.bases, c.after);
      EXPECT_EQ(after.runs, c.runs);
      EXPECT_EQ(after.earned, 0);
    }
  }
}

TEST_F(InfieldErrors, InfieldSingleErrorsMoveTheBatterFromFirst) {
  // On entry the single has put the batter on first.
  struct Case {
    int bases;
    bool twoBase;
    const char* after;
    int runs;
  };
  const Case cases[] = {
      {1, false, "- B -", 0}, {7, false, "2 B -", 1}, {5, false, "2 B -", 0},
      {1, true, "B - -", 0},  {7, true, "B - -", 2},  {4, true, "B - -", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bases) + (c.twoBase ? " two-base" : " one-base"));
    PutRunners(c.bases);
    if (game.state.RunnerOnFirst == 1) game.state.RunnerNameFirst = "DKKESSINGER";
    game.state.TeamRuns = {0, 0};
    if (c.twoBase)
      ResolveInfieldSingleTwoBaseError(game);
    else
      ResolveInfieldSingleOneBaseError(game);
    EXPECT_EQ(Bases(), c.after);
    EXPECT_EQ(game.state.TeamRuns[0], c.runs);
  }
}

TEST_F(InfieldErrors, AWinningFirstRunStopsTheTwoBaseAdvance) {
  GameState& s = game.state;
  SetBattingSide(s, Side::Home);
  s.InningValue = 8.5f;
  s.Outs = 1;
  s.HomeBattingSlot = 1;
  s.RunnerOnFirst = s.RunnerOnSecond = s.RunnerOnThird = 1;
  s.RunnerNameFirst = s.HomeLineup[9];
  s.RunnerNameSecond = s.HomeLineup[8];
  s.RunnerNameThird = s.HomeLineup[7];
  s.BaseState = 7;
  s.TeamRuns = {3, 3};
  AdvanceRunnersTwoBasesOnError(game);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 4);
  // The batter stands on second, where the error took him, the runner
  // there moved up ahead of him: all three are left on base.
  EXPECT_EQ(s.RunnerNameThird, s.HomeLineup[8]);
  EXPECT_EQ(s.RunnerNameSecond, s.HomeLineup[1]);
  EXPECT_EQ(s.RunnerNameFirst, s.HomeLineup[9]);
  EXPECT_EQ(s.RunnerOnFirst + s.RunnerOnSecond + s.RunnerOnThird, 3);
}

TEST_F(InfieldErrors, TheFielderAdvancesReadTheChartDie) {
  struct Case {
    void (*run)(Game&);
    int bases;
    int16_t die;
    int16_t outs;
    const char* after;
    int runs;
  };
  auto pitcher = [](Game& g) { AdvanceRunnersOnPitcherError(g, 0); };
  auto slowPitcher = [](Game& g) { AdvanceRunnersOnPitcherError(g, -1); };
  auto first = [](Game& g) { AdvanceRunnersOnFirstBaseError(g, 0); };
  const Case cases[] = {
      {pitcher, 3, 5, 0, "3 - B", 0},
      {slowPitcher, 3, 5, 0, "- - B", 1},
      {AdvanceRunnersOnCatcherError, 6, 2, 0, "3 2 B", 0},
      {AdvanceRunnersOnCatcherError, 7, 2, 0, "2 1 B", 1},
      {first, 6, 0, 2, "- - B", 2},  // speed A from second: both score
      {first, 6, 0, 1, "2 - B", 1},
      {first, 6, 1, 2, "2 - B", 1},
  };
  SetCubsSpeed(game.state.VisitorLineup[8].c_str(), "A");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bases) + " die " + std::to_string(c.die) + " outs " + std::to_string(c.outs));
    game.state.DecisionDieValue = c.die;
    game.state.Outs = c.outs;
    const After after = Run(c.bases, c.run);
    EXPECT_EQ(after.bases, c.after);
    EXPECT_EQ(after.runs, c.runs);
    EXPECT_EQ(after.earned, 0);
  }
}

// A grounder error through the check: the fielder charged, the batter an
// unearned runner, the runners moved and "E6" on the sheet.
TEST_F(InfieldErrors, AGrounderErrorIsChargedMovedAndScored) {
  GameState& s = game.state;
  metsCards["BHARRELSON"].ErrorRating = 1;
  WriteCard("METS", metsCards["BHARRELSON"]);
  testing_support::FieldingCardRow card;
  card.error = "GB:9   FB:1   POP:1  HIT:1   STL:1   ";
  UseFieldingCard(card);
  ClearScoreSheet();
  PutRunners(4);
  s.VisitorBattingSlot = 1;
  s.GroundBallPlay = 1;
  s.FielderPosition[0] = 6;
  s.ErrorCheckFlag = 1;
  game.play.CurrentPlayCode = "RG1";
  const int16_t errors = FieldOf(Batting("METS", "BHARRELSON"), BattingField::GameErrors);
  CheckGroundBallError(game);
  EXPECT_EQ(s.ErrorCheckFlag, 1);
  EXPECT_EQ(s.InningErrorFlag, 1);
  EXPECT_EQ(FieldOf(Batting("METS", "BHARRELSON"), BattingField::GameErrors), errors + 1);
  EXPECT_EQ(s.UnearnedRunnerCount, 1);
  EXPECT_EQ(Bases(), "- 1 B");
  EXPECT_EQ(s.TeamRuns[0], 1);
  EXPECT_EQ(LastCode(), "E6");
}

}  // namespace
}  // namespace tvr
