#include "game/announcer/weather_report.h"

#include "game/cards/weather.h"

namespace tvr {

void AnnounceWeatherOnRequest(Game& g) {
  if (IsQuickPlay(g)) return;
  // TODO: typed out in typewriter mode once the play-by-play box has it.
  g.screen.WriteAnnouncerLine(WeatherAnnouncementText(g.Weather));
}

}  // namespace tvr
