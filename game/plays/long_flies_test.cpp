/*
 * Checks long flies to the three outfields through their public entry points, on a fixture that
 * scripts dice, manager answers, runner speeds and fielder arms. Most tests walk a table of cases,
 * call Prepare with a base state and a number of outs for each row, and then compare bases, outs,
 * score sheet codes and announcer lines. Bases are written third, second, first, so "- DYOUNG -"
 * is a runner on second. The expected lines carry runner names without their first two letters.
 */
#include "game/plays/long_flies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/out_play_test_support.h"

namespace tvr {
namespace {

// These wrappers give the three plays one signature, so a table can hold them as member pointers;
// center is called with 0, meaning no starred park play.
class LongFly : public testing_support::OutPlayFixture {
 public:
  void ToLeft() { ResolveLongFlyToLeft(game); }
  void ToCenter() { ResolveLongFlyToCenter(game, 0); }
  void ToRight() { ResolveLongFlyToRight(game); }
};

TEST_F(LongFly, WithTwoOutsTheCatchEndsTheInning) {
  const struct {
    void (LongFly::*resolve)();
    const char* code;
  } fields[] = {{&LongFly::ToLeft, "FLY 7"}, {&LongFly::ToCenter, "FLY 8"}, {&LongFly::ToRight, "FLY 9"}};
  for (const auto& f : fields) {
    // Bases loaded with two outs: a runner on third must not score, and HomeBatting turning 1
    // shows that the sides changed.
    Prepare(7, 2);
    (this->*f.resolve)();
    EXPECT_EQ(Codes(), f.code);
    EXPECT_EQ(game.state.TeamRuns[0], 0);
    EXPECT_EQ(game.state.HomeBatting, 1);
    EXPECT_FALSE(shown.Saw("chart 31"));
    EXPECT_EQ(game.play.LongFlyFlag, 1);
    EXPECT_EQ(game.state.FlyBallPlay, 1);
  }
}

TEST_F(LongFly, TheRunnerOnSecondByTheField) {
  // Runner on second (DYOUNG), one out, the outfielders' arm B; asked, the
  // offense holds him.
  const struct {
    void (LongFly::*resolve)();
    const char* speed;
    bool chart31;
    bool asked;
    const char* line;  // about him; nullptr: not a word
  } cases[] = {
      // Left: he never moves.
      {&LongFly::ToLeft, "A", false, false, nullptr},
      // Right: only a speed-A runner tries.
      {&LongFly::ToRight, "B", true, false, "OUNG WILL HOLD AT SECOND"},
      {&LongFly::ToRight, "A", true, true, "OUNG WILL NOT TRY TO ADVANCE TO THIRD"},
      {&LongFly::ToCenter, "C", true, true, "OUNG WILL NOT TRY TO ADVANCE TO THIRD"},
  };
  for (const auto& c : cases) {
    speed["DYOUNG"] = c.speed;
    Prepare(2, 1);
    shown.managerAnswers = {"N"};
    (this->*c.resolve)();
    // Only the prefix is compared, because the digit after it is the fielder and differs by row.
    EXPECT_EQ(Codes().substr(0, 3), "LF ");
    EXPECT_EQ(game.state.Outs, 2);
    EXPECT_EQ(Bases(), "- DYOUNG -");
    EXPECT_EQ(shown.Saw("chart 31"), c.chart31) << c.speed;
    EXPECT_EQ(shown.Saw("ask TRY FOR THIRD?"), c.asked) << c.speed;
    if (c.line != nullptr) {
      EXPECT_TRUE(SawLine(c.line)) << c.speed;
    } else {
      // For left field the test searches every line, since a runner who stays put must not be
      // mentioned at all.
      for (const std::string& line : Lines()) EXPECT_EQ(line.find("OUNG"), std::string::npos) << line;
    }
  }
}

TEST_F(LongFly, TheTagUpForThirdBySpeedAndArm) {
  // Long fly to center, runner on second going: safe when the die reaches
  // the runner's speed against the center fielder's arm.
  const struct {
    const char* speed;
    const char* arm;
    int die;
    bool safe;
  } cases[] = {
      {"A", "A", 4, true},  {"A", "A", 3, false}, {"A", "C", 1, true},
      {"A", "C", 0, false}, {"A", "D", 0, true},  // always safe
      {"B", "B", 5, true},  {"B", "B", 4, false}, {"C", "A", 9, true},
      {"C", "A", 8, false}, {"C", "D", 6, true},  {"D", "D", 9, false},  // never safe
  };
  // The lowest safe die in the table rises with a slower runner and a better arm: 4 for A against
  // A, 5 for B against B, 9 for C against A, but 1 for A against C.
  for (const auto& c : cases) {
    speed["DYOUNG"] = c.speed;
    arm["TAGEE"] = c.arm;
    Prepare(2, 0);
    shown.managerAnswers = {"Y"};
    Dice({c.die});
    ToCenter();
    const std::string what = std::string(c.speed) + " against " + c.arm + " die " + std::to_string(c.die);
    EXPECT_EQ(Bases(), c.safe ? "DYOUNG - -" : "- - -") << what;
    EXPECT_EQ(game.state.Outs, c.safe ? 1 : 2) << what;
    // Starting from 5.0, the catch leaves 4.33; a runner thrown out costs another 0.67 and leaves
    // 3.66.
    EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, c.safe ? 4.33f : 3.66f) << what;
    // The die is used up even in the rows where the result does not depend on it.
    EXPECT_EQ(dice.Left(), 0u) << what;
    EXPECT_TRUE(shown.Saw("chart 9")) << what;
  }
}

TEST_F(LongFly, TheRunnerOnThirdScoresASacrificeFly) {
  const struct {
    int bases;
    const char* line;
    const char* after;  // with the runner on second holding
  } cases[] = {
      {3, "UNDLEY WILL SCORE", "- - -"},
      {4, "THIS WILL SCORE UNDLEY", "- - FJENKINS"},
      {6, "UNDLEY WILL SCORE EASILY", "- DYOUNG -"},
      {7, "UNDLEY TAGS UP AND HE WILL SCORE", "- DYOUNG FJENKINS"},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, 0);
    // The refusal matters only in states 6 and 7, where the runner on second could try for third
    // after the run; in 3 and 4 nobody is asked.
    shown.managerAnswers = {"N"};
    // The batter's counters are read before the play and compared as differences, so the totals he
    // starts with do not matter.
    const int16_t atBats = CubsField("DKKESSINGER", BattingField::GameAtBats);
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const int16_t sacrifices = CubsField("DKKESSINGER", BattingField::GameSacrificeFlies);
    ToCenter();
    const GameState& s = game.state;
    EXPECT_EQ(Codes(), "SF 8") << c.bases;
    EXPECT_TRUE(shown.Saw("line " + std::string(c.line))) << c.bases;
    EXPECT_EQ(s.TeamRuns[0], 1) << c.bases;
    EXPECT_EQ(s.Outs, 1) << c.bases;
    EXPECT_EQ(Bases(), c.after) << c.bases;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameAtBats) - atBats, -1) << c.bases;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn) - rbi, 1) << c.bases;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameSacrificeFlies) - sacrifices, 1) << c.bases;
    // On a long fly the runner on first never tags up.
    EXPECT_FALSE(shown.Saw("ask TRY FOR SECOND?")) << c.bases;
  }
}

TEST_F(LongFly, AnErrorResolvedBeforeEndsThePlay) {
  Prepare(3, 0);
  // A flag of 2 stops the play before the endurance charge, so the pitcher keeps 5.0 and neither
  // an out nor a code appears.
  game.state.ErrorCheckFlag = 2;
  ToRight();
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, 5.0f);
  EXPECT_EQ(Codes(), "");
}

TEST_F(LongFly, QuickPlayMakesTheSamePlayWithoutLines) {
  // Nobody is asked: the computer sends a speed-A runner against an arm C.
  speed["DYOUNG"] = "A";
  arm["TAGEE"] = "C";
  Prepare(6, 0);
  game.state.AnnouncerSpeed = 1;
  // Speed A against arm C is safe from 1 up, so a 5 brings the runner to third after the run has
  // scored.
  Dice({5});
  ToCenter();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Codes(), "SF 8");
  EXPECT_EQ(Bases(), "DYOUNG - -");
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(game.state.TeamRuns[0], 1);
  EXPECT_EQ(dice.Left(), 0u);
}

}  // namespace
}  // namespace tvr
