#pragma once
// The card steps of the plays: the hitting flip card's cells that name the
// fielder and describe the hit, the marks on the shown cards, and the two
// steps that take a result from a grade or a die instead of a card: the
// low-average batter check (chart 43) and the SP outs chart (chart 41). The
// codes and tables themselves are in rules/card_codes.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/game.h"
#include "rules/card_codes.h"

namespace tvr {

// ------------------------------------------------------- flip-card cells

// The hitting flip card drawn into g.HittingCard (from the play stream).
// Returns the card number.
int16_t DrawHittingFlipCard(Game& g);

// The fielder 2..9 that a cell ("C1R1" .. "C4R8") names by its first two
// characters, else 0; the catcher only as a cell "C" alone.
int16_t GetFlipCardCellFielder(const HittingFlipCard& card, std::string_view cellName);
int16_t GetFlipCardCellFielder(const Game& g, std::string_view cellName);

// Marks a cell of the shown flip card (column 1..4, row 1..8) and, when
// asked, waits for Enter. Nothing in quick play.
void HighlightFlipCardCell(Game& g, int column, int row, bool wait);

// The double's cell (row 7) of a column "C1" .. "C4": its last two
// characters into DoubleAdvanceCode; "dtl", "otw" or "itg" into the kind
// flags.
void SetDoubleAdvanceCode(Game& g, std::string_view columnName);
void SetDoubleHitKindFlags(Game& g, std::string_view columnName);
// The single's cell (row 6): the liner or bloop pair; the singles-advance
// entries by its digit and the bases; their labels marked, then the wait.
void SetSingleHitCode(Game& g, std::string_view columnName);
void SelectSinglesAdvanceEntries(Game& g, std::string_view columnName);
void HighlightSinglesAdvanceEntry(Game& g, std::string_view columnName);

// ------------------------------------------------------ grade and charts

// Marks the batter card's side against the pitcher now pitching.
void HighlightHitterCardSide(Game& g);

// Rolls white and black, shows chart 43 and returns the face.
std::string RollLowAverageBatterCheck(Game& g, float grade);

// Rolls the decision die, shows chart 41 and dispatches its out.
void RollSpOutsChart(Game& g);

// The marks of the rolled cell on chart 41 (the red die's row) and chart 43
// (the grade's cell of DiceRoll), then the wait and the chart closes.
// Nothing in quick play.
void HighlightSPOuts(Game& g);
void HighlightLowAverageBatterHitCheckChart(Game& g, float grade);

}  // namespace tvr
