// The runner's speed, the outfielder's arm and the four base-advance charts.

#include "game/engine/advance_charts.h"

#include <gtest/gtest.h>

#include <array>

#include "game/engine/baserunning_test_support.h"

namespace tvr {
namespace {

using namespace testing_support;

using ChartHalf = std::array<std::array<int16_t, 4>, 3>;  // speed A..C by arm A..D

// The charts as the board game prints them.
constexpr ChartHalf kSinglesCenter = {{{0, 0, 0, 0}, {3, 3, 1, 0}, {7, 6, 4, 3}}};
constexpr ChartHalf kSinglesCorner = {{{5, 4, 3, 2}, {9, 8, 6, 5}, {10, 10, 9, 8}}};
constexpr ChartHalf kFlyBall = {{{4, 3, 1, 1}, {6, 5, 4, 3}, {9, 8, 7, 6}}};
constexpr ChartHalf kDoublesFewerOuts = {{{5, 4, 3, 2}, {7, 6, 5, 4}, {10, 9, 8, 7}}};
constexpr ChartHalf kDoublesTwoOuts = {{{3, 2, 1, 0}, {5, 5, 3, 2}, {8, 7, 6, 5}}};
constexpr std::array<int16_t, 3> kThirdToHome = {2, 5, 8};

class AdvanceCharts : public BaseRunningFixture {
 protected:
  // The chart routines rate the runner named in RunnerName, so the tests only need to change
  // speed[kRunnerOnFirst] to change the row that is read.
  void SetUp() override {
    BaseRunningFixture::SetUp();
    game.state.RunnerName = kRunnerOnFirst;
  }

