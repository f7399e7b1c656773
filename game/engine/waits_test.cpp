/*
 * Checks the three waits against a screen double that writes down each call, so the expected log
 * shows both which calls got through and in what order.
 */
#include "game/engine/waits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/process/random_source.h"
#include "game/engine/headless_screen.h"

namespace tvr {
namespace {

// Notes the pauses and Enter waits that reach the screen.
class WaitLog : public HeadlessScreen {
 public:
  void Pause(int32_t milliseconds) override { log.push_back("pause " + std::to_string(milliseconds)); }
  // Both settings leave an entry, so a call with manual charts off shows as "prompt" and differs
  // from quick play, where no call arrives at all.
  void WaitForEnter(bool manualChartsOn) override { log.push_back(manualChartsOn ? "enter" : "prompt"); }
  std::vector<std::string> log;
};

TEST(Waits, EachPauseLastsItsSettingAndQuickPlayWaitsForNothing) {
  struct Case {
    int32_t announcer, chart;
    bool manualCharts;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {100, 300, true, {"pause 100", "pause 300", "enter"}},
      {5000, 100, false, {"pause 5000", "pause 100", "prompt"}},
      {1, 1, true, {}},  // quick play
  };
  for (const Case& c : cases) {
    // A fresh screen and game for each case keep one case's log out of the next.
    WaitLog screen;
    ScriptedRandom rng, wording;
    Game g{rng, wording, screen};
    g.state.AnnouncerSpeed = c.announcer;
    g.state.ChartSpeed = c.chart;
    g.state.ManualChartsOn = c.manualCharts;
    WaitAnnouncerDelay(g);
    WaitChartDelay(g);
    WaitForEnter(g);
    EXPECT_EQ(screen.log, c.log) << c.announcer;
  }
}

}  // namespace
}  // namespace tvr
