#include "game/engine/fatigue.h"

#include <array>

#include "common/formats/game_side.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

constexpr int16_t kFatigueChart = 10;
constexpr int16_t kStarterFatigueChart = 29;

// The marked row of the fatigue chart: left, width and height in pixels.
constexpr int kBandMarkLeft = 112;
constexpr int kBandMarkWidth = 115;
constexpr int kBandMarkHeight = 18;

struct BandRow {
  float lowestEndurance;  // the band holds endurances from here up to the band above
  FatigueBand band;
};

// Band 1 holds 0 down to -1 (both included); each further band includes its
// lower limit and excludes its upper one; below -4 the pitcher is always tired.
constexpr std::array<BandRow, 5> kBands = {{
    {-1.0f, {1, 0, 67}},
    {-2.0f, {2, 2, 85}},
    {-3.0f, {3, 4, 101}},
    {-4.0f, {4, 7, 117}},
    {-1e30f, {5, 9, 134}},
}};

void CheckFatigue(Game& g, float endurance) {
  GameState& s = g.state;
  const std::optional<FatigueBand> band = FatigueBandFor(endurance);
  if (!band) {
    s.PitcherFatigued = 0;
    return;
  }
  if (!IsQuickPlay(g)) {
    s.ChartNumber = kFatigueChart;
    g.screen.ShowChart(kFatigueChart);
    g.screen.InvertChartRectangle(kBandMarkLeft, band->rowTop, kBandMarkWidth, kBandMarkHeight);
    g.screen.ProcessEvents();
    WaitForEnterAndCloseChart(g);
  }
  s.HitCredited = 1;
  s.PitcherFatigued = 0;
  if (s.DecisionDieValue >= 0 && s.DecisionDieValue <= band->highestTiredDie) s.PitcherFatigued = 1;
}

}  // namespace

std::optional<FatigueBand> FatigueBandFor(float endurance) {
  if (endurance > 0.0f) return std::nullopt;
  for (const BandRow& row : kBands) {
    if (endurance >= row.lowestEndurance) return row.band;
  }
  return kBands.back().band;
}

void CheckPitcherFatigue(Game& g) { CheckFatigue(g, Fielding(g.state, sides::PitcherEndurance)); }

void ShowStarterFatigueChart(Game& g, int16_t which) {
  if (IsQuickPlay(g) || (which != 0 && which != 1)) return;
  g.state.ChartNumber = kStarterFatigueChart;
  g.screen.ShowChart(kStarterFatigueChart);
  WaitForEnterAndCloseChart(g);
}

}  // namespace tvr
