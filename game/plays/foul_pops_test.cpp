#include "game/plays/foul_pops.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/out_play_test_support.h"

namespace tvr {
namespace {

class FoulPop : public testing_support::OutPlayFixture {};

TEST_F(FoulPop, EachFielderCatchesItForAnOut) {
  const struct {
    void (*resolve)(Game&);
    int16_t fielder;
    const char* code;
  } cases[] = {
      {[](Game& g) { ResolveFoulPopToCatcher(g, 0); }, 2, "FO 2"},
      {[](Game& g) { ResolveFoulPopToFirst(g, -1); }, 3, "FO 3"},
      {ResolveFoulPopToSecond, 4, "FO 4"},
      {[](Game& g) { ResolveFoulPopToThird(g, 0); }, 5, "FO 5"},
      {ResolveFoulPopToShort, 6, "FO 6"},
  };
  for (const auto& c : cases) {
    for (const int16_t errorDue : {0, 1}) {
      Prepare(1, 1);
      game.state.ErrorCheckFlag = errorDue;
      c.resolve(game);
      const GameState& s = game.state;
      EXPECT_EQ(Codes(), c.code);
      EXPECT_EQ(s.FielderPosition[0], c.fielder);
      EXPECT_EQ(s.Outs, 2);
      EXPECT_EQ(Bases(), "- - FJENKINS");
      EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 4.33f);
      // The error check treats the play as a foul pop.
      EXPECT_EQ(s.FoulPopPlay, errorDue);
    }
  }
}

TEST_F(FoulPop, ADroppedFoulPopBringsTheSameBatterUpAgain) {
  Prepare(0, 0);
  GameState& s = game.state;
  s.VisitorBattingSlot = 4;
  s.FielderPosition[0] = 5;
  ResolveDroppedFoulPop(game);
  EXPECT_EQ(Codes(), "");  // the cell of the batter before him
  EXPECT_EQ(s.VisitorBattingSlot, 3);
  EXPECT_EQ(TrimBlanks(s.VisitorScoreSheet[s.ScoreSheetInningBase + 4][0]), "E5");
}

TEST_F(FoulPop, AnErrorAlreadyMadeTakesBackTheAtBatAndMakesNoOut) {
  Prepare(0, 1);
  GameState& s = game.state;
  s.ErrorCheckFlag = 2;
  const int16_t atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
  ResolveFoulPopToThird(game, 0);
  EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats) - atBats, -1);
  EXPECT_EQ(s.Outs, 1);
  EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 5.0f);
  EXPECT_EQ(s.VisitorBattingSlot, 1);
}

// The error check finds the drop: no out, no endurance change, the batter's
// at-bat taken back and the same batter up again; a skied foul tells only
// its first line before the error's.
TEST_F(FoulPop, AFoulPopDroppedOnItsErrorCheckBringsTheBatterBack) {
  const struct {
    void (*resolve)(Game&);
    const char* fielder;
    const char* code;       // the score sheet's
    const char* catchLine;  // never told when the pop is dropped
    const char* playCode;   // the card's code that the error check reads
  } cases[] = {
      {[](Game& g) { ResolveFoulPopToThird(g, 0); }, "EKCHARLES", "E5", nullptr, "FP1"},
      // An outfielder's dropped foul fly is charged to him and coded as his.
      {ResolveSkiedFoulDownLeftLine, "CJONES", "E7", "HE GRABS IT RIGHT IN FRONT OF THE STANDS", "RP/+WP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fielder);
    game.state.VisitorBattingSlot = 1;  // DKKESSINGER leads off; his cell is cleared
    errorRating = {{c.fielder, 0}};
    Prepare(0, 1);
    UseFieldingCard({.error = "GB:1   FB:1   POP:5  HIT:1   STL:1   "});
    dice.Seed(1);
    game.play.CurrentPlayCode = c.playCode;
    GameState& s = game.state;
    const int16_t slot = s.VisitorBattingSlot;
    s.ErrorCheckFlag = 1;
    const int16_t atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
    const int16_t errors = FieldOf(Batting("METS", c.fielder), BattingField::GameErrors);
    c.resolve(game);
    EXPECT_NE(s.ErrorCheckFlag, 0);
    EXPECT_EQ(FieldOf(Batting("METS", c.fielder), BattingField::GameErrors) - errors, 1);
    EXPECT_EQ(s.Outs, 1);
    EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 5.0f);
    EXPECT_EQ(s.VisitorBattingSlot, slot - 1);
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats) - atBats, -1);
    EXPECT_EQ(TrimBlanks(s.VisitorScoreSheet[s.ScoreSheetInningBase + slot][0]), c.code);
    if (c.catchLine != nullptr) {
      EXPECT_TRUE(SawLine("SKYED FOUL DOWN THE LINE IN LEFT"));
      EXPECT_FALSE(SawLine(c.catchLine));
      EXPECT_FALSE(SawLine("ONES WILL HAVE A PLAY"));
    }
  }
}

TEST_F(FoulPop, SkiedFoulsDownTheLines) {
  const struct {
    void (*resolve)(Game&);
    const char* first;
    const char* play;
    const char* code;
  } cases[] = {
      {ResolveSkiedFoulDownLeftLine, "SKYED FOUL DOWN THE LINE IN LEFT", "ONES WILL HAVE A PLAY", "FO 7"},
      {ResolveSkiedFoulDownRightLine, "SKYED FOUL DOWN THE RIGHT FIELD LINE", "WOBODA MAY HAVE A PLAY", "FO 9"},
  };
  for (const auto& c : cases) {
    for (const bool quick : {false, true}) {
      Prepare(0, 0);
      game.state.AnnouncerSpeed = quick ? 1 : 500;
      c.resolve(game);
      EXPECT_EQ(Codes(), c.code);
      EXPECT_EQ(game.state.Outs, 1);
      EXPECT_EQ(SawLine(c.first), !quick);
      EXPECT_EQ(SawLine(c.play), !quick);
      EXPECT_EQ(Lines().size(), quick ? 0u : 3u);
    }
  }
}

}  // namespace
}  // namespace tvr