  // The threshold is preset to -1, which is in no chart cell, so a routine that sets nothing
  // cannot pass on a value left by the call before.
  int16_t Threshold(void (*chart)(Game&), int16_t fielder, int16_t outs) {
    game.state.FielderPosition[0] = fielder;
    game.state.Outs = outs;
    game.state.AdvanceThreshold = -1;
    chart(game);
    return game.state.AdvanceThreshold;
  }
  // The doubles routine takes a second argument and does not fit the function pointer of
  // Threshold, hence its own helper.
  int16_t Doubles(int16_t outs, int16_t fewerOutsFlag) {
    game.state.FielderPosition[0] = 8;
    game.state.Outs = outs;
    CheckDoublesBaseRunner(game, fewerOutsFlag);
    return game.state.AdvanceThreshold;
  }
};

TEST_F(AdvanceCharts, EverySpeedAgainstEveryArmReadsTheChartCell) {
  for (int speedRow = 0; speedRow < 3; ++speedRow) {
    for (int armColumn = 0; armColumn < 4; ++armColumn) {
      // Speed goes into the map before Arms is called, because Arms writes the cards, and only
      // when its letter differs from the last. Going from row A to row B the arm returns from D to
      // A, so the new speed is written with it; in the other order it would miss that write.
      speed[kRunnerOnFirst] = std::string(1, static_cast<char>('A' + speedRow));
      Arms(std::string(1, static_cast<char>('A' + armColumn)));
      SCOPED_TRACE(speed[kRunnerOnFirst] + " against " + arm["TAGEE"]);
      const int16_t center = kSinglesCenter[speedRow][armColumn];
      const int16_t corner = kSinglesCorner[speedRow][armColumn];
      // Position 8 takes the center half, 7 and 9 share the corner half. The outs vary from 0 to 2
      // although this chart does not depend on them.
      EXPECT_EQ(Threshold(CheckSinglesRunnerAdvance, 8, 0), center);
      EXPECT_EQ(Threshold(CheckSinglesRunnerAdvance, 7, 1), corner);
      EXPECT_EQ(Threshold(CheckSinglesRunnerAdvance, 9, 2), corner);
      EXPECT_EQ(Threshold(CheckFlyBallAdvance, 9, 0), kFlyBall[speedRow][armColumn]);
      EXPECT_EQ(Threshold(CheckThirdToHome, 8, 1), kThirdToHome[speedRow]);
      EXPECT_EQ(Doubles(0, 0), kDoublesFewerOuts[speedRow][armColumn]);
      EXPECT_EQ(Doubles(1, 0), kDoublesFewerOuts[speedRow][armColumn]);
      EXPECT_EQ(Doubles(2, 0), kDoublesTwoOuts[speedRow][armColumn]);
      // A nonzero flag overrides the two outs: speed A against arm A gives 5 here, where the line
      // above expects 3.
      EXPECT_EQ(Doubles(2, 1), kDoublesFewerOuts[speedRow][armColumn]);
      EXPECT_EQ(game.state.RunnerSpeedLetter, 'A' + speedRow);
      EXPECT_EQ(game.state.FielderArmLetter, 'A' + armColumn);
    }
  }
}

TEST_F(AdvanceCharts, ARunnerTheChartsDoNotRateIsNeverSafe) {
  // Speed D has no row: no threshold left over from the runner before.
  speed[kRunnerOnFirst] = "D";
  WritePlayerCards();
  for (auto chart : {CheckSinglesRunnerAdvance, CheckFlyBallAdvance, CheckThirdToHome}) {
    // Starting from 0, the always-safe value, shows that the routine overwrites the threshold even
    // when the chart has no cell for the runner.
    game.state.AdvanceThreshold = 0;
    chart(game);
    EXPECT_EQ(game.state.AdvanceThreshold, kNeverSafeThreshold);
  }
  game.state.AdvanceThreshold = 0;
  CheckDoublesBaseRunner(game, 0);
  EXPECT_EQ(game.state.AdvanceThreshold, kNeverSafeThreshold);
}

TEST_F(AdvanceCharts, CardLettersAreReadTrimmedAndInAnyCase) {
  speed[kRunnerOnFirst] = "b";
  arm["TAGEE"] = " ";
  WritePlayerCards();
  game.state.FielderArmLetter = 'C';
  game.state.FielderPosition[0] = 8;
  CheckSinglesRunnerAdvance(game);
  EXPECT_EQ(game.state.RunnerSpeedLetter, 'B');
  // A blank arm keeps the arm read before.
  EXPECT_EQ(game.state.FielderArmLetter, 'C');
  // Row B, column C of the center half holds 1, so the kept arm letter really took part in the
  // lookup.
  EXPECT_EQ(game.state.AdvanceThreshold, 1);
}

TEST_F(AdvanceCharts, AShownChartMarksItsCellAndTheRatingLinesAreAlwaysWritten) {
  ShowGame();
  game.state.AnnouncerTextOn = false;
  speed[kRunnerOnFirst] = "B";
  Arms("C");
  game.state.FielderPosition[0] = 8;
  CheckSinglesRunnerAdvance(game);
  EXPECT_EQ(game.state.AdvanceThreshold, 1);
  EXPECT_TRUE(shown.Saw("chart 7"));
  // Column C starts at x 419 and row B at y 215 in the center half; 44 by 19 is the cell size.
  EXPECT_TRUE(shown.Saw("mark 419,215,44,19"));
  EXPECT_TRUE(shown.Saw("close chart"));
  EXPECT_TRUE(SawLine("TRYING TO ADVANCE ON THE ARM OF GEE"));
  EXPECT_TRUE(SawLine("CHECKING FOR POSSIBLE BASE ADVANCE BY ENKINS"));
  EXPECT_FALSE(game.state.AnnouncerTextOn);
}

TEST_F(AdvanceCharts, TheDoublesChartWritesTheSpeedLineOnlyForItsTwoOutsHalf) {
  ShowGame();
  speed[kRunnerOnFirst] = "A";
  Arms("D");
  game.state.FielderPosition[0] = 9;
  game.state.Outs = 2;
  CheckDoublesBaseRunner(game, 0);
  EXPECT_EQ(game.state.AdvanceThreshold, 0);
  EXPECT_TRUE(shown.Saw("mark 440,97,44,19"));
  EXPECT_EQ(shown.Count("line CHECKING FOR POSSIBLE BASE ADVANCE BY ENKINS"), 1);

  // Without clearing the log, the speed line from the first call would make the last check fail.
  shown.log.clear();
  CheckDoublesBaseRunner(game, 1);
  EXPECT_EQ(game.state.AdvanceThreshold, 2);
  EXPECT_TRUE(shown.Saw("mark 176,97,44,19"));
  EXPECT_FALSE(shown.Saw("line CHECKING FOR POSSIBLE BASE ADVANCE BY ENKINS"));
}

TEST_F(AdvanceCharts, QuickPlaySetsTheSameThresholdWithNothingShown) {
  speed[kRunnerOnFirst] = "C";
  Arms("A");
  shown.log.clear();
  game.state.FielderPosition[0] = 7;
  CheckSinglesRunnerAdvance(game);
  // This 10 is a printed cell, speed C against arm A in the corner half, and not the fallback for
  // an unrated runner.
  EXPECT_EQ(game.state.AdvanceThreshold, 10);
  EXPECT_TRUE(shown.log.empty());
}

}  // namespace
}  // namespace tvr
