#include "game/plays/squeezes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/out_play_test_support.h"
#include "game/engine/outs.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/running_game.h"

namespace tvr {
namespace {

// The visitors squeeze: KESSINGER at the plate, RHUNDLEY on third, DYOUNG
// on second, FJENKINS on first as the bases say; the computer manages them,
// so first and third is a sacrifice and the squeeze is played directly.
class Squeeze : public testing_support::OutPlayFixture {
 protected:
  void Prepare(int bases, int16_t outs, const char* rating) {
    batter.BuntRating = rating;
    OutPlayFixture::Prepare(bases, outs);
    game.state.VisitorBattingSlot = 1;  // a missed squeeze steps it back
    UpdateBaseState(game);
    before = Counts();
    pitcherOuts = SeaverOuts();
    doublePlays = MetsDoublePlays();
  }
  void Roll(int white, int black, int red) {
    dice.Push(red);
    dice.Push(white - 1);
    dice.Push(black - 1);
  }
  // As the offense dispatch plays it: the at-bat counted first.
  void Play() {
    AddBatterAtBat(game);
    ResolveSqueeze(game);
  }
  struct BatterCounts {
    int atBats, sacrifices, strikeouts, rbi;
  };
  BatterCounts Counts() {
    return {CubsField("DKKESSINGER", BattingField::GameAtBats),
            CubsField("DKKESSINGER", BattingField::GameSacrificeFlies),
            CubsField("DKKESSINGER", BattingField::GameStrikeouts),
            CubsField("DKKESSINGER", BattingField::GameRunsBattedIn)};
  }
  BatterCounts Added() {
    const BatterCounts now = Counts();
    return {now.atBats - before.atBats, now.sacrifices - before.sacrifices, now.strikeouts - before.strikeouts,
            now.rbi - before.rbi};
  }

