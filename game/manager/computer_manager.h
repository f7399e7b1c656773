#pragma once
// The computer managers' decisions before a pitch.

#include "game/engine/game.h"

namespace tvr {

// The fielding side leaves DecisionLetter empty (pitch) or sets "C" or "I";
// the batting side sets "H", "R", "B", "S" or "C".
void DecideCmDefense(Game& g);
void DecideCmDefenseOlderSeasons(Game& g);
void DecideCmOffense(Game& g);

}  // namespace tvr
