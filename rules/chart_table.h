#pragma once
// The chart book: every chart the game shows with its picture file and the
// client size of the Charts window that shows it, and the rows of the
// infield error-description charts that the decision die marks. GAME reads
// it to show and mark the charts; the demo maker draws the pictures from it.

#include <cstdint>
#include <optional>
#include <span>

namespace tvr {

struct ChartTableEntry {
  int16_t number = 0;
  const char* pictureFile = "";
  int clientWidth = 0;   // twips
  int clientHeight = 0;  // twips
};

// Every chart of the table, in number order (no 17 and 18).
std::span<const ChartTableEntry> ChartTable();

// The entry of a chart number; none for 0, 17, 18 and numbers outside 1..60.
std::optional<ChartTableEntry> LookUpChart(int16_t chartNumber);

// The chart window's outer size for a client size (twips).
inline int ChartWindowWidth(int clientWidth) { return clientWidth + 200; }
inline int ChartWindowHeight(int clientHeight) { return clientHeight + 134; }

// A rectangle of a chart picture, in pixels from its top-left corner.
struct ChartRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ChartRect&) const = default;
};

// ---- The infield error-description charts: 52 third base, 53 shortstop,
// 54 second base, 55 first base, 56 catcher, 57 pitcher. Every row is 34 x 18
// pixels at x 86.

// The base states a row stands for (0 empty, 1 first, 2 second, 3 third,
// 4 first and third, 5 first and second, 6 second and third, 7 loaded).
enum class BaseStateGroup : int8_t {
  Any,
  FirstBaseEmpty,           // 0, 2, 3, 6
  RunnerOnFirst,            // 1, 4, 5, 7
  CatcherPitcherSecondRow,  // 3, 5, 6: the catcher's and the pitcher's second row
  CatcherPitcherFirstRow,   // 0, 1, 2, 4, 7: the other base states
};
bool InBaseStateGroup(BaseStateGroup group, int16_t baseState);

// The caller's flag of the third-base and the pitcher's charts: set for a
// slow grounder, whose die 3 (third base) or 4 (pitcher) shares the row
// above; clear, that die has a row of its own.
enum class SlowGrounder : int8_t { Any, Yes, No };

struct ErrorDescriptionRow {
  int16_t chart;
  int16_t dieFrom;
  int16_t dieTo;
  BaseStateGroup bases;
  SlowGrounder slowGrounder;
  int16_t top;  // pixels
};

// Every row of the six charts, chart by chart, each chart's rows in die
// order; a die, base state and flag of a chart match exactly one row.
std::span<const ErrorDescriptionRow> ErrorDescriptionRows();

// The row that a decision die 0..9 marks in a base state 0..7. `flag` is the
// caller's flag of the third-base and the pitcher's charts (0: not a slow
// grounder). None for another chart, die or base state.
std::optional<ChartRect> ErrorDescriptionChartCell(int16_t chartNumber, int16_t decisionDie, int16_t baseState,
                                                   int16_t flag = 1);

}  // namespace tvr
