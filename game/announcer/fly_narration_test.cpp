#include "game/announcer/fly_narration.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/out_play_test_support.h"
#include "game/errors/error_checks.h"

namespace tvr {
namespace {

class DroppedFly : public testing_support::OutPlayFixture {};

TEST_F(DroppedFly, TheRunnersAndTheBatterMoveByTheOutsAndTheBattersSpeed) {
  const struct {
    int bases;
    int16_t outs;
    const char* batterSpeed;
    const char* after;  // third second first
    int runs;
  } cases[] = {
      {0, 2, "B", "- - DKKESSINGER", 0},
      {0, 0, "A", "- DKKESSINGER -", 0},
      // With a runner on first and fewer than two outs the batter stops at first.
      {1, 1, "A", "- FJENKINS DKKESSINGER", 0},
      {1, 2, "A", "FJENKINS DKKESSINGER -", 0},
      {2, 2, "C", "- - DKKESSINGER", 1},
      {4, 1, "C", "- FJENKINS DKKESSINGER", 1},
      {5, 2, "C", "FJENKINS - DKKESSINGER", 1},
      {6, 1, "A", "DYOUNG DKKESSINGER -", 1},
      {6, 2, "A", "- DKKESSINGER -", 2},
      {7, 1, "C", "DYOUNG FJENKINS DKKESSINGER", 1},
      {7, 2, "C", "FJENKINS - DKKESSINGER", 2},
  };
  for (const auto& c : cases) {
    speed["DKKESSINGER"] = c.batterSpeed;
    batter.SpeedLetter = c.batterSpeed;
    Prepare(c.bases, c.outs);
    GameState& s = game.state;
    s.FielderPosition[0] = 8;
    const int16_t earned = SeaverField(PitchingField::GameEarnedRuns);
    const int16_t allowed = SeaverField(PitchingField::GameRunsAllowed);
    NarrateErrorOnFlyBall(game);
    const std::string what = "bases " + std::to_string(c.bases) + " outs " + std::to_string(c.outs);
    EXPECT_EQ(Codes(), "E8") << what;
    EXPECT_EQ(Bases(), c.after) << what;
    EXPECT_EQ(s.TeamRuns[0], c.runs) << what;
    // No run scored on the error is earned.
    EXPECT_EQ(SeaverField(PitchingField::GameEarnedRuns), earned) << what;
    EXPECT_EQ(SeaverField(PitchingField::GameRunsAllowed) - allowed, c.runs) << what;
    EXPECT_EQ(s.Outs, c.outs) << what;
  }
}

// A long or a deep fly is its own call's whole play: the dropped medium fly
// adds no code, no chart row and no second move of the runners.
TEST_F(DroppedFly, LongAndDeepFliesAreLeftWholeToTheirOwnCalls) {
  const struct {
    const char* what;
    int16_t longFly, deepFly;
    void (*own)(Game&);
  } cases[] = {
      {"long fly", 1, 0, NarrateErrorOnFairlyDeepFly},
      {"deep fly", 0, 1, NarrateErrorOnDeepFly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bases[2], codes[2];
    int16_t runs[2] = {};
    for (const bool direct : {false, true}) {
      Prepare(5, 1);
      GameState& s = game.state;
      s.FielderPosition[0] = 8;
      s.DeepFlyHitPending = c.deepFly;
      game.play.LongFlyFlag = c.longFly;
      if (direct) {
        c.own(game);
      } else {
        NarrateErrorOnFlyBall(game);
      }
      bases[direct] = Bases();
      codes[direct] = Codes();
      runs[direct] = s.TeamRuns[0];
      EXPECT_FALSE(shown.Saw("mark 158,170,143,20")) << "the medium fly's chart row";
    }
    EXPECT_EQ(codes[0], "E8");
    EXPECT_EQ(codes[0], codes[1]);
    EXPECT_EQ(bases[0], bases[1]);
    EXPECT_EQ(runs[0], runs[1]);
  }
}

TEST_F(DroppedFly, AWinningRunEndsThePlayBeforeTheSecondScores) {
  // Home team at bat in the bottom of the 9th, tied, two outs, second and
  // third: the runner from third wins it, the runner from second stays and
  // the batter, safe on the error, stands on first (left on base, so that
  // his plate appearance is accounted for).
  Prepare(0, 2);
  GameState& s = game.state;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.HomeBattingSlot = 1;
  s.InningValue = 8.5f;
  s.TeamRuns = {3, 3};
  s.RunnerOnThird = 1;
  s.RunnerNameThird = s.HomeLineup[7];
  s.RunnerOnSecond = 1;
  s.RunnerNameSecond = s.HomeLineup[8];
  s.BaseState = 6;
  s.FielderPosition[0] = 7;
  AdvanceRunnersOnFlyBallError(game, -1, 0);
  EXPECT_EQ(s.TeamRuns[1], 4);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.RunnerOnSecond, 1);
  EXPECT_EQ(s.RunnerOnFirst, 1);
  EXPECT_EQ(s.RunnerNameFirst, s.HomeLineup[1]);
  EXPECT_EQ(s.HomeErrorRunners[1], s.HomeLineup[7]);
}

TEST_F(DroppedFly, DroppedPopsChargeTheFielderUnderTheBall) {
  for (int16_t fielder : {1, 2, 5, 6, 7, 9}) {
    Prepare(0, 0);
    game.state.FielderPosition[0] = fielder;
    NarrateErrorOnFoulPop(game);
    NarrateErrorOnPopUp(game);
    // A pop-up in fair ground is an infielder's; a foul fly down a line may
    // be an outfielder's drop.
    const std::string code = "E" + std::to_string(fielder);
    EXPECT_EQ(Codes(), fielder <= 6 ? code + "|" + code : code) << fielder;
  }
}

}  // namespace
}  // namespace tvr
