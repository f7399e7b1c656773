#pragma once
// The hit dispatcher, `DispatchHitCode` (declared in dispatch.h beside the
// batted-ball dispatcher): a hit code in CardResult, already counted for the
// batting side, goes to the play of the fielder that the hitting flip card
// names, or to that play's range check when the pitcher's die showed R. The
// two-result codes are split by the decision die and dispatched again.
//
// A cell that names no outfielder for a triple, a double, a single or a deep
// drive sends the ball to the center fielder, so that the hit is always
// played out.

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/plays/dispatch.h"

namespace tvr {

// The code a two-result hit code becomes for a decision die (the first for
// 0..4, the second otherwise); nothing for any other code.
std::optional<std::string_view> SplitHitCode(std::string_view code, int16_t decisionDie);

// The outfielder of a card home run: the center fielder with the bases
// empty or a runner on first only, else the left fielder for a batter
// hitting "L" (76) and the right fielder for "R" (82); 0 for another side.
int16_t HomeRunFielder(int16_t baseState, int16_t batterSide);

}  // namespace tvr
