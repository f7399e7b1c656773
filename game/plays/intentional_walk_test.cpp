/*
 * Walks the batter on purpose from each of the eight base states and checks who stands where, the
 * run forced in, and the batter's, runner's and pitcher's counters. A second test repeats one
 * state in quick play, where the line goes but the moves and the code stay.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/engine/out_play_test_support.h"
#include "game/engine/outs.h"
#include "game/plays/running_game.h"

namespace tvr {
namespace {

class IntentionalWalk : public testing_support::OutPlayFixture {};

// The names read third, second, first. A runner moves only if every base behind him is taken: in
// row 6 first is open, so both stay, while in row 7 all three move and RHUNDLEY scores.
TEST_F(IntentionalWalk, TheForcedRunnersMoveUp) {
  const struct {
    int bases;
    const char* after;
    int runs;
  } cases[] = {
      {0, "- - DKKESSINGER", 0},
      {1, "- FJENKINS DKKESSINGER", 0},
      {2, "- DYOUNG DKKESSINGER", 0},
      {3, "RHUNDLEY - DKKESSINGER", 0},
      // First and third: the runner on third stays.
      {4, "RHUNDLEY FJENKINS DKKESSINGER", 0},
      {5, "DYOUNG FJENKINS DKKESSINGER", 0},
      {6, "RHUNDLEY DYOUNG DKKESSINGER", 0},
      {7, "DYOUNG FJENKINS DKKESSINGER", 1},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, 1);
    // Player counters are compared as differences from here, but TeamRuns is compared directly, so
    // each row has to start with no runs.
    const int walks = CubsField("DKKESSINGER", BattingField::GameWalks);
    const int rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const int runs = CubsField("RHUNDLEY", BattingField::GameRunsScored);
    const int allowed = SeaverField(PitchingField::GameWalks);
    const int earned = SeaverField(PitchingField::GameEarnedRuns);
    ResolveIntentionalWalk(game);
    const GameState& s = game.state;
    EXPECT_EQ(Bases(), c.after) << c.bases;
    EXPECT_EQ(s.TeamRuns[0], c.runs) << c.bases;
    EXPECT_EQ(Codes(), "IW") << c.bases;
    EXPECT_EQ(s.Outs, 1) << c.bases;
    EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 5.0f) << c.bases;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameWalks) - walks, 1) << c.bases;
    EXPECT_EQ(SeaverField(PitchingField::GameWalks) - allowed, 1) << c.bases;
    // The run forced in: the batter's run batted in, an earned run.
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn) - rbi, c.runs) << c.bases;
    EXPECT_EQ(CubsField("RHUNDLEY", BattingField::GameRunsScored) - runs, c.runs) << c.bases;
    EXPECT_EQ(SeaverField(PitchingField::GameEarnedRuns) - earned, c.runs) << c.bases;
    EXPECT_EQ(Lines(), std::vector<std::string>{"THEY'RE GOING TO PUT KESSINGER ON"}) << c.bases;
  }
}

// First and second are taken, so both runners are forced up one base without a run. The speed is
// set after Prepare, just before the walk.
TEST_F(IntentionalWalk, QuickPlayWalksAlikeWithoutALine) {
  Prepare(5, 0);
  game.state.AnnouncerSpeed = 1;
  ResolveIntentionalWalk(game);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Bases(), "DYOUNG FJENKINS DKKESSINGER");
  EXPECT_EQ(Codes(), "IW");
}

}  // namespace
}  // namespace tvr
