#include "game/plays/rare_plays.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/file_io.h"
#include "common/game_side.h"
#include "game/engine/runners.h"
#include "game/plays/out_play_test_support.h"

namespace tvr {
namespace {

class RarePlay : public testing_support::OutPlayFixture {
 protected:
  // The dice of one roll of the chart.
  void Roll(int roll) {
    dice.Push(roll / 10 - 1);
    dice.Push(roll % 10 - 1);
  }
  int16_t VisitorSlot() const { return game.state.VisitorBattingSlot; }
};

bool Taken(int bases, int base) {
  static constexpr int kFlags[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                       {1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
  return kFlags[bases][base - 1] == 1;
}

// The score-sheet code of each second roll (the runner on third of the
// fixture has speed C: roll 24 picks him off).
std::string ExpectedCode(int roll, int bases, int outs) {
  const bool first = Taken(bases, 1);
  const bool third = Taken(bases, 3);
  switch (roll) {
    case 11:
      return "";  // 70 to 79 degrees: no pitch
    case 12:
    case 13:
      return "K";
    case 14:
      return first ? "SNG 3" : "SNG 9";
    case 15:
      return bases == 1 && outs < 2 ? "DP 9-3" : "FO 3";
    case 16:
      return first ? "DBL 8" : "GO 4-6-3";
    case 21:
      return bases == 0 ? "GO 7-3-1" : "SNG 1";
    case 22:
    case 23:
      if (!first) return !third || outs == 2 ? "GO 1-6-3" : "SF 3";
      return outs == 2 ? "GO 1-4" : "DP 143";
    case 24:
      return bases == 3 ? "PO 1" : "PO 3";
    case 25:
      return bases == 4 ? "PK 1" : "FI 5";
    case 26:
      return first ? "E8" : "E3";
    case 31:
      switch (bases) {
        case 0:
          return "E1";
        case 1:
          return outs == 2 ? "LO 9" : "DP 9";
        case 4:
          return outs == 2 ? "FC 4" : "DP 4";
        case 5:
          return outs == 2 ? "FLY 8" : "E3";
        default:
          return "";  // the batter is hurt before the pitch
      }
    case 32:
      return "FLY 5-7";
    case 33:
      return first ? "DBL E2" : "K E1";
    case 34:
      return "";
    case 42:
      return "SNG 6";
    case 62:
      return "K";
    case 63:
      return "INT 2-3";
    case 64:
      return "DBL 8";
    case 65:
      return "E8";
    case 66:
      return "";
    default:
      return "GO 6-3";
  }
}

TEST_F(RarePlay, EverySecondRollKeepsEveryRunnerOnABaseScoredOrOut) {
  game.Weather.Temperature = 75;
  for (int white = 1; white <= 6; ++white) {
    for (int black = 1; black <= 6; ++black) {
      const int roll = white * 10 + black;
      for (int bases = 0; bases <= 7; ++bases) {
        for (int16_t outs = 0; outs <= 2; ++outs) {
          game.state.VisitorBattingSlot = 1;  // a play before may have kept its batter up
          Prepare(bases, outs);
          GameState& s = game.state;
          s.AnnouncerSpeed = 1;
          for (int i = 0; i < 40; ++i) dice.Push(0);
          const std::string what =
              "roll " + std::to_string(roll) + " bases " + std::to_string(bases) + " outs " + std::to_string(outs);

          std::set<std::string> players = {BatterAtPlate(game)};
          for (int base = 1; base <= 3; ++base)
            if (RunnerFlag(s, base) == 1) players.insert(RunnerName(s, base));
          const int before = static_cast<int>(players.size());
          const auto runsBefore = CubsRuns();
          const int outsBefore = SeaverOuts();
          const int16_t slot = VisitorSlot();
          const size_t cell = static_cast<size_t>(s.ScoreSheetInningBase + slot);

          PlayRarePlaySecondRoll(game, static_cast<int16_t>(roll));

          const int scored = static_cast<int>(ScoredSince(runsBefore).size());
          const int outsMade = SeaverOuts() - outsBefore;
          const int sameBatter = VisitorSlot() == slot - 1 ? 1 : 0;
          EXPECT_EQ(s.TeamRuns[0], scored) << what;
          EXPECT_LE(outs + outsMade, 3) << what;
          EXPECT_EQ(TrimBlanks(s.VisitorScoreSheet[cell][0]), ExpectedCode(roll, bases, outs)) << what;
          if (s.VisitorBatting == 1) {
            EXPECT_EQ(s.Outs, outs + outsMade) << what;
            std::set<std::string> onBase;
            for (int base = 1; base <= 3; ++base) {
              if (RunnerFlag(s, base) != 1) continue;
              EXPECT_TRUE(players.contains(RunnerName(s, base))) << what;
              onBase.insert(RunnerName(s, base));
            }
            int occupied = s.RunnerOnFirst + s.RunnerOnSecond + s.RunnerOnThird;
            EXPECT_EQ(static_cast<int>(onBase.size()), occupied) << what << ": a runner on two bases";
            EXPECT_EQ(occupied + scored + outsMade + sameBatter, before) << what;
          } else {
            EXPECT_EQ(outs + outsMade, 3) << what;
            EXPECT_LE(scored + outsMade + sameBatter, before) << what;
          }
        }
      }
    }
  }
}

TEST_F(RarePlay, TheChartMarksTheFirstRollAndLeavesTheTextOptionAsItWas) {
  Prepare(0, 0);
  GameState& s = game.state;
  s.AnnouncerTextOn = false;
  Roll(11);
  Roll(12);
  RunRarePlayChart(game);
  EXPECT_TRUE(shown.Saw("chart 4"));
  EXPECT_TRUE(shown.Saw("mark 149,55,54,18"));
  EXPECT_FALSE(s.AnnouncerTextOn);
  EXPECT_EQ(Codes(), "K");
  EXPECT_EQ(s.Outs, 1);
}

TEST_F(RarePlay, ARollerToThePitcherWithTheBasesLoadedForcesTheRunnerAtThePlate) {
  Prepare(7, 1);
  GameState& s = game.state;
  const std::string third = s.RunnerNameThird;
  Roll(52);
  RunRarePlayChart(game);
  EXPECT_EQ(s.RunnerOnFirst + s.RunnerOnSecond + s.RunnerOnThird, 3);
  EXPECT_NE(s.RunnerNameThird, third);
  EXPECT_EQ(game.state.TeamRuns[0], 0);
  EXPECT_EQ(game.state.Outs, 2);
  EXPECT_EQ(Codes(), "FC 1-2");
}

TEST_F(RarePlay, ARollerToTheCatcherScoresTheRunnerFromThirdUnlessTwoAreOut) {
  Prepare(6, 0);
  const std::string second = game.state.RunnerNameSecond;
  Roll(63);
  RunRarePlayChart(game);
  EXPECT_EQ(game.state.TeamRuns[0], 1);
  EXPECT_EQ(Bases(), second + " - -");
  EXPECT_EQ(game.state.Outs, 1);

  Prepare(6, 2);
  Roll(63);
  RunRarePlayChart(game);
  EXPECT_EQ(game.state.TeamRuns[0], 0);
  EXPECT_EQ(game.state.Outs, 0);  // the third out changed sides
}

TEST_F(RarePlay, APickoffThatEndsTheInningBringsTheSameVisitorUpNextInning) {
  // The fake to third and throw to first with two out: the batting slot
  // that goes back is the visitors', though the out changed sides.
  Prepare(4, 2);
  GameState& s = game.state;
  const int16_t visitorSlot = s.VisitorBattingSlot;
  const int16_t homeSlot = s.HomeBattingSlot;
  PlayRarePlaySecondRoll(game, 25);
  EXPECT_EQ(s.VisitorBatting, 0);
  EXPECT_EQ(s.VisitorBattingSlot, visitorSlot - 1);
  EXPECT_EQ(s.HomeBattingSlot, homeSlot);
}

TEST_F(RarePlay, ARunnerBreakingFromThirdNeverWaitsForHandDiceInQuickPlay) {
  // The home side rolls by hand while it bats; in quick play the computer
  // rolls the die of the rundown.
  Prepare(3, 0);
  GameState& s = game.state;
  SetBattingSide(s, Side::Home);
  s.InningValue = 2.5f;
  s.HomeManualDice = true;
  s.HomeBattingSlot = 1;
  s.AnnouncerSpeed = 1;
  s.RunnerNameThird = s.HomeLineup[7];
  speed[TrimBlanks(s.HomeLineup[7])] = "B";
  WritePlayerCards();
  shown.manualRolls.push_back(ManualDiceRoll{1, 1, 9});
  dice.Push(2);  // the computer's die: he sneaks back
  PlayRarePlaySecondRoll(game, 24);
  EXPECT_EQ(shown.manualRolls.size(), 1u);
  EXPECT_EQ(s.RunnerOnThird, 1);
  EXPECT_EQ(s.Outs, 0);
}

TEST_F(RarePlay, AMuffWithTheInfieldInHoldsTheRunnerOnThird) {
  Prepare(3, 1);
  GameState& s = game.state;
  s.InfieldIn = 1;
  const std::string third = s.RunnerNameThird;
  PlayRarePlaySecondRoll(game, 26);
  EXPECT_EQ(Bases(), third + " - " + BatterAtPlate(game));
  EXPECT_EQ(s.ErrorCheckFlag, 1);

  Prepare(3, 1);
  s.InfieldIn = 0;
  PlayRarePlaySecondRoll(game, 26);
  EXPECT_EQ(s.TeamRuns[0], 1);
  EXPECT_EQ(Bases(), "- - " + BatterAtPlate(game));
}

TEST_F(RarePlay, TheDelayIsAPowerFailureUnderEveryRoofAndRainElsewhere) {
  const std::string power =
      "WHOA BABY! IT JUST GOT DARK IN HERE     LOOKS LIKE A POWER PROBLEM     MUST BE STORMS IN THE AREA     WELL THE "
      "LIGHTS HAVE JUST COME BACK ON";
  for (const char* park : {"OLYMPIC STADIUM", "SKYDOME", "WRIGLEY FIELD"}) {
    Prepare(0, 0);
    game.Weather.ParkName = park;
    PlayRarePlaySecondRoll(game, 66);
    EXPECT_EQ(SawLine(power), std::string(park) != "WRIGLEY FIELD") << park;
    EXPECT_EQ(VisitorSlot(), 0) << park;  // the same batter again
    game.state.VisitorBattingSlot = 1;
  }
}

}  // namespace
}  // namespace tvr
