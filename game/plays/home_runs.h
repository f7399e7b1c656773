#pragma once
// A home run once it is certain: the back-to-back tracker of the half-inning,
// the pitcher's endurance, the home-run statistics, the call, and every
// runner and the batter scoring in order from third base down. The bases are
// empty afterwards. No game-over check here: the end of the plate appearance
// makes it.

#include <array>
#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// FielderPosition[0] names the field of the call.
void ScoreHomeRun(Game& g);

// Empties the four entries of the back-to-back tracker.
void ClearBackToBackTracker(Game& g);

// The tracker's rules on their own (entries 1..4; 0 is empty). A home run
// by batting slot `slot` joins the chain when it comes right after the last
// slot of the chain (slot 1 never follows slot 9); the answer is the length
// of the chain ending with the last entry filled.
int16_t EnterBackToBackHomeRun(std::array<int16_t, 5>& tracker, int16_t slot);
// After the home run: whether the chain is over, because a later slot broke
// it or it reached four.
bool BackToBackChainEnds(const std::array<int16_t, 5>& tracker, int16_t slot);

}  // namespace tvr
