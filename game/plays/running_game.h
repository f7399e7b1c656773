#pragma once
// Steals, bunts and intentional walks.

#include "game/engine/game.h"

namespace tvr {

bool CheckAutoSteal(Game& g);
void ResolveStealAttempt(Game& g);
void ResolveBunt(Game& g);
void ResolveIntentionalWalk(Game& g);

}  // namespace tvr
