#pragma once
// A report grid (the score sheet, the statistics grids) as cells with their
// texts and looks, row heights and column widths in twips. The window shows
// it in a table; pictures and printed pages are drawn from it
// (common/ui/report_grid_painter.h), so what they hold does not depend on what
// is scrolled into view.

#include <string>
#include <vector>

namespace tvr {

struct ReportCell {
  std::string Text;
  bool Bold = false;
  bool Red = false;      // the play codes
  bool Centred = false;  // else left-aligned
};

struct ReportGrid {
  ReportGrid(int rows, int columns, int rowHeight, int columnWidth);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  ReportCell& At(int row, int column);
  const ReportCell& At(int row, int column) const;

  // Twips; a row of height 0 does not show.
  std::vector<int> RowHeights;
  std::vector<int> ColumnWidths;
  // Columns in which equal texts of neighbouring shown rows show as one tall
  // cell.
  std::vector<int> MergedColumns;

  // The rows first..last of a merged column that show as one cell with `row`
  // (both `row` when it merges with nothing).
  std::pair<int, int> MergedSpan(int row, int column) const;

 private:
  int rows_, columns_;
  std::vector<ReportCell> cells_;
};

// A block of cells, both corners included.
struct GridBlock {
  int FirstRow = 0, FirstColumn = 0, LastRow = 0, LastColumn = 0;
};

// The rows that show, one line each, the texts of the first `columns`
// columns separated by " | " ("." for an empty cell): the text form the
// tests compare.
std::string ReportGridText(const ReportGrid& grid, int columns);

}  // namespace tvr
