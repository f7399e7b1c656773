#pragma once
// A report page laid out as the Season Stats window's grid shows it: rows and
// columns of text cells, each with its own colours, font size and alignment,
// rows that merge equal neighbouring cells into one (titles, captions) and
// column widths in twips. The pages are built here without Qt; the window
// only paints what a grid holds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvr::stats {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWhiteRgb{255, 255, 255};
inline constexpr Rgb kBlackRgb{0, 0, 0};

enum class CellAlignment {
  LeftCenter,    // left, vertically centred
  CenterCenter,  // centred both ways
};

struct StatsCell {
  std::string text;
  std::optional<Rgb> back;  // nothing: the grid's own colour
  std::optional<Rgb> fore;
  int fontSize = 0;  // points; 0: the grid's own
  CellAlignment alignment = CellAlignment::LeftCenter;
};

class StatsGrid {
 public:
  static constexpr int kRowHeightTwips = 350;

  StatsGrid() = default;
  StatsGrid(int rows, int cols);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  // std::out_of_range outside the grid.
  StatsCell& At(int row, int col);
  const StatsCell& At(int row, int col) const;
  const std::string& Text(int row, int col) const { return At(row, col).text; }

  // The same text in every cell of the row, merged, centred, in `fontSize`.
  void SetTitleRow(int row, const std::string& text, int fontSize);
  bool IsMerged(int row) const { return merged_.at(row); }
  void SetMerged(int row, bool merged) { merged_.at(row) = merged; }

  // Width of a column in twips; 0 leaves the grid's default.
  int ColumnWidth(int col) const { return widths_.at(col); }
  void SetColumnWidth(int col, int twips) { widths_.at(col) = twips; }

 private:
  int rows_ = 0, cols_ = 0;
  std::vector<StatsCell> cells_;
  std::vector<bool> merged_;
  std::vector<int> widths_;
};

// Number texts by the display patterns of the reports: "#" a digit shown only
// when significant, "0" a digit always shown, the point always shown. So
// ".#00" shows 0.5 as ".500", "#.#" shows 3 as "3." and 0 as ".", "##.00"
// shows 0.5 as ".50". Rounded to the pattern's decimals, half away from zero.
std::string FormatPattern(double value, const std::string& pattern);

}  // namespace tvr::stats
