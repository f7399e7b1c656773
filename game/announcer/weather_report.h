#pragma once
// The weather report asked for with the toolbar.

#include "game/engine/game.h"

namespace tvr {

void AnnounceWeatherOnRequest(Game& g);

}  // namespace tvr
