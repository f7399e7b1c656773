/*
 * Turns a dice roll into the batter card's result code and finds the grid cells to mark for it.
 * LookupHitterCardResult puts the text of the rolled cell into the game state, marks the cell
 * where marks are wanted, then cuts the code out of the text. The painting functions get their
 * coordinates from two functions that touch no game state; the pitcher's hand and the batter's
 * side are read from the state at the moment of painting.
 */
#include "game/plays/card_lookup.h"

#include <array>

#include "common/storage/file_io.h"
#include "game/engine/card_readers.h"
#include "game/engine/matchup_letters.h"
#include "game/engine/waits.h"
#include "game/plays/result_codes.h"

namespace tvr {

namespace {

struct HitterGridRow {
  int16_t firstRoll;
  int16_t lastRoll;
  int16_t rowOffset;  // grid row = roll - offset
  int columnVsLeft;
  int columnVsRight;
};
// Each pair of columns holds two blocks of six rolls, one above the other in rows 10 to 21: roll
// 34 less 21 is row 13, roll 46 less 25 is row 21.
constexpr std::array<HitterGridRow, 6> kHitterGrid = {{
    {11, 16, 1, 2, 3},
    {21, 26, 5, 2, 3},
    {31, 36, 21, 5, 6},
    {41, 46, 25, 5, 6},
    {51, 56, 41, 8, 9},
    {61, 66, 45, 8, 9},
}};

// Columns of the pitcher card grid by column group: vs "R", vs "L".
constexpr std::array<std::array<int, 2>, 3> kPitcherGridColumns = {{{3, 2}, {6, 5}, {9, 8}}};
constexpr int kPitcherGridRowOfMinus3 = 14;

constexpr int16_t kLeftSide = 76;   // "L"
constexpr int16_t kRightSide = 82;  // "R"

constexpr size_t kCodeStart = 5;  // characters 5 to 11 of the trimmed cell
constexpr size_t kCodeLength = 7;

// Counts positions from 1. A position past the end gives an empty text, where substr would throw.
std::string Mid(std::string_view text, size_t position, size_t length) {
  if (position < 1 || position > text.size()) return "";
  return std::string(text.substr(position - 1, length));
}

}  // namespace

std::optional<int> ReadLeadingInteger(std::string_view text) {
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
    skipBlanks();
  }
  int value = 0;
  bool any = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // Blanks between digits are skipped too, so "1 2" reads as 12.
    if (c == ' ' || c == '\t') continue;
    if (c < '0' || c > '9') break;
    // Stops growing once the value reaches 100000, so a long run of digits cannot overflow:
    // 12345678 reads as 123456.
    if (value < 100000) value = value * 10 + (c - '0');
    any = true;
  }
  if (!any) return std::nullopt;
  return negative ? -value : value;
}

// Stricter than ReadLeadingInteger: no blanks inside and nothing after the number. A decimal point
// needs a digit on at least one side, so "5." and ".5" pass and "." does not.
bool IsNumericText(std::string_view text) {
  const std::string t = TrimBlanks(text);
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  bool digits = false;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) digits = true;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) digits = true;
  }
  return digits && i == t.size();
}

SheetCell HitterCardGridCell(int16_t diceRoll, std::string_view pitcherHand) {
  const bool left = pitcherHand == "L";
  if (!left && pitcherHand != "R") return {};
  for (const HitterGridRow& r : kHitterGrid) {
    if (diceRoll >= r.firstRoll && diceRoll <= r.lastRoll)
      return {diceRoll - r.rowOffset, left ? r.columnVsLeft : r.columnVsRight};
  }
  return {};
}

// Row and column are found separately, so one may be left out while the other is given. Value 0 in
// group 1 for side 82 is row 17, column 6.
SheetCell PitcherCardGridCell(int16_t value, int16_t columnGroup, int16_t batterSideCode) {
  SheetCell cell;
  if (columnGroup >= 0 && columnGroup <= 2) {
    if (batterSideCode == kRightSide) cell.column = kPitcherGridColumns[columnGroup][0];
    if (batterSideCode == kLeftSide) cell.column = kPitcherGridColumns[columnGroup][1];
  }
  if (value >= -3 && value <= 3) cell.row = kPitcherGridRowOfMinus3 + (value + 3);
  return cell;
}

void LookupHitterCardResult(Game& g) {
  GameState& s = g.state;
  const int16_t roll = s.DiceRoll;
  // For a roll without a cell this is 0; CardCellText then keeps its former text, and the code
  // below is cut from that.
  const int k = HitterCardCellOfRoll(roll);
  if (k != 0) {
    const std::string trimmed = TrimBlanks(g.HitterCardBuffer.Cells[k]);
    std::string stored = trimmed;
    // The buffer keeps its fixed cell width, while the state gets the trimmed text, from whose
    // start the code's position is counted.
    stored.resize(kHitterCardCellWidth, ' ');
    g.HitterCardBuffer.Cells[k] = stored;
    s.CardCellText = trimmed;
    g.CardResultFile = g.HitterCardFile;
    g.CardResultCell = "cell " + std::to_string(k) + " (roll " + std::to_string(roll) + ") \"" + trimmed + "\"";
  }
  if (!IsQuickPlay(g) && s.HitCredited != 1) HighlightHitterCardCell(g, roll, 0);
  const std::string code = Mid(s.CardCellText, kCodeStart, kCodeLength);
  s.CardResult = MapCardCellToResultCode(GetRatingLevelMark(g, code) + code);
  g.screen.ProcessEvents();
}

void HighlightHitterCardCell(Game& g, int16_t diceRoll, int16_t noPause) {
  const SheetCell cell = HitterCardGridCell(diceRoll, FieldingPitcherThrows(g.state));
  g.screen.PaintCardSheetCell(CardSheet::Hitter, cell.row, cell.column, true);
  g.screen.ProcessEvents();
  // Comes after the events are processed, so that the mark can appear before the pause.
  if (noPause == 0) WaitAnnouncerDelay(g);
}

// Works the cell out afresh, so it needs the same roll and the same pitcher's hand as when the
// cell was marked.
void ClearHitterCardCell(Game& g, int16_t diceRoll) {
  const SheetCell cell = HitterCardGridCell(diceRoll, FieldingPitcherThrows(g.state));
  g.screen.PaintCardSheetCell(CardSheet::Hitter, cell.row, cell.column, false);
  g.screen.ProcessEvents();
}

void HighlightPitcherCardRow(Game& g, int16_t value, int16_t columnGroup) {
  const SheetCell cell = PitcherCardGridCell(value, columnGroup, g.state.BatterSideCode);
  g.screen.PaintCardSheetCell(CardSheet::Pitcher, cell.row, cell.column, true);
  g.screen.ProcessEvents();
  WaitAnnouncerDelay(g);
}

}  // namespace tvr
