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
  // The home side at bat in the bottom of the 9th with one out and the
  // bases loaded (its slots 7, 8 and 9), the score as given.
  void HomeLoadedInTheNinth(int16_t visitorRuns, int16_t homeRuns) {
    GameState& s = game.state;
    SetBattingSide(s, Side::Home);
    s.InningValue = 8.5f;
    s.Outs = 1;
    s.HomeBattingSlot = 1;
    s.GameOver = 0;
    s.HomeErrorRunners = {};
    s.RunnerOnFirst = s.RunnerOnSecond = s.RunnerOnThird = 1;
    s.RunnerNameFirst = s.HomeLineup[9];
    s.RunnerNameSecond = s.HomeLineup[8];
    s.RunnerNameThird = s.HomeLineup[7];
    s.BaseState = 7;
    s.TeamRuns = {visitorRuns, homeRuns};
  }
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

// A two-base error on an infield single with the bases loaded in the bottom
// of the ninth: tied, the run from third ends it and the others stay; one
// behind, both runs score. The batter stays on first either way.
TEST_F(InfieldErrors, InfieldSingleTwoBaseErrorEndsTheGameWithTheBatterOnFirst) {
  struct Case {
    int16_t visitorRuns;
    int16_t homeRuns;
    bool secondStays;
  };
  const Case cases[] = {{3, 3, true}, {4, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visitorRuns - c.homeRuns);
    GameState& s = game.state;
    HomeLoadedInTheNinth(c.visitorRuns, c.homeRuns);
    s.RunnerNameFirst = s.HomeLineup[1];  // the single put the batter there
    ResolveInfieldSingleTwoBaseError(game);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.TeamRuns[1], c.visitorRuns + 1);
    EXPECT_EQ(s.RunnerNameFirst, s.HomeLineup[1]);
    EXPECT_EQ(s.RunnerOnSecond, c.secondStays ? 1 : 0);
    EXPECT_EQ(s.RunnerOnThird, 0);
    // The scorer from third is noted in the second entry.
    EXPECT_EQ(s.HomeErrorRunners[1], s.HomeLineup[7]);
    EXPECT_EQ(s.HomeErrorRunners[0], c.secondStays ? "" : s.HomeLineup[8]);
  }
}

// Quick play still draws the one-base error's wording; neither error on an
// infield single credits a run batted in or an earned run.
TEST_F(InfieldErrors, InfieldSingleErrorsDrawTheWordingInQuickPlayAndChargeUnearnedRuns) {
  for (void (*routine)(Game&) : {ResolveInfieldSingleOneBaseError, ResolveInfieldSingleTwoBaseError}) {
    GameState& s = game.state;
    s.PhraseRollValue = -1;
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const After after = Run(7, routine);
    EXPECT_GT(after.runs, 0);
    EXPECT_EQ(after.earned, 0);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbi);
    if (routine == ResolveInfieldSingleOneBaseError) {
      EXPECT_GE(s.PhraseRollValue, 0);
    }
  }
}

TEST_F(InfieldErrors, AWinningFirstRunStopsTheTwoBaseAdvance) {
  GameState& s = game.state;
  HomeLoadedInTheNinth(3, 3);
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

// One run behind in the bottom of the ninth: the runner from third ties,
// the runner from second wins, and the runner from first stays there.
TEST_F(InfieldErrors, TwoBaseErrorOneRunBehindScoresBothRunnersAndEndsTheGame) {
  GameState& s = game.state;
  HomeLoadedInTheNinth(4, 3);
  AdvanceRunnersTwoBasesOnError(game);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 5);
  EXPECT_EQ(s.RunnerOnFirst, 1);
  EXPECT_EQ(s.RunnerNameFirst, s.HomeLineup[9]);
  // The two scorers are noted, the one from second first.
  EXPECT_EQ(s.HomeErrorRunners[0], s.HomeLineup[8]);
  EXPECT_EQ(s.HomeErrorRunners[1], s.HomeLineup[7]);
}

// No error advance credits a run batted in.
TEST_F(InfieldErrors, ErrorAdvancesCreditNoRunBattedIn) {
  for (void (*routine)(Game&) :
       {AdvanceRunnersOneBaseOnError, AdvanceRunnersTwoBasesOnError, AdvanceRunnersOnStealError}) {
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const After after = Run(7, routine);
    EXPECT_GT(after.runs, 0);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbi);
  }
}

