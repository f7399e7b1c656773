/*
 * Tests the pitch that gets away in its two steps: the check of rating plus die against the
 * catcher, and the play that moves the runners and charges pitcher or catcher. The steps are
 * linked by DecisionDieValue, which the check rerolls when it succeeds and the play then reads.
 * Tests of the play alone set that die directly. Further cases cover which of the pitcher's cards
 * is read and the lines on the screen.
 */
#include "game/plays/wild_pitches.h"

#include <gtest/gtest.h>

#include "game/plays/dispatch.h"
#include "game/plays/steal_test_support.h"

namespace tvr {
namespace {

using testing_support::StealFixture;

class WildPitches : public StealFixture {};

TEST_F(WildPitches, PitcherRatingAndDieAgainstTheCatcher) {
  // The rows sit on both sides of each limit. With a catcher of 1, a total of 3 gets away and 4
  // does not; at the low end -7 + 0 = -7 does and -9 + 1 = -8 does not.
  const struct {
    int16_t wildPitchRating, die, catcherRange;
    bool happens;
  } cases[] = {
      {3, 0, 1, true},    // total 3 against a catcher of 1
      {3, 1, 1, false},   // total 4
      {-7, 0, 1, true},   // total -7
      {-9, 1, 1, false},  // total -8
      {5, 4, 4, true},    // total 9 against a catcher of 4
      {5, 5, 4, false},   //
      {0, 0, 5, false},   // a catcher outside 1..4 never lets one by
      {0, 0, 0, false},   //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Pitcher(0, 0, "Fr", c.wildPitchRating);
    Catcher("C", 20, c.catcherRange);
    PutRunners(1);
    sg.state.DecisionDieValue = c.die;
    // A die is queued only when the pitch gets away. In the other rows the queue is empty, and the
    // decision die is not rolled again.
    if (c.happens) dice.Push(8);  // the new die: which of the two
    EXPECT_EQ(CheckWildPitchPassedBall(sg), c.happens);
    EXPECT_EQ(sg.state.FielderPosition[0], 2);
    // The check leaves the catcher's range in the second element, beside his position in the
    // first.
    EXPECT_EQ(sg.state.FielderPosition[1], c.catcherRange);
    if (c.happens) {
      EXPECT_EQ(sg.state.DecisionDieValue, 8);
    }
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// A switch hitter bats left against a right-handed pitcher, so the card against left-handers
// applies. The two cards differ only in their rating, 5 and 1, so the result tells which was read.
TEST_F(WildPitches, SwitchHitterReadsThePitchersCardAgainstLeftHanders) {
  batter.Bats = "BOTH";
  WriteCards();
  PitcherCard left = pitcher;
  left.WildPitchRating = 5;
  WritePitcherCardFile(PitcherCardPath(season, "METS", OpposingHand::Left, "TSEAVER"), left);
  PitcherCard right = pitcher;
  right.WildPitchRating = 1;
  WritePitcherCardFile(PitcherCardPath(season, "METS", OpposingHand::Right, "TSEAVER"), right);
  EXPECT_EQ(ReadPitcherWildPitchRating(sg), 5);  // TSEAVER throws right
}

TEST_F(WildPitches, EveryRunnerMovesUpAndTheChargeGoesByTheDie) {
  const struct {
    int baseState;
    const char* bases;
    int16_t runs;
  } cases[] = {
      {1, "- FJENKINS -", 0},      {2, "DYOUNG - -", 0},        {3, "- - -", 1},
      {4, "- FJENKINS -", 1},      {5, "DYOUNG FJENKINS -", 0}, {6, "DYOUNG - -", 1},
      {7, "DYOUNG FJENKINS -", 1},
  };
  // 7 and 8 lie on either side of the dividing line: 7 is a wild pitch and 8 a passed ball.
  for (const int16_t die : {7, 8}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(die) + " " + std::to_string(c.baseState));
      GameState& s = sg.state;
      PutRunners(c.baseState);
      Runs(s, Side::Visitors) = 0;
      s.DecisionDieValue = die;
      // The shortstop's position stands for whatever fielder was set before; the play must hand it
      // back although it is about pitcher and catcher.
      s.FielderPosition[0] = 6;
      const int16_t wildPitches = SeaverField(PitchingField::GameWildPitches);
      const int16_t earned = SeaverField(PitchingField::GameEarnedRuns);
      const int16_t allowed = SeaverField(PitchingField::GameRunsAllowed);
      const int16_t passedBalls = Mets("JGROTE", BattingField::GamePassedBalls);
      ResolveWildPitchOrPassedBall(sg);
      EXPECT_EQ(Bases(), c.bases);
      EXPECT_EQ(Runs(s, Side::Visitors), c.runs);
      EXPECT_EQ(SeaverField(PitchingField::GameWildPitches) - wildPitches, die == 7 ? 1 : 0);
      EXPECT_EQ(Mets("JGROTE", BattingField::GamePassedBalls) - passedBalls, die == 8 ? 1 : 0);
      EXPECT_EQ(SeaverField(PitchingField::GameRunsAllowed) - allowed, c.runs);
      // A run on a passed ball is unearned.
      EXPECT_EQ(SeaverField(PitchingField::GameEarnedRuns) - earned, die == 7 ? c.runs : 0);
      EXPECT_EQ(s.FielderPosition[0], 6);
    }
  }
}

TEST_F(WildPitches, CallOnTheScreen) {
  Show();
  PutRunners(7);
  sg.state.DecisionDieValue = 8;
  ResolveWildPitchOrPassedBall(sg);
  EXPECT_TRUE(SawLine("UNDLEY SCORES"));
  EXPECT_TRUE(SawLine("RUNNERS GO TO SECOND AND THIRD"));
  EXPECT_TRUE(SawLine("ROTE IS CHARGED WITH A PASSED BALL"));
  // With the bases empty nobody moves, yet the charge is still announced. The log is cleared first
  // so that the line must come from this second play.
  PutRunners(0);
  sg.state.DecisionDieValue = 3;
  asked.log.clear();
  ResolveWildPitchOrPassedBall(sg);
  EXPECT_TRUE(SawLine("EAVER IS CHARGED WITH A WILD PITCH"));
}

}  // namespace
}  // namespace tvr
