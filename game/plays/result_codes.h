#pragma once
// Result codes: the numbers in the cells of the hitter cards and of the
// pitcher cards' rating columns, turned into the short codes the play
// dispatchers understand ("HG1", "SN2-gb", "BTR/LF2", "K(-1)" ...); the
// hitting flip card's cells that name the fielder and describe the hit; and
// the two steps that take a result from a grade or a die instead of a card:
// the batter's grade text with the low-average batter check (chart 43) and
// the SP outs chart (chart 41).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// ---------------------------------------------------------------- codes

// The code of a card cell's number ("" when it has none). Marks anywhere in
// the text are dropped: "e", "r", "s", and "*", which is appended to the
// code ("300(3)*" gives "BB(3)*"), except on strikeout numbers, which then
// give a plain "K".
std::string MapCardCellToResultCode(std::string_view cellText);

// Exactly one of the 19 hit codes; "SN1*" and "sn1" are no hit.
bool IsHitResultCode(std::string_view code);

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

// The batter's grade text for a grade adjustment and a grade ("" for a
// grade off the table or an adjustment below -3).
std::string LookupPitcherGradeText(int16_t adjustment, float grade);

// Marks the batter card's side against the pitcher now pitching.
void HighlightHitterCardSide(Game& g);

// The face that chart 43 gives for a low-average grade (0.0 .. 4.0) and a
// roll 11..66; "" when the grade is not on the chart.
std::string LowAverageBatterFace(float grade, int16_t diceRoll);
// Rolls white and black, shows chart 43 and returns the face.
std::string RollLowAverageBatterCheck(Game& g, float grade);

// The out of chart 41 for a decision die 0..9.
std::optional<std::string> SpOutsCode(int16_t decisionDie);
// Rolls the decision die, shows chart 41 and dispatches its out.
void RollSpOutsChart(Game& g);

}  // namespace tvr