// A one-base error goes to the fielder's own advance only on a ground ball
// to an infielder, whatever its code; the narration goes by the code.
TEST_F(InfieldErrors, OneBaseErrorsUseTheInfieldersAdvanceOnlyOnGroundBalls) {
  struct Case {
    const char* what;
    bool groundBall;
    const char* playCode;
    int16_t fielder;
    const char* after;
    int runs;
  };
  const Case cases[] = {
      // Through the infield to center: every runner one base.
      {"grounder to center", true, "HG1", 8, "2 - B", 1},
      // A pop-up to the catcher: one base each, not the catcher's advance.
      {"pop to the catcher", false, "PU1", 2, "2 - B", 1},
      // The rare-play roller the catcher fields: his advance (die 2 holds
      // the runner on third).
      {"rare-play roller", true, "RP/+WP", 2, "3 2 B", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& s = game.state;
    s.GroundBallPlay = c.groundBall ? 1 : 0;
    s.PopUpPlay = c.groundBall ? 0 : 1;
    s.FielderPosition[0] = c.fielder;
    s.DecisionDieValue = 2;
    s.VisitorBattingSlot = 1;
    game.play.CurrentPlayCode = c.playCode;
    const After after = Run(6, ResolveOneBaseError);
    EXPECT_EQ(after.bases, c.after);
    EXPECT_EQ(after.runs, c.runs);
  }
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

// The faces that give a speed-A runner from second the extra base with two
// outs: some on every grounder, some only on a hard one, the third
// baseman's 3 on any but a slow one.
TEST_F(InfieldErrors, ExtraBaseFacesByFielderAndKindOfGrounder) {
  enum Kind { kPlain, kHard, kSlow };
  struct Case {
    int16_t fielder;
    int16_t die;
    Kind kind;
    bool extra;
  };
  const Case cases[] = {
      {3, 0, kPlain, true},  {3, 4, kPlain, false}, {3, 4, kHard, true},  {3, 7, kHard, false},  {4, 8, kPlain, true},
      {4, 3, kPlain, false}, {4, 3, kHard, true},   {4, 7, kHard, false}, {6, 7, kPlain, true},  {6, 2, kPlain, false},
      {6, 2, kHard, true},   {6, 5, kHard, false},  {5, 8, kPlain, true}, {5, 4, kPlain, false}, {5, 4, kHard, true},
      {5, 3, kPlain, true},  {5, 3, kSlow, false},  {5, 3, kHard, true},  {5, 6, kHard, false},
  };
  SetCubsSpeed(game.state.VisitorLineup[8].c_str(), "A");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fielder) + " die " + std::to_string(c.die) + " kind " + std::to_string(c.kind));
    game.state.DecisionDieValue = c.die;
    game.state.Outs = 2;
    const int16_t hard = c.kind == kHard ? -1 : 0;
    const int16_t slow = c.kind == kSlow ? -1 : 0;
    PutRunners(2);
    game.state.TeamRuns = {0, 0};
    switch (c.fielder) {
      case 3:
        AdvanceRunnersOnFirstBaseError(game, hard);
        break;
      case 4:
        AdvanceRunnersOnSecondBaseError(game, hard);
        break;
      case 6:
        AdvanceRunnersOnShortstopError(game, hard);
        break;
      default:
        AdvanceRunnersOnThirdBaseError(game, hard, slow);
        break;
    }
    EXPECT_EQ(Bases(), c.extra ? "- - B" : "2 - B");
    EXPECT_EQ(game.state.TeamRuns[0], c.extra ? 1 : 0);
  }
}

// With two outs and a fast runner on second, a slower runner stops at third;
// and a first run that ends the game stops the advance where it stands, the
// batter on first, where the error put him (every batter of the half-inning
// ends on a base, scored or out, so that the box score adds up).
TEST_F(InfieldErrors, TheExtraBaseNeedsSpeedAAndStopsOnTheWinningRun) {
  SetCubsSpeed(game.state.VisitorLineup[8].c_str(), "B");
  game.state.DecisionDieValue = 0;
  game.state.Outs = 2;
  auto first = [](Game& g) { AdvanceRunnersOnFirstBaseError(g, 0); };
  const After slower = Run(6, first);
  EXPECT_EQ(slower.bases, "2 - B");
  EXPECT_EQ(slower.runs, 1);

  HitterCard fast;
  fast.Name = "AWEIS";
  fast.SpeedLetter = "A";
  WriteCard("METS", fast);
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "bases loaded" : "second and third");
    GameState& s = game.state;
    HomeLoadedInTheNinth(4, 4);
    s.InningValue = 9.5f;
    s.Outs = 2;
    if (!loaded) {
      s.RunnerOnFirst = 0;
      s.RunnerNameFirst = "";
      s.BaseState = 6;
    }
    s.DecisionDieValue = 0;
    AdvanceRunnersOnFirstBaseError(game, 0);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.TeamRuns[1], 5);
    EXPECT_EQ(s.HomeErrorRunners[0], s.HomeLineup[7]);
    EXPECT_EQ(s.HomeErrorRunners[1], "") << "the runner from second does not score";
    EXPECT_EQ(s.RunnerNameFirst, s.HomeLineup[1]) << "the batter on first";
    EXPECT_EQ(s.RunnerOnFirst, 1);
    // The runners ahead of him: the one from second stays there, or, forced,
    // both move up one base.
    if (loaded) {
      EXPECT_EQ(s.RunnerNameThird, s.HomeLineup[8]);
      EXPECT_EQ(s.RunnerNameSecond, s.HomeLineup[9]);
    } else {
      EXPECT_EQ(s.RunnerNameSecond, s.HomeLineup[8]);
      EXPECT_EQ(s.RunnerOnThird, 0);
    }
    EXPECT_EQ(s.RunnerOnFirst + s.RunnerOnSecond + s.RunnerOnThird, loaded ? 3 : 2);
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
