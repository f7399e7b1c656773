#include "game/baserunning/outfield_range_checks.h"

#include <gtest/gtest.h>

#include "game/baserunning/range_checks.h"
#include "game/engine/baserunning_test_support.h"

namespace tvr::testing_support {
namespace {

class OutfieldRangeCheck : public BaseRunningFixture {
 protected:
  void SetUp() override {
    BaseRunningFixture::SetUp();
    dice.Seed(5);
  }
  void Start(int16_t outs, int baseState, int16_t hits) {
    game.play = PerPlayValues{};
    VisitorsBatWith(outs);
    PutRunners(baseState);
    game.state.VisitorHits = hits;
    game.state.ErrorCheckFlag = 0;
    for (auto& cell : game.state.VisitorScoreSheet) cell = {"", "", ""};
  }
  int16_t Field(BattingField field) { return CubsField("DKKESSINGER", field); }
};

// A triple caught at the wall: every runner moves up one base, the runner
// from third on a sacrifice fly; the counted hit is taken back.
TEST_F(OutfieldRangeCheck, ACaughtTripleMovesEveryRunnerUpOneBase) {
  struct Case {
    int baseState;
    const char* bases;
    int runs;
    const char* code;
  };
  const Case cases[] = {{0, "- - -", 0, "FLY 8"},
                        {1, "- FJENKINS -", 0, "FLY 8"},
                        {3, "- - -", 1, "SF 8"},
                        {5, "DYOUNG FJENKINS -", 0, "FLY 8"},
                        {7, "DYOUNG FJENKINS -", 1, "SF 8"}};
  Card("MP");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baseState);
    Start(1, c.baseState, 3);
    game.state.TeamRuns[0] = 0;
    const int16_t flies = Field(BattingField::GameSacrificeFlies);
    RangeCheckTripleCenter(game);
    EXPECT_EQ(game.state.Outs, 2);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(Field(BattingField::GameSacrificeFlies) - flies, c.runs);
    EXPECT_EQ(FirstCode(), c.code);
    EXPECT_EQ(game.state.VisitorHits, 2);
    EXPECT_EQ(game.RangePlaysMade, 1);
    game.RangePlaysMade = 0;
  }
}

TEST_F(OutfieldRangeCheck, ACatchForTheThirdOutMovesNobody) {
  Card("MP");
  Start(2, 7, 1);
  RangeCheckDoubleRight(game);
  EXPECT_EQ(FirstCode(), "FLY 9");
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_EQ(Runs(), 0);
  EXPECT_EQ(game.state.VisitorHits, 0);
}

// A single that falls in: the runners by fixed rules of base state and
// outs; the runner on first goes to third only in right field.
TEST_F(OutfieldRangeCheck, ASingleThatFallsInMovesTheRunnersByFixedRules) {
  struct Case {
    int16_t outs;
    int baseState;
    bool right;
    const char* bases;
    int runs;
  };
  const Case cases[] = {{1, 1, false, "- FJENKINS DKKESSINGER", 0},      {1, 1, true, "FJENKINS - DKKESSINGER", 0},
                        {0, 2, false, "DYOUNG - DKKESSINGER", 0},        {2, 2, false, "- - DKKESSINGER", 1},
                        {1, 5, false, "DYOUNG FJENKINS DKKESSINGER", 0}, {2, 7, false, "FJENKINS - DKKESSINGER", 2},
                        {0, 7, false, "DYOUNG FJENKINS DKKESSINGER", 1}};
  Card("DNMP");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outs) + " out, base state " + std::to_string(c.baseState));
    Start(c.outs, c.baseState, 1);
    game.state.TeamRuns[0] = 0;
    const int16_t singles = Field(BattingField::GameSingles);
    c.right ? CheckRightFielderOnSingle(game) : CheckCenterFielderOnSingle(game);
    EXPECT_EQ(Field(BattingField::GameSingles) - singles, 1);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(game.state.Outs, c.outs);
    EXPECT_EQ(FirstCode(), c.right ? "SNG 9" : "SNG 8");
    EXPECT_EQ(game.state.VisitorHits, 1);
  }
}

