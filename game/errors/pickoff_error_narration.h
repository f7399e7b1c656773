#pragma once
// The call of a pickoff throw that gets away: the pitcher's throw to first or
// second, how the ball gets by the baseman, where the runners go and who is
// charged. It writes no code and moves nobody: the pickoff's error check
// moves the runners right after. Nothing in quick play.

#include "game/engine/game.h"

namespace tvr {

// `NarrateErrorOnPickoffThrow`: FielderPosition[0] is the thrower (the
// pitcher) and ErrorCheckFlag the error's length (1 one base, 2 two);
// FielderPosition[0] and FielderName are the thrower's again afterwards.
void NarrateErrorOnPickoffThrow(Game& g);

}  // namespace tvr
