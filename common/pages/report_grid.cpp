/*
 * Stores a report's cells row by row in one vector and answers two questions about what shows:
 * which rows of a merged column form one cell, and how the grid reads as text. Both treat a row
 * height of 0 as hidden and reach the cells through the checked At.
 */
#include "common/pages/report_grid.h"

#include <algorithm>
#include <stdexcept>

namespace tvr {

ReportGrid::ReportGrid(int rows, int columns, int rowHeight, int columnWidth)
    : RowHeights(static_cast<size_t>(rows), rowHeight),
      ColumnWidths(static_cast<size_t>(columns), columnWidth),
      rows_(rows),
      columns_(columns),
      cells_(static_cast<size_t>(rows) * static_cast<size_t>(columns)) {}

ReportCell& ReportGrid::At(int row, int column) {
  // Both indexes are checked before the offset is formed, as a column too large would otherwise
  // land in a later row.
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) throw std::out_of_range("no such grid cell");
  return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

// Borrows the other overload for its range check; nothing is written through the cast.
const ReportCell& ReportGrid::At(int row, int column) const { return const_cast<ReportGrid*>(this)->At(row, column); }

std::pair<int, int> ReportGrid::MergedSpan(int row, int column) const {
  if (std::find(MergedColumns.begin(), MergedColumns.end(), column) == MergedColumns.end()) return {row, row};
  const std::string& text = At(row, column).Text;
  if (text.empty()) return {row, row};
  auto joins = [&](int r) { return At(r, column).Text == text; };
  int first = row, last = row;
  // Hidden rows neither show nor break a merge.
  for (int r = row - 1; r >= 0; --r) {
    // Skipping before the comparison keeps hidden rows out of the result: equal texts in rows 1 to
    // 3 with 2 and 3 hidden give {1, 1}.
    if (RowHeights[static_cast<size_t>(r)] == 0) continue;
    if (!joins(r)) break;
    first = r;
  }
  for (int r = row + 1; r < rows_; ++r) {
    if (RowHeights[static_cast<size_t>(r)] == 0) continue;
    if (!joins(r)) break;
    last = r;
  }
  return {first, last};
}

std::string ReportGridText(const ReportGrid& grid, int columns) {
  std::string text;
  for (int r = 0; r < grid.Rows(); ++r) {
    if (grid.RowHeights[static_cast<size_t>(r)] == 0) continue;
    // The grid's own row number is printed, so hidden rows leave gaps in the numbering.
    std::string line = std::to_string(r) + ":";
    for (int c = 0; c < std::min(columns, grid.Columns()); ++c) {
      std::string cell = grid.At(r, c).Text;
      const size_t end = cell.find_last_not_of(' ');
      // A cell of nothing but blanks is emptied too and prints as ".".
      cell.erase(end == std::string::npos ? 0 : end + 1);
      line += (c == 0 ? " " : " | ") + (cell.empty() ? std::string(".") : cell);
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace tvr
