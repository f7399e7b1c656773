#pragma once
// The weather report: one line typed out in the play-by-play box.

#include "game/engine/game.h"

namespace tvr {

// `AnnounceWeather`: the weather line of the home park, typed out.
void AnnounceWeather(Game& g);
// `AnnounceWeatherOnRequest`: the toolbar's "Weather"; written also while the
// play-by-play text is off. Nothing in quick play.
void AnnounceWeatherOnRequest(Game& g);

}  // namespace tvr