  BatterCounts before{};
  int pitcherOuts = 0, doublePlays = 0;
};

TEST_F(Squeeze, TheOutcomesByBases) {
  const struct {
    const char* what;
    int bases;
    int16_t outs;
    int white, black, red;
    std::vector<int> laterDice;  // fresh red die, the double play's roll
    const char* after;
    int16_t outsAfter;
    int runs;
    const char* code;
    int atBats, sacrifices, strikeouts, rbi;
    float endurance;
    int doublePlays;
  } cases[] = {
      {"run scores, third", 3, 0, 2, 3, 5, {2}, "- - -", 1, 1, "SF  1-3", 0, 1, 0, 1, 4.33f, 0},
      // Bases loaded: everybody up one, first base empty.
      {"run scores, loaded", 7, 1, 1, 1, 5, {6}, "DYOUNG FJENKINS -", 2, 1, "SF  3-4", 0, 1, 0, 1, 4.33f, 0},
      {"run scores, second and third", 6, 0, 2, 2, 5, {0}, "DYOUNG - -", 1, 1, "SF  5-3", 0, 1, 0, 1, 4.33f, 0},
      // The missed bunt: the runner from third out, nothing else counted.
      {"missed", 6, 0, 4, 4, 5, {3}, "- DYOUNG -", 1, 0, "", 0, 0, 0, 0, 5.0f, 0},
      // Out at home keeps the roll's red die for the fielder: the catcher.
      {"out at home, second and third",
       6,
       0,
       5,
       4,
       8,
       {},
       "DYOUNG - DKKESSINGER",
       1,
       0,
       "FO  2-1",
       1,
       0,
       0,
       0,
       4.33f,
       0},
      {"out at home, loaded", 7, 0, 5, 5, 0, {}, "DYOUNG FJENKINS DKKESSINGER", 1, 0, "FO  5-2", 1, 0, 0, 0, 4.33f, 0},
      {"strikeout", 7, 0, 5, 6, 5, {4}, "RHUNDLEY DYOUNG FJENKINS", 1, 0, "K", 1, 0, 1, 0, 4.33f, 0},
      {"double play at the plate", 7, 0, 6, 5, 5, {0, 70}, "DYOUNG FJENKINS -", 2, 0, "DP 563", 1, 0, 0, 0, 4.66f, 1},
      {"double play on a pop-up", 6, 0, 6, 6, 5, {5, 20}, "- DYOUNG -", 2, 0, "DP 3-5", 1, 0, 0, 0, 4.66f, 1},
      {"the third baseman's pop-up", 3, 0, 6, 6, 5, {1, 49}, "- - -", 2, 0, "5-3", 1, 0, 0, 0, 4.66f, 1},
      {"double play at the plate, catcher", 3, 0, 6, 6, 5, {9, 50}, "- - -", 2, 0, "DP 253", 1, 0, 0, 0, 4.66f, 1},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, c.outs, "Md");
    Roll(c.white, c.black, c.red);
    for (int die : c.laterDice) dice.Push(die);
    Play();
    const GameState& s = game.state;
    const BatterCounts added = Added();
    EXPECT_EQ(dice.Left(), 0u) << c.what;
    EXPECT_EQ(Bases(), c.after) << c.what;
    EXPECT_EQ(s.Outs, c.outsAfter) << c.what;
    EXPECT_EQ(s.TeamRuns[0], c.runs) << c.what;
    EXPECT_EQ(Codes(), c.code) << c.what;
    EXPECT_EQ(added.atBats, c.atBats) << c.what;
    EXPECT_EQ(added.sacrifices, c.sacrifices) << c.what;
    EXPECT_EQ(added.strikeouts, c.strikeouts) << c.what;
    EXPECT_EQ(added.rbi, c.rbi) << c.what;
    EXPECT_EQ(SeaverOuts() - pitcherOuts, c.outsAfter - c.outs) << c.what;
    EXPECT_NEAR(s.HomePitcherEndurance, c.endurance, 1e-4) << c.what;
    EXPECT_EQ(MetsDoublePlays() - doublePlays, c.doublePlays) << c.what;
    EXPECT_EQ(s.VisitorBattingSlot, std::string(c.what) == "missed" ? 0 : 1) << c.what;
  }
}

// The third baseman's throw to first goes wild: the runners move up on the
// error, and the batter, who is no out, has still made a sacrifice, so that
// his plate appearance is counted.
TEST_F(Squeeze, AnErrorOnTheThrowToFirstIsStillASacrifice) {
  Prepare(3, 0, "Md");
  HitterCard card;
  card.Name = "EKCHARLES";
  card.Bats = "RIGHT";
  card.RatingLevel = 1;
  card.ErrorRating = 1;
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
    WriteHitterCardFile(HitterCardPath(season, "METS", hand, "EKCHARLES"), card);
  testing_support::FieldingCardRow row;
  row.error = "GB:9   FB:1   POP:1  HIT:1   STL:1   ";
  UseFieldingCard(row);
  Roll(2, 3, 0);
  dice.Push(0);  // the fresh die: the third baseman
  dice.Push(0);  // the fielding flip card of the error check
  Play();
  const BatterCounts added = Added();
  EXPECT_EQ(dice.Left(), 0u);
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_EQ(added.atBats, 0);
  EXPECT_EQ(added.sacrifices, 1);
  EXPECT_EQ(SeaverOuts(), pitcherOuts);
}

TEST_F(Squeeze, WithTwoOutTheRunCountsBeforeTheThirdOut) {
  Prepare(3, 2, "Ex");
  Roll(1, 1, 5);
  dice.Push(2);
  Play();
  const GameState& s = game.state;
  EXPECT_EQ(s.TeamRuns[0], 1);
  EXPECT_EQ(s.VisitorLineScore[3], 1);
  EXPECT_EQ(s.HomeBatting, 1);
  EXPECT_EQ(Bases(), "- - -");
}

TEST_F(Squeeze, AMissedSqueezeBringsTheLeadoffBatterUpAgain) {
  Prepare(3, 1, "Pr");
  Roll(3, 2, 5);
  dice.Push(4);
  Play();
  GameState& s = game.state;
  EXPECT_EQ(s.VisitorBattingSlot, 0);
  EXPECT_EQ(s.Outs, 2);
  // The turn that comes back is his only at-bat.
  EXPECT_EQ(Added().atBats, 0);
}

TEST_F(Squeeze, TheShownSqueezeTellsItAndMarksTheChart) {
  Prepare(3, 0, "Vg");
  Roll(1, 1, 5);
  dice.Push(2);
  Play();
  const auto lines = Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "KESSINGER SQUARES");
  EXPECT_EQ(lines[1], "THE SQUEEZE IS ON!");
  EXPECT_TRUE(shown.Saw("chart 23"));
  EXPECT_TRUE(shown.Saw("mark 73,68,52,18"));
  EXPECT_TRUE(shown.Saw("close chart"));
}

// The double play's kind is rolled on the game's dice whether the game is
// shown or not, so both end alike.
TEST_F(Squeeze, TheDoublePlayIsTheSameShownOrQuick) {
  for (bool quick : {false, true}) {
    Prepare(7, 0, "Ex");
    if (quick) game.state.AnnouncerSpeed = 1;
    game.state.PhraseRollValue = 10;  // a stale roll decides nothing
    Roll(6, 6, 5);
    dice.Push(3);
    dice.Push(80);
    Play();
    EXPECT_EQ(Bases(), "DYOUNG FJENKINS -") << quick;
    EXPECT_EQ(Codes(), "DP 123") << quick;
    EXPECT_EQ(Lines().empty(), quick) << quick;
  }
}

}  // namespace
}  // namespace tvr
