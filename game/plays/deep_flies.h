#pragma once
// Deep flies: a drive to the outfield that is a home run or is caught at the
// track. The home-run total (the fielding pitcher's home-run rating, the
// park's factor for the side the batter hits from, and the wind toward the
// fielder) is held against the decision die on chart 5. A caught drive lets
// the runners tag up.
//
// The caller sets FielderPosition[0] (7, 8 or 9), the matching DeepFly
// field flag and HitCredited: 1 when the catch is played here, 0 when the
// caller (a deep-drive range check) plays a drive that is not a home run.

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// `rerollFlag` nonzero rolls a fresh decision die before the decision (as
// does the "Homerun Reroll" option).
void ResolveDeepFly(Game& g, int16_t rerollFlag);

// A fresh decision die; true when it shows 5 to 9.
bool RerollForHomeRun(Game& g);

void ResolveDeepFlyOutToLeft(Game& g);
void ResolveDeepFlyOutToCenter(Game& g);
void ResolveDeepFlyOutToRight(Game& g);
// The runners on a caught deep fly with fewer than two outs before it: the
// runner on third scores a sacrifice fly, the others tag up by the field.
// Records the batter's out.
void AdvanceRunnersOnDeepFlyOut(Game& g);

// Chart 5's decision for a home-run total and a decision die: a home run, no
// home run, or a reroll (nothing).
enum class DeepFlyDecision { HomeRun, Caught, Reroll };
DeepFlyDecision DecideDeepFly(int16_t homeRunTotal, int16_t decisionDie);

// The park's home-run factor for the batter's side field ("BOTH", "LEFT",
// "RIGHT") and the pitcher's hand ("L", "R"): the right-handed batters'
// factor or the left-handed batters', or nothing (another side, or a hand
// other than L or R).
enum class BatterSide { Right, Left };
std::optional<BatterSide> HomeRunFactorSide(std::string_view batterSide, std::string_view pitcherHand);

// Marks the home-run total's row on chart 5.
void HighlightDeepFly(Game& g, int16_t homeRunTotal);

}  // namespace tvr
