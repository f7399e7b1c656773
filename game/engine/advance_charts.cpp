#include "game/engine/advance_charts.h"

#include <array>

#include "game/engine/runner_ratings.h"
#include "game/engine/waits.h"

namespace tvr {

namespace {

// Rows speed A, B, C; columns arm A, B, C, D.
using ChartHalf = std::array<std::array<int16_t, 4>, 3>;

// The runner tagging up on a caught fly. (The tag-up roll counts speed A
// against arm D safe on every die; the chart's cell says 1.)
constexpr ChartHalf kFlyBallAdvance = {{{4, 3, 1, 1}, {6, 5, 4, 3}, {9, 8, 7, 6}}};
// Speed alone: A, B, C.
constexpr std::array<int16_t, 3> kThirdToHome = {2, 5, 8};
// The runner from first trying to score on a double.
constexpr ChartHalf kDoublesRunnerFewerOuts = {{{5, 4, 3, 2}, {7, 6, 5, 4}, {10, 9, 8, 7}}};
constexpr ChartHalf kDoublesRunnerTwoOuts = {{{3, 2, 1, 0}, {5, 5, 3, 2}, {8, 7, 6, 5}}};
// The runner taking an extra base on a single.
constexpr ChartHalf kSinglesAdvanceCenter = {{{0, 0, 0, 0}, {3, 3, 1, 0}, {7, 6, 4, 3}}};
constexpr ChartHalf kSinglesAdvanceCorner = {{{5, 4, 3, 2}, {9, 8, 6, 5}, {10, 10, 9, 8}}};

// Where the cells of a chart half lie on its picture.
struct CellGrid {
  std::array<int, 4> columnX;  // arm A..D (one column for chart 8)
  std::array<int, 3> rowY;     // speed A..C
};
constexpr int kCellWidth = 44;
constexpr int kCellHeight = 19;
constexpr CellGrid kFlyBallCells = {{73, 118, 162, 206}, {66, 84, 103}};
constexpr CellGrid kThirdToHomeCells = {{92, 92, 92, 92}, {62, 80, 99}};
constexpr CellGrid kDoublesFewerOutsCells = {{44, 88, 132, 176}, {97, 116, 135}};
constexpr CellGrid kDoublesTwoOutsCells = {{308, 352, 396, 440}, {97, 116, 135}};
constexpr CellGrid kSinglesCenterCells = {{331, 375, 419, 463}, {196, 215, 234}};
constexpr CellGrid kSinglesCornerCells = {{67, 111, 155, 199}, {196, 215, 234}};

bool InSpeedRows(int16_t speed) { return speed >= 'A' && speed <= 'C'; }
bool InArmColumns(int16_t arm) { return arm >= 'A' && arm <= 'D'; }

std::optional<int16_t> Cell(const ChartHalf& half, int16_t speed, int16_t arm) {
  if (!InSpeedRows(speed) || !InArmColumns(arm)) return std::nullopt;
  return half[speed - 'A'][arm - 'A'];
}

// Steps 4 and 5 of every chart: the cell marked on the shown chart (with the
// wait), then the threshold. A runner off the chart is never safe.
void TakeCell(Game& g, const CellGrid& grid, std::optional<int16_t> value, int16_t speed, int16_t arm) {
  if (!IsQuickPlay(g)) {
    if (value) g.screen.InvertChartRectangle(grid.columnX[arm - 'A'], grid.rowY[speed - 'A'], kCellWidth, kCellHeight);
    g.screen.ProcessEvents();
    WaitForEnterAndCloseChart(g);
  }
  g.state.AdvanceThreshold = value.value_or(kNeverSafeThreshold);
}

void ShowAdvanceChart(Game& g, int16_t chart) {
  if (!IsQuickPlay(g)) ShowChart(g, chart);
}

}  // namespace

std::optional<int16_t> FlyBallAdvanceValue(int16_t speed, int16_t arm) { return Cell(kFlyBallAdvance, speed, arm); }

std::optional<int16_t> ThirdToHomeValue(int16_t speed) {
  if (!InSpeedRows(speed)) return std::nullopt;
  return kThirdToHome[speed - 'A'];
}

std::optional<int16_t> DoublesRunnerValue(int16_t speed, int16_t arm, bool twoOutsHalf) {
  return Cell(twoOutsHalf ? kDoublesRunnerTwoOuts : kDoublesRunnerFewerOuts, speed, arm);
}

std::optional<int16_t> SinglesAdvanceValue(int16_t speed, int16_t arm, bool centerFielder) {
  return Cell(centerFielder ? kSinglesAdvanceCenter : kSinglesAdvanceCorner, speed, arm);
}

void CheckFlyBallAdvance(Game& g) {
  GameState& s = g.state;
  ShowAdvanceChart(g, kFlyBallAdvanceChart);
  ReadFieldingSideArm(g);
  CheckRunnerSpeed(g, 0);
  TakeCell(g, kFlyBallCells, FlyBallAdvanceValue(s.RunnerSpeedLetter, s.FielderArmLetter), s.RunnerSpeedLetter,
           s.FielderArmLetter);
}

void CheckThirdToHome(Game& g) {
  GameState& s = g.state;
  ShowAdvanceChart(g, kThirdToHomeChart);
  CheckRunnerSpeed(g, 0);
  // One column: the arm is not read.
  TakeCell(g, kThirdToHomeCells, ThirdToHomeValue(s.RunnerSpeedLetter), s.RunnerSpeedLetter, 'A');
}

void CheckDoublesBaseRunner(Game& g, int16_t fewerOutsHalf) {
  GameState& s = g.state;
  ShowAdvanceChart(g, kDoublesRunnerChart);
  ReadFieldingSideArm(g);
  CheckRunnerSpeed(g, 1);
  const bool twoOutsHalf = fewerOutsHalf == 0 && s.Outs == 2;
  // The speed line is written only when the two-outs half is read.
  if (twoOutsHalf) CheckRunnerSpeed(g, 0);
  TakeCell(g, twoOutsHalf ? kDoublesTwoOutsCells : kDoublesFewerOutsCells,
           DoublesRunnerValue(s.RunnerSpeedLetter, s.FielderArmLetter, twoOutsHalf), s.RunnerSpeedLetter,
           s.FielderArmLetter);
}

void CheckSinglesRunnerAdvance(Game& g) {
  GameState& s = g.state;
  ShowAdvanceChart(g, kSinglesAdvanceChart);
  ReadFieldingSideArm(g);
  CheckRunnerSpeed(g, 0);
  const bool center = s.FielderPosition[0] == 8;
  TakeCell(g, center ? kSinglesCenterCells : kSinglesCornerCells,
           SinglesAdvanceValue(s.RunnerSpeedLetter, s.FielderArmLetter, center), s.RunnerSpeedLetter,
           s.FielderArmLetter);
}

}  // namespace tvr