// The run from third ends the game: the runner on first is not lost under
// the batter, who still takes first.
TEST_F(OutfieldRangeCheck, AWinningRunLeavesNoRunnerUnderTheBatter) {
  Card("DNMP");
  Start(2, 7, 1);
  SetBattingSide(game.state, Side::Home);
  game.state.InningValue = 8.5f;
  game.state.TeamRuns = {3, 3};
  game.state.HomeBattingSlot = 1;
  game.state.RunnerNameFirst = "CJONES";
  game.state.RunnerNameSecond = "BHARRELSON";
  game.state.RunnerNameThird = "DCLENDENON";
  CheckLeftFielderOnSingle(game);
  EXPECT_EQ(game.state.GameOver, 1);
  EXPECT_EQ(game.state.TeamRuns[1], 4);
  EXPECT_EQ(game.state.RunnerNameSecond, "CJONES");
  EXPECT_EQ(game.state.RunnerOnFirst, 1);
  EXPECT_EQ(game.state.RunnerNameFirst, BatterAtPlate(game));
}

// A long fly that falls in on decision die 4-5 or 6-9 always ends in a hit:
// a batter of speed D and one with a power rating below the scale get the
// double.
TEST_F(OutfieldRangeCheck, ALongFlyThatFallsInAlwaysPlacesTheBatter) {
  struct Case {
    int16_t die;
    const char* speed;
    int16_t power;
    BattingField hit;
  };
  const Case cases[] = {{2, "C", 1, BattingField::GameDoubles},
                        {5, "A", 1, BattingField::GameTriples},
                        {5, "D", 1, BattingField::GameDoubles},
                        {8, "C", 5, BattingField::GameHomeRuns},
                        {8, "C", -1, BattingField::GameDoubles}};
  Card("DNMP");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.die) + " " + c.speed + " power " + std::to_string(c.power));
    speed[kBatter] = c.speed;
    batter.Power = c.power;
    batter.SpeedLetter = c.speed;
    WriteCards();
    Start(0, 0, 0);
    game.state.DecisionDieValue = c.die;
    game.state.FielderPosition[0] = 8;
    const int16_t before = Field(c.hit);
    RangeCheckLongFlyCenter(game);
    EXPECT_EQ(Field(c.hit) - before, 1);
    EXPECT_EQ(game.state.VisitorHits, 1);
    EXPECT_EQ(game.state.HitCredited, 1);
    if (c.hit != BattingField::GameHomeRuns) {
      EXPECT_NE(game.state.BaseState, 0);
    }
  }
}

// A deep-fly out code that the outfielder does not reach and that stays in
// the park is a double off the wall, counted as the batting side's hit.
TEST_F(OutfieldRangeCheck, ADoubleOffTheWallFromADeepFlyCodeCountsAsAHit) {
  pitcher.HomeRunRating = -10;  // never a home run
  WriteCards();
  Card("DNMP");
  Start(0, 0, 0);
  game.state.FielderPosition[0] = 7;
  game.state.DeepFlyLeft = 1;
  game.state.DeepFlyHitPending = 0;
  RangeCheckDeepDriveLeft(game);
  EXPECT_EQ(game.state.VisitorHits, 1);
  EXPECT_EQ(game.play.OffTheWallFlag, 1);
  EXPECT_EQ(Bases(), "- DKKESSINGER -");
}

