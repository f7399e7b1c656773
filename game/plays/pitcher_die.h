#pragma once
// The pitcher's die: when the batter's card shows a hit that his grade does
// not settle, the ten-faced die (or the face on the hitting flip card)
// decides whether the hit stands, becomes a range-check hit or is replaced
// by a play from the pitcher's card. In the first inning and from the
// seventh on, the starter's grade letters make the letter faces count.
// Also the two hand-offs to the play dispatchers that every route uses.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/formats/card_files.h"
#include "game/engine/game.h"

namespace tvr {

// The faces for a draw of 0..9.
inline constexpr std::array<std::string_view, 10> kPitcherDieFaces = {"-3", "-2", "-1", "0", "1",
                                                                      "2D", "3E", "A",  "B", "R"};
bool IsPitcherDieFace(std::string_view face);

// PitcherDieFace from the Manual Dice window or the computer's roll.
void RollPitcherDie(Game& g);
// The face's picture in the pitcher's die image.
void ShowPitcherDie(Game& g);

// Mode 0 draws the face first (the roll, or the flip card's face with
// "Pitcher Die off Flipcard"); mode -1 acts on PitcherDieFace as it is.
void ApplyPitcherDieFace(Game& g, int16_t mode);
// The starter's grade letter for a face ending in A, B, D or E. True when it
// settled the play (StarterGradeApplied is then -1).
bool ApplyStarterGradeFace(Game& g);
void CheckStarterGradeAB(Game& g);
void CheckStarterGradeDE(Game& g);
void HighlightStarterGradeCell(Game& g);
// The face's number in the pitcher's hit column: a cell that answers it
// replaces the hit, unless the pitcher is tired.
void LookupPitcherCardHitColumn(Game& g);

// The card's hit stands: counted for the batting side, then dispatched.
void CreditHitAndDispatch(Game& g);
// CardResult to the batted-ball dispatcher; flag -1 for a play taken from
// the pitcher's card, 0 for every other.
void DispatchPlayCode(Game& g, int16_t flag);

// ---- The pitcher card's rating columns (entries 0..6 are read).
// The entry that answers n: its trimmed text from the second character on
// reads as the number n.
std::optional<int> FindPitcherColumnEntry(const std::array<std::string, kPitcherColumnEntryCount>& column, int16_t n);
// The card cell number of an entry: characters 7 to 14 of its trimmed text.
std::string PitcherColumnEntryCell(std::string_view entry);

}  // namespace tvr
