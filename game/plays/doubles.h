#pragma once
// Doubles to the outfield and the runner from first on them.
//
// A double routine may first run the outfield check that the double's
// advance code asks for ("O"), which can hold the batter to a single; then it
// charges the pitcher, records and calls the double, checks for an
// outfield error and hands the runners to the double's base running. The
// batting side's hit is counted before it is called.
//
// The runner from first is ruled by the two letters of DoubleAdvanceCode
// (the first when he is the only runner, the last behind scoring runners):
// "C" sent by the doubles chart, "3" held at third, "A" scores with speed A,
// "B" with speed A or B (else sent), "O" the outfield check, then sent.

#include <cstdint>
#include <optional>

#include "game/engine/game.h"

namespace tvr {

// `starredParkPlay` is nonzero for a starred ballpark-card double (the wall
// calls' park lines). FielderPosition[0] is the outfielder.
void ResolveDoubleToCenter(Game& g, int16_t starredParkPlay);
void ResolveDoubleToLeft(Game& g, int16_t starredParkPlay);
void ResolveDoubleToRight(Game& g, int16_t starredParkPlay);

// Chart 51 with the gap of the batter's side and the decision die marked,
// then the gap call of the double to center.
void ShowGapDoubleChart(Game& g);

// The runner from first, by base state before the double (1, 4, 5 or 7).
// Alone on first, without the hit and run:
void AdvanceRunnerFromFirstOnDouble(Game& g, int16_t baseState);
// Behind runners who have scored:
void AdvanceTrailingRunnerOnDouble(Game& g, int16_t baseState);
// Runners on first and second: the runner from second scores, then the
// runner from first (both on the hit and run).
void AdvanceRunnersOnDoubleFirstAndSecond(Game& g);
// He was sent home: the defense's throw, the play at the plate, and the
// batter taking third on the throw.
void ResolvePlayAtPlateOnDouble(Game& g, int16_t baseState);
// After the arm check's low band: the batter, on second, is thrown out.
void ThrowOutBatterAtSecond(Game& g);

// The chart 51 cell (left, top) of the gap for a batter's side (76 "L", 82
// "R") and a decision die; nothing for another side.
struct ChartCell {
  int left = 0;
  int top = 0;
  friend bool operator==(const ChartCell&, const ChartCell&) = default;
};
std::optional<ChartCell> GapDoubleChartCell(int16_t batterSide, int16_t decisionDie);

}  // namespace tvr
