/*
 * Checks outfield fly outs down to the score sheet, the bases, the outs and the pitcher's
 * endurance. Each test sets runners and outs with Prepare, resolves the fly, and reads back the
 * game state and the recorded screen; the tag-up cases also queue the manager's answer and a die
 * for the throw. The log entry "chart 32" tells a tag-up from a plain out. Base codes 1 to 3 are a
 * lone runner on that base, 4 first and third, 5 first and second, 6 second and third, 7 loaded.
 */
#include "game/plays/fly_outs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/out_play_test_support.h"

namespace tvr {
namespace {

class FlyOut : public testing_support::OutPlayFixture {};

// With two out the catch is the third out, so the runner on third gets no question, whether the
// fly is short or not. HomeBatting at 1 shows that the half-inning has ended.
TEST_F(FlyOut, TwoOutsEndTheInningWithTheFlyCode) {
  for (const int16_t shortFly : {0, 1}) {
    Prepare(3, 2);
    game.state.ShortFlyFlag = shortFly;
    ResolveFlyOutToCenter(game);
    // The short fly's call writes the code itself, once.
    EXPECT_EQ(Codes(), "FLY 8") << shortFly;
    EXPECT_EQ(game.state.HomeBatting, 1) << shortFly;
    EXPECT_EQ(game.state.TeamRuns[0], 0) << shortFly;
    EXPECT_FALSE(shown.Saw("chart 32")) << shortFly;
  }
}

// Starts with one out, so 2 outs afterwards mean that the batter alone was retired. The endurance
// falls from 5.0 to 4.33, the 0.67 of one out.
TEST_F(FlyOut, NoRunnerMovesWithoutOneOnThird) {
  const struct {
    void (*resolve)(Game&);
    int bases;
    int16_t shortFly;
    const char* code;
  } cases[] = {
      {ResolveFlyOutToLeft, 5, 0, "FLY 7"},
      {ResolveFlyOutToRight, 2, 0, "FLY 9"},
      {ResolveFlyOutToCenter, 1, 0, "FLY 8"},
      // A short fly allows no tag-up.
      {ResolveFlyOutToCenter, 3, 1, "FLY 8"},
      {ResolveFlyOutToLeft, 7, 1, "FLY 7"},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, 1);
    const std::string before = Bases();
    game.state.ShortFlyFlag = c.shortFly;
    c.resolve(game);
    const std::string what = std::string(c.code) + " bases " + std::to_string(c.bases);
    EXPECT_EQ(Codes(), c.code) << what;
    EXPECT_EQ(Bases(), before) << what;
    EXPECT_EQ(game.state.Outs, 2) << what;
    EXPECT_FALSE(shown.Saw("chart 32")) << what;
    EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, 4.33f) << what;
  }
}

