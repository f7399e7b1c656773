// A runner's speed and an outfielder's arm, read from their hitter cards.

#include "game/engine/runner_ratings.h"

#include <gtest/gtest.h>

#include "game/engine/baserunning_test_support.h"

namespace tvr {
namespace {

using namespace testing_support;

TEST(RunnerRatings, CardLettersAreReadTrimmedAndInAnyCase) {
  EXPECT_EQ(RatingLetterCode("b", 0), 'B');
  EXPECT_EQ(RatingLetterCode(" C", 0), 'C');
  // The second argument differs from case to case, which shows that a rejected field hands back
  // the caller's own value and not a fixed default. "E" tests the first letter past the accepted
  // range.
  EXPECT_EQ(RatingLetterCode(" ", 'A'), 'A');
  EXPECT_EQ(RatingLetterCode("E", 'D'), 'D');
  EXPECT_EQ(RatingLetterCode("1", 'B'), 'B');
}

class RunnerRatingCards : public BaseRunningFixture {
 protected:
  void SetUp() override {
    BaseRunningFixture::SetUp();
    // ReadRunnerSpeed looks up its player through RunnerName, so a runner has to be active before
    // it is called.
    game.state.RunnerName = kRunnerOnFirst;
  }
};

TEST_F(RunnerRatingCards, EachPlayerIsReadOnTheCardOfTheHandHeFaces) {
  // The visitors bat against a left-hander; the home fielder faces the
  // visitors' right-hander.
  game.state.HomePitcherThrows = "L";
  game.state.VisitorPitcherThrows = "R";
  HitterCard runner = batter;
  runner.Name = kRunnerOnFirst;
  // The runner's two cards carry different letters, so reading the card of the wrong hand would
  // give 'C' instead of 'A'.
  runner.SpeedLetter = "A";
  WriteHitterCardFile(HitterCardPath(season, "CUBS", OpposingHand::Left, kRunnerOnFirst), runner);
  runner.SpeedLetter = "C";
  WriteHitterCardFile(HitterCardPath(season, "CUBS", OpposingHand::Right, kRunnerOnFirst), runner);
  HitterCard fielder = batter;
  fielder.Name = "RSWOBODA";
  fielder.ArmLetter = "D";
  WriteHitterCardFile(HitterCardPath(season, "METS", OpposingHand::Right, "RSWOBODA"), fielder);
  fielder.ArmLetter = "A";
  WriteHitterCardFile(HitterCardPath(season, "METS", OpposingHand::Left, "RSWOBODA"), fielder);

  ReadRunnerSpeed(game);
  EXPECT_EQ(game.state.RunnerSpeedLetter, 'A');
  EXPECT_EQ(game.state.CurrentBatterNameLength, 7);
  // With `silent` at 1 no line is announced; the speed is read again and only the stored name
  // length differs afterwards.
  CheckRunnerSpeed(game, 1);
  EXPECT_EQ(game.state.CurrentBatterNameLength, 8);  // "FJENKINS" in full
  game.state.FielderPosition[0] = 9;
  ReadFielderArm(game, Side::Home);
  // The home fielder faces VisitorPitcherThrows "R", so his right-hand card counts; the left-hand
  // one would give 'A'.
  EXPECT_EQ(game.state.FielderArmLetter, 'D');
}

}  // namespace
}  // namespace tvr
