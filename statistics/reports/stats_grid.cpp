/*
 * Keeps a report page as one row-major run of cells and turns numbers into text by digit patterns.
 * Cell access goes through the bounds-checked At, which the title row writer uses as well.
 * FormatPattern stands apart from the grid: it rounds first, then drops the digits its pattern
 * does not insist on.
 */
#include "statistics/reports/stats_grid.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace tvr::stats {

StatsGrid::StatsGrid(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<size_t>(rows) * cols), merged_(rows, false), widths_(cols, 0) {
  if (rows < 0 || cols < 0) throw std::out_of_range("a grid of negative size");
}

StatsCell& StatsGrid::At(int row, int col) {
  // The column needs its own check: in an 8-column grid (0, 8) would otherwise yield the index of
  // (1, 0).
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
    throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(col) + " outside the grid");
  return cells_[static_cast<size_t>(row) * cols_ + col];
}

const StatsCell& StatsGrid::At(int row, int col) const { return const_cast<StatsGrid*>(this)->At(row, col); }

void StatsGrid::SetTitleRow(int row, const std::string& text, int fontSize) {
  SetMerged(row, true);
  for (int c = 0; c < cols_; ++c) {
    StatsCell& cell = At(row, c);
    cell.text = text;
    cell.fontSize = fontSize;
    cell.alignment = CellAlignment::CenterCenter;
  }
}

std::string FormatPattern(double value, const std::string& pattern) {
  const size_t point = pattern.find('.');
  const std::string whole = pattern.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : pattern.substr(point + 1);
  const int decimals = static_cast<int>(fraction.size());
  // Decimals up to the last "0" are always shown.
  const size_t lastZero = fraction.find_last_of('0');
  // "#00" has its last "0" at index 2, so three decimals stay; "#" has none, so 3.0 loses its zero
  // and shows as "3.".
  const int shownDecimals = lastZero == std::string::npos ? 0 : static_cast<int>(lastZero) + 1;
  const bool leadingZero = whole.find('0') != std::string::npos;

  const double scale = std::pow(10.0, decimals);
  // A hair over 1 keeps a value written as a half (0.2755, stored as 0.27549999) rounding up.
  const double rounded = std::round(std::fabs(value) * scale * (1 + 1e-12)) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
  std::string text = buf;
  std::string intPart = text.substr(0, text.find('.'));
  std::string fracPart = decimals > 0 ? text.substr(text.find('.') + 1) : "";
  while (static_cast<int>(fracPart.size()) > shownDecimals && fracPart.back() == '0') fracPart.pop_back();
  if (intPart == "0" && !leadingZero) intPart.clear();
  // The sign is decided on the digits left after rounding: -0.04 by "#.#" shows as ".", not "-.".
  const bool negative = value < 0 && (intPart.find_first_not_of('0') != std::string::npos ||
                                      fracPart.find_first_not_of('0') != std::string::npos);
  return (negative ? "-" : "") + intPart + (point == std::string::npos ? "" : ".") + fracPart;
}

}  // namespace tvr::stats
