#pragma once
// The fielding-error decision: the fielder's error rating (from his hitter
// card) against one value of the error line of a freshly drawn fielding flip
// card. Which value applies goes by the kind of play: the ErrorCheckKind
// flags of the play (bunt, steal, dropped throw, pickoff), the credited hit
// (HitCredited), the deep fly (DeepFlyHitPending), a rare-play ball
// ("RP/+WP") and otherwise the play code and the base state.

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/formats/game_side.h"
#include "game/cards/flip_cards.h"
#include "game/engine/game.h"

namespace tvr {

// `ReadHomeFielderErrorRating` / `ReadVisitorFielderErrorRating`: the error
// rating of that side's fielder at FielderPosition[0] into
// FielderErrorRating (E, or in the seasons with second position ratings his
// second E away from his first listed position, when he has one). Unless
// quick play or `quiet` is not 0 the line "<surname> ERROR RATING = <n>" is
// written, with the play-by-play text switched off too. A position that no
// batting slot holds reads no card and gives 20 (no error possible).
void ReadHomeFielderErrorRating(Game& g, int16_t quiet);
void ReadVisitorFielderErrorRating(Game& g, int16_t quiet);
// The side in the field: the home reader while the visitors bat.
void ReadFieldingSideErrorRating(Game& g, int16_t quiet);

// `DecideFieldingError`: ErrorCheckFlag := 0 (no error), 1 (one-base error)
// or 2 (two-base error). A rating of 20 or a play with no error value draws
// no card. An error appends the batter to UnearnedRunners (not on a credited
// hit or a pickoff throw) and charges the fielder (ChargeFieldingError).
// Must follow a rating read for the same fielder.
void DecideFieldingError(Game& g);

// The error-line value a play code is judged by in a base state (0-7), when
// it has one: GB, FB (with the sacrifice-fly rule), POP or STL (pickoff).
std::optional<ErrorLinePart> ErrorColumnFor(std::string_view playCode, int16_t baseState);

}  // namespace tvr
