/*
 * Lays out the sheet in passes that build on each other: first headings, names and letters with
 * the extra slot rows hidden, then the play codes, which open those rows where needed, then the
 * substitutes below. The later passes set only a cell's Text, so the looks given earlier remain.
 */
#include "common/pages/score_sheet_grid.h"

#include <cmath>
#include <cstdlib>

#include "common/storage/file_io.h"

namespace tvr {

namespace {

constexpr int kShownRowHeight = 500;    // twips
constexpr int kDefaultRowHeight = 300;  // the substitutes' rows
constexpr int kNameWidth = 2000;
constexpr int kLetterWidth = 700;
constexpr int kInningWidth = 750;
constexpr int kSubstitutesHeadingRow = 28;
constexpr int kFirstSubstituteRow = 29;

// A name of two characters or fewer gives an empty text.
std::string WithoutPrefix(const std::string& name) { return name.size() > 2 ? name.substr(2) : ""; }

// The numeric value of a text as the log holds it (" 3", " 6.5"); 0 when it
// holds no number.
double NumberIn(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

std::string GetCode(int16_t intCode) {
  if (intCode < 1 || intCode > 9) return "";
  return std::string(1, static_cast<char>('A' + intCode - 1));
}

std::string ScoreSheetBatterName(const GameState& s, Side side, int slot) {
  // Entries 1 to 9 are the visitors' starters and 10 to 18 the home club's, so home slot 0 reads
  // entry 10.
  const size_t entry = static_cast<size_t>(slot + (side == Side::Visitors ? 1 : 10));
  if (entry >= s.GamePlayersUsed.size()) return "";
  return WithoutPrefix(TrimBlanks(s.GamePlayersUsed[entry]));
}

ReportGrid DrawScoreSheet(const GameState& s, Side side) {
  ReportGrid grid(kScoreSheetRows, kScoreSheetColumns, kDefaultRowHeight, kInningWidth);
  grid.RowHeights[0] = kShownRowHeight;
  grid.ColumnWidths[0] = kNameWidth;
  grid.ColumnWidths[1] = kLetterWidth;
  grid.MergedColumns = {0, 1};

  grid.At(0, 0) = {"Batters", true, false, false};
  grid.At(0, 1) = {"PH Subs", false, false, true};
  for (int column = 2; column < kScoreSheetColumns; ++column)
    grid.At(0, column) = {std::to_string(column - 1), false, false, true};

  // The three rows of a slot repeat its name and letter, so that the merged columns 0 and 1 show
  // them as one cell however many rows are open. Row 4 gives slot (4 - 1) / 3 = 1 and letter
  // number (4 + 2) / 3 = 2, "B".
  for (int row = 1; row <= 27; ++row) {
    // The second and third row of a slot show only when a code needs them.
    grid.RowHeights[static_cast<size_t>(row)] = row % 3 == 1 ? kShownRowHeight : 0;
    grid.At(row, 0) = {ScoreSheetBatterName(s, side, (row - 1) / 3), true, false, false};
    grid.At(row, 1) = {GetCode(static_cast<int16_t>((row + 2) / 3)), false, false, true};
    for (int column = 2; column < kScoreSheetColumns; ++column) grid.At(row, column) = {"", false, true, true};
  }

  const ScoreSheetTable& sheet = Of(s, side, sides::ScoreSheet);
  for (int inning = 1; inning <= 30; ++inning) {
    for (int slot = 1; slot <= 9; ++slot) {
      // Innings and slots count from 1, so entry 0 is not read; inning 2, slot 3 is entry 12.
      const auto& cell = sheet[static_cast<size_t>((inning - 1) * 9 + slot)];
      for (int code = 0; code < 3; ++code) {
        const std::string text = TrimBlanks(cell[static_cast<size_t>(code)]);
        // Slot 2 has its codes in rows 4, 5 and 6.
        const int row = 3 * slot - 2 + code;
        if (code > 0 && text.empty()) continue;
        grid.At(row, inning + 1).Text = text;
        // One inning with a second or third code opens that row across the whole sheet.
        if (code > 0) grid.RowHeights[static_cast<size_t>(row)] = kShownRowHeight;
      }
    }
  }

  grid.RowHeights[kSubstitutesHeadingRow] = kShownRowHeight;
  grid.At(kSubstitutesHeadingRow, 0).Text = "Pinch Hitter/Subs";
  grid.At(kSubstitutesHeadingRow, 1).Text = "Code";
  grid.At(kSubstitutesHeadingRow, 2).Text = "Inn";
  int row = kFirstSubstituteRow;
  for (const auto& entry : Of(s, side, sides::SubstitutionLog)) {
    // Rows 29 to 43 hold fifteen substitutes; further ones are left out. Blank entries use up no
    // row.
    if (row >= kScoreSheetRows) break;
    if (TrimBlanks(entry[0]).empty()) continue;
    grid.At(row, 0).Text = WithoutPrefix(entry[0]);
    grid.At(row, 1).Text = GetCode(static_cast<int16_t>(NumberIn(entry[1])));
    // The log's inning figure counts from 0 and may carry a fraction: " 6.5" becomes floor(7.5) =
    // 7.
    grid.At(row, 2).Text = std::to_string(static_cast<int>(std::floor(NumberIn(entry[2]) + 1)));
    ++row;
  }
  // Column 0 is left out so that the names stay left-aligned.
  for (int r = kSubstitutesHeadingRow; r < kScoreSheetRows; ++r)
    for (int column = 1; column < kScoreSheetColumns; ++column) grid.At(r, column).Centred = true;
  return grid;
}

}  // namespace tvr