TEST_F(FlyOut, TheRunnerOnThirdTagsUpBySpeedAndArm) {
  // No out before the fly to center. The runner on third (RHUNDLEY) is
  // speed C against the center fielder's arm B: safe on 8 and 9.
  const struct {
    int bases;
    const char* answer;
    std::vector<int> dice;
    const char* codes;
    // Names in the order third, second, first, with a dash for an empty base.
    const char* after;
    int runs;
    // Outs after the play: 1 for the batter alone, 2 when the runner is thrown out too.
    int16_t outs;
    // UNDLEY is RHUNDLEY from his third letter on, the form in which the calls tell a runner.
    const char* line;
  } cases[] = {
      {3, "N", {}, "FLY 8", "RHUNDLEY - -", 0, 1, "UNDLEY WILL STAY PUT AT THIRD"},
      {3, "Y", {8}, "SF 8", "- - -", 1, 1, "HE SCORES!"},
      {3, "Y", {7}, "FLY 8", "- - -", 0, 2, "HE IS OUT!"},
      {4, "N", {}, "FLY 8", "RHUNDLEY - FJENKINS", 0, 1, "UNDLEY WILL BLUFF BUT HE STAYS AT THIRD"},
      {4, "Y", {9}, "SF 8", "- - FJENKINS", 1, 1, "HE IS SAFE AT THE PLATE!"},
      {4, "Y", {0}, "FLY 8", "- - FJENKINS", 0, 2, "HE IS OUT AT THE PLATE!"},
      {6, "Y", {8}, "SF 8", "- DYOUNG -", 1, 1, "HE SCORES"},
      {6, "Y", {2}, "FLY 8", "- DYOUNG -", 0, 2, "HE IS CALLED OUT AT THE PLATE! WHAT A THROW!"},
      {7, "Y", {9}, "SF 8", "- DYOUNG FJENKINS", 1, 1, "HE IS SAFE AT THE PLATE!"},
      {7, "N", {}, "FLY 8", "RHUNDLEY DYOUNG FJENKINS", 0, 1, "UNDLEY WILL NOT TRY TO SCORE"},
  };
  for (const auto& c : cases) {
    speed["RHUNDLEY"] = "C";
    arm["TAGEE"] = "B";
    Prepare(c.bases, 0);
    shown.managerAnswers = {c.answer};
    Dice(c.dice);
    // Read before the play, because the checks below compare differences and not totals.
    const int16_t atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const int16_t sacrifices = CubsField("DKKESSINGER", BattingField::GameSacrificeFlies);
    const int16_t doublePlays = MetsDoublePlays();
    ResolveFlyOutToCenter(game);
    const GameState& s = game.state;
    const std::string what = "bases " + std::to_string(c.bases) + " " + c.answer + " " + c.codes;
    EXPECT_TRUE(shown.Saw("chart 32")) << what;
    EXPECT_TRUE(shown.Saw("ask TRY TO SCORE?")) << what;
    EXPECT_EQ(Codes(), c.codes) << what;
    EXPECT_EQ(Bases(), c.after) << what;
    EXPECT_EQ(s.TeamRuns[0], c.runs) << what;
    EXPECT_EQ(s.Outs, c.outs) << what;
    EXPECT_TRUE(SawLine(c.line)) << what;
    // The N cases queue no die and the Y cases one; a die left over would mean that the throw was
    // not rolled.
    EXPECT_EQ(dice.Left(), 0u) << what;
    // A runner thrown out costs the pitcher as much as the batter's out.
    EXPECT_FLOAT_EQ(s.HomePitcherEndurance, c.outs == 2 ? 3.66f : 4.33f) << what;
    // The fly and the runner thrown out: a double play.
    EXPECT_EQ(MetsDoublePlays() - doublePlays, c.outs == 2 ? 1 : 0) << what;
    // The sacrifice fly: a run batted in, no at-bat.
    const bool scored = c.runs == 1;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats) - atBats, scored ? -1 : 0) << what;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn) - rbi, scored ? 1 : 0) << what;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameSacrificeFlies) - sacrifices, scored ? 1 : 0) << what;
  }
}

TEST_F(FlyOut, TheFirstAndThirdCallTellsTheTagAfterTheThrow) {
  Prepare(4, 0);
  shown.managerAnswers = {"Y"};
  Dice({9});
  ResolveFlyOutToLeft(game);
  const auto lines = Lines();
  // Guards the index below: with fewer than two lines, size() - 2 would wrap around or reach
  // before the calls of this play.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "UNDLEY IS GONNA TAG AND HE'S GONNA TRY TO SCORE");
  EXPECT_EQ(lines.back(), "HE IS SAFE AT THE PLATE!");
  EXPECT_EQ(Codes(), "SF 7");
}

// A flag of 2 on entry means that an error has already settled the play, so outs, score sheet and
// endurance (still 5.0) must stay as they are.
TEST_F(FlyOut, AnErrorResolvedBeforeEndsThePlay) {
  Prepare(3, 0);
  game.state.ErrorCheckFlag = 2;
  ResolveFlyOutToRight(game);
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_EQ(Codes(), "");
  EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, 5.0f);
}

}  // namespace
}  // namespace tvr
