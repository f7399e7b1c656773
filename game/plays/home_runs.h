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

// The turn at bat of batting slot `slotDone` is over and the next batter
// comes up. Unless that turn was the home run last entered, the chain is
// broken: a home run is back to back only with the previous batter's, and a
// side that bats around must not join a home run of its first time through
// the order to one of its second.
void EndBackToBackChainUnlessHomered(Game& g, int16_t slotDone);

// The tracker's rules on their own (entries 1..4; 0 is empty). A home run
// by batting slot `slot` joins the chain when it comes right after the last
// slot of the chain (slot 1 never follows slot 9); the answer is the length
// of the chain ending with this home run, 1 when it joined none.
int16_t EnterBackToBackHomeRun(std::array<int16_t, 5>& tracker, int16_t slot);
// After the home run: whether the chain is over, because a later slot broke
// it or it reached four.
bool BackToBackChainEnds(const std::array<int16_t, 5>& tracker, int16_t slot);

}  // namespace tvr
