/*
 * Turns the cells of the drawn hitting flip card into play values and takes results from two dice
 * charts. DrawHittingFlipCard fills g.HittingCard first; the flip-card steps then read that card's
 * text and store the advance codes, hit flags and singles-advance entries in g.state and g.play.
 * The chart steps roll, show the chart, mark the rolled cell and close it, then either return a
 * face or store CardResult and dispatch it. In quick play the marks and waits are skipped, while
 * the values are still set.
 */
#include "game/plays/result_codes.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/cards/flip_card_showing.h"
#include "game/engine/dice.h"
#include "game/engine/matchup_letters.h"
#include "game/engine/outs.h"
#include "game/engine/waits.h"
#include "game/plays/card_lookup.h"
#include "game/plays/card_result.h"
#include "game/plays/pitcher_die.h"
#include "rules/grade_chart_cells.h"

namespace tvr {

namespace {

// ------------------------------------------------------- flip-card cells

constexpr int kFlipColumns = 4;
// Columns and rows count from 1 and index FlipCardColumns directly, without subtracting one.
constexpr int kFlipRows = 8;
constexpr int kDoubleRow = 7;
constexpr int kSingleRow = 6;

struct FielderAbbreviation {
  std::string_view text;
  int16_t position;
};
// The pitcher has no entry, so a cell "P" names no fielder. Texts are compared whole, so "C"
// cannot match a cell that starts with "CF".
constexpr FielderAbbreviation kFielders[] = {{"LF", 7}, {"CF", 8}, {"RF", 9}, {"1B", 3},
                                             {"2B", 4}, {"3B", 5}, {"SS", 6}, {"C", 2}};

// Column 1..4 of a column name "C1" .. "C4".
std::optional<int> ColumnOfName(std::string_view name) {
  // The length is tested first, so both characters exist when they are read. The upper bound is
  // '4', so "C5" gives no column.
  if (name.size() != 2 || name[0] != 'C' || name[1] < '1' || name[1] > '0' + kFlipColumns) return std::nullopt;
  return name[1] - '0';
}

// The row's cell of a column named "C1" .. "C4"; "" for any other name.
std::string CellOfColumn(const Game& g, std::string_view columnName, int row) {
  const std::optional<int> column = ColumnOfName(columnName);
  if (!column) return "";
  return g.HittingCard.FlipCardColumns[*column][row];
}

// The singles-advance table row 0..2 by the first of the digits 1, 2, 3
// that the single's cell holds.
std::optional<int> SinglesAdvanceRow(std::string_view cell) {
  // The whole cell is searched, the fielder's abbreviation included, and the lowest digit wins
  // wherever it stands: "1B 3" gives row 0, "RF 3" gives row 2.
  for (int row = 0; row < 3; ++row) {
    if (cell.find(static_cast<char>('1' + row)) != std::string_view::npos) return row;
  }
  return std::nullopt;
}

// Singles-advance groups of the flip card.
constexpr int kRunnerFirst = 0;          // "Runner 1st"
constexpr int kScoringRunnerFirst = 1;   // "Scoring Position" "Rnr 1st"
constexpr int kScoringRunnerSecond = 2;  // "Scoring Position" "Rnr 2nd"

constexpr int16_t kLowAverageChart43 = 43;
constexpr int16_t kSpOutsChart = 41;

// Hitter card grid row of the side marked against a pitcher's hand, and its
// two columns.
constexpr int kSideRowVsLeft = 6;
constexpr int kSideRowVsRight = 8;
constexpr std::array<int, 2> kSideColumns = {8, 9};

}  // namespace

// ------------------------------------------------------- flip-card cells

int16_t DrawHittingFlipCard(Game& g) {
  // The next statement dereferences the pointer, so a game without a database stops here with an
  // exception.
  if (g.database == nullptr) throw std::logic_error("a hitting flip card is drawn without the database");
  return DrawHittingFlipCard(*g.database, g.rng, g.state.PitcherDieOffFlipCardOn, g.HittingCard,
                             g.state.PhraseRollValue, FlipCardShowingOf(g));
}

// Exactly four characters leave one digit each for column and row, so "C1R10" returns 0. Other
// characters in the digit places fall outside the ranges and return 0 too.
int16_t GetFlipCardCellFielder(const HittingFlipCard& card, std::string_view cellName) {
  if (cellName.size() != 4 || cellName[0] != 'C' || cellName[2] != 'R') return 0;
  const int column = cellName[1] - '0';
  const int row = cellName[3] - '0';
  if (column < 1 || column > kFlipColumns || row < 1 || row > kFlipRows) return 0;
  // Trimming comes before the two characters are taken, so "   SS" still gives 6. The view below
  // points into this local string, which must outlive it.
  const std::string cell = TrimBlanks(card.FlipCardColumns[column][row]);
  const std::string_view lead = std::string_view(cell).substr(0, 2);
  for (const FielderAbbreviation& f : kFielders) {
    if (lead == f.text) return f.position;
  }
  return 0;
}

int16_t GetFlipCardCellFielder(const Game& g, std::string_view cellName) {
  return GetFlipCardCellFielder(g.HittingCard, cellName);
}

void HighlightFlipCardCell(Game& g, int column, int row, bool wait) {
  if (IsQuickPlay(g)) return;
  // An out-of-range cell is not marked, but the wait below still happens when asked for.
  if (column >= 1 && column <= kFlipColumns && row >= 1 && row <= kFlipRows)
    g.screen.HighlightFlipCardLabel("P" + std::to_string(column), row);
  if (wait) WaitForEnter(g);
}

void SetDoubleAdvanceCode(Game& g, std::string_view columnName) {
  const std::string cell = TrimBlanks(CellOfColumn(g, columnName, kDoubleRow));
  // A cell of one or two characters is taken whole. "CF otw C" gives " C", blank included, and an
  // unknown column clears the code.
  g.state.DoubleAdvanceCode = cell.size() > 2 ? cell.substr(cell.size() - 2) : cell;
}

void SetDoubleHitKindFlags(Game& g, std::string_view columnName) {
  const std::string cell = CellOfColumn(g, columnName, kDoubleRow);
  // The marks are tested in a fixed order and at most one flag is set per call. No flag is cleared
  // here, so one set earlier lasts until g.play is reset.
  if (cell.find("dtl") != std::string::npos) {
    g.play.GroundHitFlag = 1;
  } else if (cell.find("otw") != std::string::npos) {
    g.play.OffTheWallFlag = 1;
  } else if (cell.find("itg") != std::string::npos) {
    g.play.InTheGapFlag = 1;
  }
}

void SetSingleHitCode(Game& g, std::string_view columnName) {
  const std::string cell = CellOfColumn(g, columnName, kSingleRow);
  // The order of this list decides, not the place in the cell: "bl av" gives "av". Without a pair,
  // the flag and the code keep their earlier values.
  for (const char* pair : {"hs", "av", "bl", "aa"}) {
    if (cell.find(pair) != std::string::npos) {
      g.play.LinerSingleFlag = 1;
      g.play.SingleHitCode = pair;
      return;
    }
  }
}

void SelectSinglesAdvanceEntries(Game& g, std::string_view columnName) {
  const std::optional<int> row = SinglesAdvanceRow(CellOfColumn(g, columnName, kSingleRow));
  if (!row) return;
  const auto& table = g.HittingCard.FlipCardSinglesAdvance;
  // BaseState is used as it stands, so it must be current before this call. State 1 fills only the
  // R1 entry, states 2 to 7 fill both SP entries, and state 0 fills none.
  const int16_t bases = g.state.BaseState;
  if (bases == 1) {
    g.play.SinglesAdvanceR1 = table[kRunnerFirst][*row];
  } else if (bases >= 2 && bases <= 7) {
    g.play.SinglesAdvanceSpR1 = table[kScoringRunnerFirst][*row];
    g.play.SinglesAdvanceSpR2 = table[kScoringRunnerSecond][*row];
  }
}

void HighlightSinglesAdvanceEntry(Game& g, std::string_view columnName) {
  const std::string cell = CellOfColumn(g, columnName, kSingleRow);
  // Runs before the quick-play return, so it happens in either mode, and before BaseState is read
  // below.
  UpdateBaseState(g);
  if (IsQuickPlay(g)) return;
  // Without a digit in the cell no label is marked, but the wait at the end still comes.
  if (const std::optional<int> row = SinglesAdvanceRow(cell)) {
    const int16_t bases = g.state.BaseState;
    const bool runnerFirst = bases == 1;
    const bool scoringFirst = bases == 4 || bases == 5 || bases == 7;
    const bool scoringSecond = bases == 2 || bases == 6 || bases == 5 || bases == 7;
    // The label index counts from 0 here, unlike the rows of HighlightFlipCardCell: a cell "RF 2"
    // marks index 1.
    if (runnerFirst) g.screen.HighlightFlipCardLabel("SBA_R1", *row);
    if (scoringFirst) g.screen.HighlightFlipCardLabel("SBA_SP_R1", *row);
    if (scoringSecond) g.screen.HighlightFlipCardLabel("SBA_SP_R2", *row);
  }
  WaitForEnter(g);
}

// ------------------------------------------------------ grade and charts

void HighlightHitterCardSide(Game& g) {
  if (IsQuickPlay(g)) return;
  const GameState& s = g.state;
  const std::string hand = FieldingPitcherThrows(s);
  // Stays empty for a hand other than "L" or "R"; the two paint calls below are made all the same.
  std::optional<int> row;
  if (hand == "L") row = kSideRowVsLeft;
  if (hand == "R") row = kSideRowVsRight;
  for (int column : kSideColumns) g.screen.PaintCardSheetCell(CardSheet::Hitter, row, column, true);
}

std::string RollLowAverageBatterCheck(Game& g, float grade) {
  GameState& s = g.state;
  RollPlayDice(g);
  // White gives the tens and black the ones, so white 2 and black 3 make 23. This must be stored
  // before the chart is marked, because the mark reads DiceRoll.
  s.DiceRoll = static_cast<int16_t>(s.WhiteDieValue * 10 + s.BlackDieValue);
  ShowChart(g, kLowAverageChart43);
  HighlightLowAverageBatterHitCheckChart(g, grade);
  return LowAverageBatterFace(grade, s.DiceRoll);
}

// Both marks end the chart: the wait, then it closes (also when no cell
// applies).
void HighlightSPOuts(Game& g) {
  if (IsQuickPlay(g)) return;
  if (const std::optional<ChartCell> cell = SpOutsChartCell(g.state.DecisionDieValue))
    g.screen.InvertChartRectangle(cell->left, cell->top, cell->width, cell->height);
  g.screen.ProcessEvents();
  WaitForEnterAndCloseChart(g);
}

void HighlightLowAverageBatterHitCheckChart(Game& g, float grade) {
  if (IsQuickPlay(g)) return;
  // Uses the same grade and DiceRoll as the returned face, so the marked cell and the result
  // belong to one roll.
  if (const std::optional<ChartCell> cell = LowAverageBatterChartCell(grade, g.state.DiceRoll))
    g.screen.InvertChartRectangle(cell->left, cell->top, cell->width, cell->height);
  g.screen.ProcessEvents();
  WaitForEnterAndCloseChart(g);
}

void RollSpOutsChart(Game& g) {
  RollDecisionDieForChart(g);
  ShowChart(g, kSpOutsChart);
  HighlightSPOuts(g);
  // Stored before the dispatch, which gets the code only through g. A die value without a code
  // leaves the earlier CardResult in place, and the dispatch still runs.
  if (const std::optional<std::string> code = SpOutsCode(g.state.DecisionDieValue)) g.state.CardResult = *code;
  DispatchPlayCode(g, 0);
}

}  // namespace tvr
