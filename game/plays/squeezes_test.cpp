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
  struct BuntRoll {
    int white, black, red;
    std::vector<int> later{};  // fresh red die, the double play's roll
  };
  struct After {
    const char* bases;  // third second first
    int16_t outs;
    int runs;
    const char* code;
  };
  // To the batter's line, and the fielding team's double plays.
  struct AddedCounts {
    int atBats, sacrifices, strikeouts, rbi, doublePlays;
  };
  struct Case {
    const char* what;
    int bases;
    int16_t outs = 0;
    BuntRoll roll;
    After after;
    AddedCounts added;
    float endurance;
  };
  const Case cases[] = {
      {.what = "run scores, third",
       .bases = 3,
       .roll = {.white = 2, .black = 3, .red = 5, .later = {2}},
       .after = {.bases = "- - -", .outs = 1, .runs = 1, .code = "SF  1-3"},
       .added = {.atBats = 0, .sacrifices = 1, .strikeouts = 0, .rbi = 1, .doublePlays = 0},
       .endurance = 4.33f},
      // Bases loaded: everybody up one, first base empty.
      {.what = "run scores, loaded",
       .bases = 7,
       .outs = 1,
       .roll = {.white = 1, .black = 1, .red = 5, .later = {6}},
       .after = {.bases = "DYOUNG FJENKINS -", .outs = 2, .runs = 1, .code = "SF  3-4"},
       .added = {.atBats = 0, .sacrifices = 1, .strikeouts = 0, .rbi = 1, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "run scores, second and third",
       .bases = 6,
       .roll = {.white = 2, .black = 2, .red = 5, .later = {0}},
       .after = {.bases = "DYOUNG - -", .outs = 1, .runs = 1, .code = "SF  5-3"},
       .added = {.atBats = 0, .sacrifices = 1, .strikeouts = 0, .rbi = 1, .doublePlays = 0},
       .endurance = 4.33f},
      // The missed bunt: the runner from third out, nothing else counted.
      {.what = "missed",
       .bases = 6,
       .roll = {.white = 4, .black = 4, .red = 5, .later = {3}},
       .after = {.bases = "- DYOUNG -", .outs = 1, .runs = 0, .code = ""},
       .added = {.atBats = 0, .sacrifices = 0, .strikeouts = 0, .rbi = 0, .doublePlays = 0},
       .endurance = 5.0f},
      // Out at home keeps the roll's red die for the fielder: the catcher.
      {.what = "out at home, second and third",
       .bases = 6,
       .roll = {.white = 5, .black = 4, .red = 8},
       .after = {.bases = "DYOUNG - DKKESSINGER", .outs = 1, .runs = 0, .code = "FO  2-1"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .rbi = 0, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "out at home, loaded",
       .bases = 7,
       .roll = {.white = 5, .black = 5, .red = 0},
       .after = {.bases = "DYOUNG FJENKINS DKKESSINGER", .outs = 1, .runs = 0, .code = "FO  5-2"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .rbi = 0, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "strikeout",
       .bases = 7,
       .roll = {.white = 5, .black = 6, .red = 5, .later = {4}},
       .after = {.bases = "RHUNDLEY DYOUNG FJENKINS", .outs = 1, .runs = 0, .code = "K"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 1, .rbi = 0, .doublePlays = 0},
       .endurance = 4.33f},
      {.what = "double play at the plate",
       .bases = 7,
       .roll = {.white = 6, .black = 5, .red = 5, .later = {0, 70}},
       .after = {.bases = "DYOUNG FJENKINS -", .outs = 2, .runs = 0, .code = "DP 563"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .rbi = 0, .doublePlays = 1},
       .endurance = 4.66f},
      {.what = "double play on a pop-up",
       .bases = 6,
       .roll = {.white = 6, .black = 6, .red = 5, .later = {5, 20}},
       .after = {.bases = "- DYOUNG -", .outs = 2, .runs = 0, .code = "DP 3-5"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .rbi = 0, .doublePlays = 1},
       .endurance = 4.66f},
      {.what = "the third baseman's pop-up",
       .bases = 3,
       .roll = {.white = 6, .black = 6, .red = 5, .later = {1, 49}},
       .after = {.bases = "- - -", .outs = 2, .runs = 0, .code = "5-3"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .rbi = 0, .doublePlays = 1},
       .endurance = 4.66f},
      {.what = "double play at the plate, catcher",
       .bases = 3,
       .roll = {.white = 6, .black = 6, .red = 5, .later = {9, 50}},
       .after = {.bases = "- - -", .outs = 2, .runs = 0, .code = "DP 253"},
       .added = {.atBats = 1, .sacrifices = 0, .strikeouts = 0, .rbi = 0, .doublePlays = 1},
       .endurance = 4.66f},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, c.outs, "Md");
    Roll(c.roll.white, c.roll.black, c.roll.red);
    for (int die : c.roll.later) dice.Push(die);
    Play();
    const GameState& s = game.state;
    const BatterCounts added = Added();
    EXPECT_EQ(dice.Left(), 0u) << c.what;
    EXPECT_EQ(Bases(), c.after.bases) << c.what;
    EXPECT_EQ(s.Outs, c.after.outs) << c.what;
    EXPECT_EQ(s.TeamRuns[0], c.after.runs) << c.what;
    EXPECT_EQ(Codes(), c.after.code) << c.what;
    EXPECT_EQ(added.atBats, c.added.atBats) << c.what;
    EXPECT_EQ(added.sacrifices, c.added.sacrifices) << c.what;
    EXPECT_EQ(added.strikeouts, c.added.strikeouts) << c.what;
    EXPECT_EQ(added.rbi, c.added.rbi) << c.what;
    EXPECT_EQ(SeaverOuts() - pitcherOuts, c.after.outs - c.outs) << c.what;
    EXPECT_NEAR(s.HomePitcherEndurance, c.endurance, 1e-4) << c.what;
    EXPECT_EQ(MetsDoublePlays() - doublePlays, c.added.doublePlays) << c.what;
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
