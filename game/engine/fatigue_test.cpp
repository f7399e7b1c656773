/*
 * Checks the fatigue chart's die limits at the edges of its endurance bands, which side's pitcher
 * is judged, and when a chart appears. Each test sets up the game state, calls the function and
 * compares the resulting flags or the screen log.
 */
#include "game/engine/fatigue.h"

#include "game/engine/stat_files_test_support.h"

namespace tvr {
namespace {

using testing_support::StatFilesFixture;

class Fatigue : public StatFilesFixture {};

TEST_F(Fatigue, BandsDecideByTheDecisionDie) {
  struct Case {
    float endurance;
    int16_t die;
    bool tired;
    int rowTop;  // the marked band row, or 0 when no chart
  };
  // -1.0 still belongs to the first band, where only die 0 tires, while -1.01 falls in the next,
  // where 2 tires and 3 does not. At 0.5 no chart applies, so even die 0 leaves him fresh.
  const Case cases[] = {
      {0.5f, 0, false, 0},    {0.0f, 0, true, 67},    {0.0f, 1, false, 67},   {-1.0f, 0, true, 67},
      {-1.0f, 1, false, 67},  {-1.01f, 2, true, 85},  {-1.01f, 3, false, 85}, {-2.0f, 2, true, 85},
      {-2.5f, 4, true, 101},  {-2.5f, 5, false, 101}, {-4.0f, 7, true, 117},  {-4.0f, 8, false, 117},
      {-4.01f, 9, true, 134},
  };
  for (const bool quickPlay : {false, true}) {
    for (const Case& c : cases) {
      GameState& s = g.state;
      s.AnnouncerSpeed = quickPlay ? 1 : 500;
      s.VisitorBatting = 1;  // the home pitcher is checked
      s.HomePitcherEndurance = c.endurance;
      s.VisitorPitcherEndurance = 9.0f;
      s.DecisionDieValue = c.die;
      s.HitCredited = 0;
      // Starts at 1, so a pitcher who is not tired passes only if the check itself writes 0.
      s.PitcherFatigued = 1;
      screen.log.clear();
      CheckPitcherFatigue(g);
      const std::string what = std::to_string(c.endurance) + " die " + std::to_string(c.die);
      EXPECT_EQ(s.PitcherFatigued, c.tired ? 1 : 0) << what;
      EXPECT_EQ(s.HitCredited, c.rowTop ? 1 : 0) << what;
      if (c.rowTop && !quickPlay) {
        const std::vector<std::string> shown = {"chart 10", "mark 112," + std::to_string(c.rowTop) + ",115,18",
                                                "close chart"};
        EXPECT_EQ(screen.log, shown) << what;
      } else {
        EXPECT_TRUE(screen.log.empty()) << what;
      }
    }
  }
}

TEST_F(Fatigue, TheFieldingSidesPitcherIsChecked) {
  GameState& s = g.state;
  s.AnnouncerSpeed = 1;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  // At -5 die 0 would tire him, so the first result of 0 shows that the visitors' pitcher was
  // judged instead.
  s.HomePitcherEndurance = -5.0f;
  s.VisitorPitcherEndurance = 2.0f;
  s.DecisionDieValue = 0;
  CheckPitcherFatigue(g);
  EXPECT_EQ(s.PitcherFatigued, 0);
  s.VisitorPitcherEndurance = -5.0f;
  CheckPitcherFatigue(g);
  EXPECT_EQ(s.PitcherFatigued, 1);
}

TEST_F(Fatigue, StarterChartOnlyForItsTwoRows) {
  for (int16_t which : {0, 1, 2, -1}) {
    screen.log.clear();
    ShowStarterFatigueChart(g, which);
    const bool shown = which == 0 || which == 1;
    // An argument of 2 or -1 leaves the log empty, so front() may be read only after the empty
    // test.
    EXPECT_EQ(!screen.log.empty() && screen.log.front() == "chart 29", shown) << which;
  }
  g.state.AnnouncerSpeed = 1;
  screen.log.clear();
  ShowStarterFatigueChart(g, 0);
  EXPECT_TRUE(screen.log.empty());
}

}  // namespace
}  // namespace tvr
