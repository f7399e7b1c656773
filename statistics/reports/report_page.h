#pragma once
// A report of the Season Stats window as text, built without Qt: the window
// shows it in its grid or draws it on its picture and the printer.
//
// Grid pages (standings, team pages, league totals) fill `headers` and
// `rows`: row 0 of the grid is the title, row 1 the headers, and rows[i] is
// grid row i + 2 (an empty row is a row of empty texts). Leader pages fill
// `sections`: blocks of ranked lines placed on the page.

#include <string>
#include <vector>

namespace tvr::stats {

// One block of a leader page: a category's title over its ranked lines.
struct ReportSection {
  std::string title;
  int top = 0;     // twips from the top of the page
  int column = 0;  // the print column of the rank label and of the title
  // Each line: rank label (" 1: " .. "10: "), name, value.
  std::vector<std::vector<std::string>> rows;
};

// Where a line's parts stand, counted from the section's column.
inline constexpr int kSectionNameOffset = 6;
inline constexpr int kSectionValueOffset = 29;

struct ReportPage {
  std::string title;
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
  // Grid pages that fix their column widths: one per header, in twips.
  std::vector<int> widths;
  // The last row (TOTALS) takes the colour of the empty row above it instead
  // of its own row's (the team hitting pages).
  bool totalsTakeTheEmptyRowsColour = false;
  std::vector<ReportSection> sections;
  // Files that could not be read and were counted as zero, one line each.
  std::vector<std::string> notes;
};

}  // namespace tvr::stats
