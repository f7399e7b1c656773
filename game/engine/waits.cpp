/*
 * Passes pauses and charts on to g.screen, and skips the waiting and the showing in quick play.
 */
#include "game/engine/waits.h"

namespace tvr {

void WaitAnnouncerDelay(Game& g) {
  if (IsQuickPlay(g)) return;
  g.screen.Pause(g.state.AnnouncerSpeed);
}

void WaitChartDelay(Game& g) {
  if (IsQuickPlay(g)) return;
  g.screen.Pause(g.state.ChartSpeed);
}

void WaitForEnter(Game& g) {
  // Runs in quick play too, so window events are still handled there.
  g.screen.ProcessEvents();
  if (IsQuickPlay(g)) return;
  g.screen.WaitForEnter(g.state.ManualChartsOn);
}

void ShowChart(Game& g, int16_t chartNumber) {
  // Stored in quick play as well, where no chart is shown.
  g.state.ChartNumber = chartNumber;
  if (!IsQuickPlay(g)) g.screen.ShowChart(chartNumber);
}

// The chart pause instead of the Enter key when manual charts are off.
void WaitForEnterAndCloseChart(Game& g) {
  if (!IsQuickPlay(g)) {
    if (g.state.ManualChartsOn) {
      WaitForEnter(g);
    } else {
      WaitChartDelay(g);
    }
  }
  // Called whether or not a chart was shown.
  g.screen.CloseChart();
}

namespace {

constexpr int16_t kHitAndRunChart = 24;

}  // namespace

void ShowHitAndRunChart(Game& g) {
  ShowChart(g, kHitAndRunChart);
  WaitForEnterAndCloseChart(g);
}

}  // namespace tvr
