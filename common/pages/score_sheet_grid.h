#pragma once
// `DrawScoreSheet`: one club's score sheet as a 44 x 32 report grid. The
// starting batting order runs down column 0 (three rows a slot; the second
// and third show only once some inning holds a second or third code for the
// slot), one column per inning 1..30 across, and under them the pinch
// hitters and substitutes with their slot letter and inning.

#include <cstdint>
#include <string>

#include "common/formats/game_side.h"
#include "common/formats/game_state.h"
#include "common/pages/report_grid.h"

namespace tvr {

inline constexpr int kScoreSheetRows = 44;
inline constexpr int kScoreSheetColumns = 32;

ReportGrid DrawScoreSheet(const GameState& s, Side side);

// `GetCode`: 1..9 -> "A".."I"; anything else -> "".
std::string GetCode(int16_t intCode);

// `ScoreSheetBatterName`: the starter of slot 0..8 from the players used,
// trimmed and without his two first-name letters.
std::string ScoreSheetBatterName(const GameState& s, Side side, int slot);

}  // namespace tvr
