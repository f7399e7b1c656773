#pragma once
// The card vocabulary as pure tables: the numbers in the cells of the hitter
// cards and of the pitcher cards' rating columns turned into the short codes
// the play dispatchers understand ("HG1", "SN2-gb", "BTR/LF2", "K(-1)" ...),
// the batter's grade texts, the low-average batter chart (43) and the SP
// outs chart (41). No game, no files: the demo-season maker builds its cards
// from the same tables.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvr {

// The code of a card cell's number ("" when it has none). Marks anywhere in
// the text are dropped: "e", "r", "s", and "*", which is appended to the
// code ("300(3)*" gives "BB(3)*"), except on strikeout numbers, which then
// give a plain "K".
std::string MapCardCellToResultCode(std::string_view cellText);

// Exactly one of the 19 hit codes; "SN1*" and "sn1" are no hit.
bool IsHitResultCode(std::string_view code);

// The batter's grade text for a grade adjustment and a grade ("" for a
// grade off the table or an adjustment below -3).
std::string LookupPitcherGradeText(int16_t adjustment, float grade);

// The face that chart 43 gives for a low-average grade (0.0 .. 4.0) and a
// roll 11..66; "" when the grade is not on the chart.
std::string LowAverageBatterFace(float grade, int16_t diceRoll);

// The out of chart 41 for a decision die 0..9.
std::optional<std::string> SpOutsCode(int16_t decisionDie);

}  // namespace tvr
