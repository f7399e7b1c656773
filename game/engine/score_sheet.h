#pragma once
// The score sheets: for every batting slot and inning of each team a cell of
// up to three play codes ("SNG 7", "GO 6-3", "K" ...), eight characters each,
// blank-padded. The play and narration routines note every play's code in
// the cell of the plate appearance in progress.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

using ScoreSheetCell = std::array<std::string, 3>;

// ScoreSheetInningBase := 9 x the whole part of InningValue, the same for
// both halves of an inning; the cell of a batter is this base plus his slot.
void SetScoreSheetInningBase(Game& g);

// Writes a code into the batting side's cell of the current plate
// appearance. replaceLast 0 adds it in the first empty entry (nothing when
// all three are used); otherwise it overwrites the last entry in use
// (nothing when the cell is empty). A cell outside 1..270 is never written.
void RecordScoreSheetCode(Game& g, std::string_view code, int16_t replaceLast);

// "SF 7", "SF 8" or "SF 9" by the fielder of the play; nothing for any other.
void RecordSacrificeFlyCode(Game& g);

// The add and replace rules on one cell. The code is stored left-aligned and
// padded or cut to eight characters; the other entries keep their text.
void WriteScoreSheetCode(ScoreSheetCell& cell, std::string_view code, bool replaceLast);

}  // namespace tvr