// Caught at the wall with runners on second and third: in center the run
// scores (no at-bat) and the runner on second tags up; in left he stays.
TEST_F(OutfieldRangeCheck, ACatchAtTheWallScoresTheRunnerFromThird) {
  Card("MP");
  for (int16_t fielder : {8, 7}) {
    SCOPED_TRACE(fielder);
    Start(1, 6, 1);
    game.state.TeamRuns[0] = 0;
    game.state.DeepFlyHitPending = 1;
    game.state.FielderPosition[0] = fielder;
    const int16_t atBats = Field(BattingField::GameAtBats);
    const int16_t sacrificeFlies = Field(BattingField::GameSacrificeFlies);
    fielder == 8 ? RangeCheckDeepDriveCenter(game) : RangeCheckDeepDriveLeft(game);
    EXPECT_EQ(FirstCode(), "DF " + std::to_string(fielder));
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(Field(BattingField::GameAtBats) - atBats, -1);
    EXPECT_EQ(Field(BattingField::GameSacrificeFlies) - sacrificeFlies, 1);
    EXPECT_EQ(game.state.VisitorHits, 0);
    EXPECT_EQ(Bases(), fielder == 8 ? "DYOUNG - -" : "- DYOUNG -");
  }
}

// A deep drive that the outfielder reaches and drops: the batter is on by
// the error, so the hit the scoreboard counted at the dispatch is taken
// back, as the batter's and the pitcher's lines have none.
TEST_F(OutfieldRangeCheck, AnErrorAtTheWallTakesTheCountedHitBack) {
  Card("MP");
  Start(1, 1, 1);
  game.state.DeepFlyHitPending = 1;
  game.state.FielderPosition[0] = 8;
  game.state.ErrorCheckFlag = 2;  // decided with the roll, played by the error routine
  const int16_t hits = Field(BattingField::GameSingles) + Field(BattingField::GameDoubles);
  RangeCheckDeepDriveCenter(game);
  EXPECT_EQ(game.state.VisitorHits, 0);
  EXPECT_EQ(Field(BattingField::GameSingles) + Field(BattingField::GameDoubles), hits);
}

// A deep drive the center fielder reaches and drops is a dropped fly: told,
// charged to him and scored "E8" like any other, not a silent two-base
// advance.
TEST_F(OutfieldRangeCheck, AnErrorAtTheWallIsScoredAsTheFieldersError) {
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
    const auto path = HitterCardPath(season, "METS", hand, "TAGEE");
    HitterCard card = ReadHitterCardFile(path);
    card.ErrorRating = 0;
    WriteHitterCardFile(path, card);
  }
  FieldingCardRow card;
  card.range = "MP";
  card.bp = "";
  card.error = "GB:1   FB:9   POP:1  HIT:1   STL:1   ";
  UseFieldingCard(card);
  Start(1, 2, 1);
  game.state.DeepFlyHitPending = 1;
  game.state.FielderPosition[0] = 8;
  game.play.CurrentPlayCode = "HR";
  game.state.ErrorCheckFlag = 1;
  const int16_t errors = FieldOf(Batting("METS", "TAGEE"), BattingField::GameErrors);
  RangeCheckDeepDriveCenter(game);
  EXPECT_NE(game.state.ErrorCheckFlag, 0);
  EXPECT_EQ(FieldOf(Batting("METS", "TAGEE"), BattingField::GameErrors), errors + 1);
  EXPECT_EQ(FirstCode(), "E8");
  EXPECT_EQ(game.state.VisitorHits, 0);
  EXPECT_EQ(Runs(), 1) << "the runner from second scores";
  EXPECT_TRUE(game.state.RunnerOnSecond == 1 || game.state.RunnerOnThird == 1) << "the batter is on";
}

TEST(DieSplitLetter, TheSecondResultsFirstLetter) {
  EXPECT_EQ(DieSplitSecondLetter("(0-4)DBL (5-9)out"), 'o');
  EXPECT_EQ(DieSplitSecondLetter("(0-5)DBL (6-9)TPL"), 'T');
  EXPECT_EQ(DieSplitSecondLetter("OUT"), '\0');
}

}  // namespace
}  // namespace tvr::testing_support
