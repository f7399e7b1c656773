#pragma once
// Wild pitches and passed balls on the rare-play result with runners on
// base. CheckWildPitchPassedBall and ResolveWildPitchOrPassedBall are
// declared with the result routes in dispatch.h.

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// The fielding pitcher's wild-pitch rating, from his card for the batter's
// side (the cards of the plate appearance are read again into the buffers);
// its line outside quick play.
int16_t ReadPitcherWildPitchRating(Game& g);

}  // namespace tvr
