// The marks of the SP outs chart (41) and the low-average batter chart (43).

#include <gtest/gtest.h>

#include <string>

#include "game/engine/play_test_support.h"
#include "game/plays/result_codes.h"

namespace tvr {
namespace {

class GradeChartHighlight : public ::testing::Test {
 protected:
  void SetUp() override {
    game.state.AnnouncerSpeed = 500;
    game.state.ManualChartsOn = false;
  }
  testing_support::TestDice dice;
  SeededRandom words{3};
  testing_support::PlayScreen shown;
  Game game{dice, words, shown};
};

TEST_F(GradeChartHighlight, TheMarkThenTheChartCloses) {
  game.state.DecisionDieValue = 5;
  HighlightSPOuts(game);
  EXPECT_EQ(shown.log, (std::vector<std::string>{"mark 89,107,42,17", "close chart"}));

  shown.log.clear();
  game.state.DiceRoll = 14;
  HighlightLowAverageBatterHitCheckChart(game, 4.0f);
  EXPECT_EQ(shown.log, (std::vector<std::string>{"mark 426,72,44,19", "close chart"}));

  // A grade off the chart marks nothing, and the chart still closes.
  shown.log.clear();
  HighlightLowAverageBatterHitCheckChart(game, 4.5f);
  EXPECT_EQ(shown.log, std::vector<std::string>{"close chart"});
}

TEST_F(GradeChartHighlight, NothingInQuickPlay) {
  game.state.AnnouncerSpeed = 1;
  game.state.DecisionDieValue = 0;
  game.state.DiceRoll = 11;
  HighlightSPOuts(game);
  HighlightLowAverageBatterHitCheckChart(game, 1.0f);
  EXPECT_TRUE(shown.log.empty());
}

}  // namespace
}  // namespace tvr
