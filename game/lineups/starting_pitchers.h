#pragma once
// The starting pitchers of a game whose lineups are built automatically:
// each side's starter comes from its rotation, the best-ranked active
// starter who has had his rest. This is what the computer manager's
// pitching change does before the first pitch; its changes during play come
// with the computer manager.

#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

namespace tvr {

// Names the side's starter: sets the side's pitcher (trimmed code), his
// throws and his endurance (his starter fatigue), counts him as the side's
// pitcher of the game and remembers the (empty) bases for him. Sets
// CurrentSide and CurrentTeam. When the rotation holds nobody, a long or
// middle reliever or a set-up man starts; when nobody at all can pitch the
// side's pitcher stays as it was.
void ChooseStartingPitcher(Game& g, Side side);

}  // namespace tvr
