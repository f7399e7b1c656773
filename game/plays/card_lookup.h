#pragma once
// The dice on the cards: the batter card's result for the roll, the marks on
// the hitter and pitcher card grids of the main window, and the readers of
// the numbers written in card texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// ---- Numbers in card texts, read as the card data were written: blanks
// are skipped, then an optional sign and digits.

// The leading whole number of a text; nothing when it starts with none.
std::optional<int> ReadLeadingInteger(std::string_view text);
// A text that is a number and nothing else (blanks around it allowed).
bool IsNumericText(std::string_view text);

// ---- Grid cells. A coordinate left out means the grid's current row or
// column stays as it is.
struct SheetCell {
  std::optional<int> row;
  std::optional<int> column;
  friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// The hitter card grid's cell of a roll 11..66 against a pitcher throwing
// "L" or "R" (upper-cased before); another hand or roll gives no cell.
SheetCell HitterCardGridCell(int16_t diceRoll, std::string_view pitcherHand);
// The pitcher card grid's cell of a value -3..3 in a column group (0 hit,
// 1 walk, 2 strikeout) for a batter side 76 ("L") or 82 ("R").
SheetCell PitcherCardGridCell(int16_t value, int16_t columnGroup, int16_t batterSideCode);

// ---- The lookup and the marks.

// CardCellText and CardResult from the batter's card in the buffer and
// DiceRoll; the cell is marked unless in quick play or a hit is credited.
void LookupHitterCardResult(Game& g);
// Marks the roll's cell yellow (and pauses unless noPause is not 0), or
// paints it white again.
void HighlightHitterCardCell(Game& g, int16_t diceRoll, int16_t noPause);
void ClearHitterCardCell(Game& g, int16_t diceRoll);
// Marks the row of a value in a column group of the pitcher card and pauses.
void HighlightPitcherCardRow(Game& g, int16_t value, int16_t columnGroup);

}  // namespace tvr
