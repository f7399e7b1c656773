#pragma once
// The chart book: every chart the game shows with its picture file and the
// client size of the window that shows it, and the rows of the infield
// error-description charts that the decision die marks.

#include <cstdint>
#include <optional>
#include <string>

namespace tvr {

struct ChartTableEntry {
  int16_t number = 0;
  const char* pictureFile = "";
  int clientWidth = 0;   // twips
  int clientHeight = 0;  // twips
};

// The entry of a chart number; none for 0, 17, 18 and numbers outside 1..60.
std::optional<ChartTableEntry> LookUpChart(int16_t chartNumber);

// Every chart of the table, in number order.
const ChartTableEntry* ChartTableBegin();
const ChartTableEntry* ChartTableEnd();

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

// The row of an infield error-description chart (52 third base, 53
// shortstop, 54 second base, 55 first base, 56 catcher, 57 pitcher) that a
// decision die 0..9 marks in a base state 0..7. `thirdBaseFlag` is the
// caller's flag of the third-base chart (die 3: its own row when 0). None
// for another chart, die or base state.
std::optional<ChartRect> ErrorDescriptionChartCell(int16_t chartNumber, int16_t decisionDie, int16_t baseState,
                                                   int16_t thirdBaseFlag = 1);

}  // namespace tvr
