#include "game/announcer/weather_report.h"

#include "game/cards/weather.h"

namespace tvr {

void AnnounceWeather(Game& g) {
  GameState& s = g.state;
  // Typed out a character at a time at the typewriter pace, then the box is
  // wiped; the log of the play keeps nothing of it.
  s.TypewriterMode = true;
  g.screen.WriteAnnouncerLine(WeatherAnnouncementText(g.Weather));
  s.TypewriterMode = false;
}

void AnnounceWeatherOnRequest(Game& g) {
  if (IsQuickPlay(g)) return;
  GameState& s = g.state;
  // Asked for, the weather is written even with the play-by-play text off.
  const bool textOn = s.AnnouncerTextOn;
  s.AnnouncerTextOn = true;
  AnnounceWeather(g);
  s.AnnouncerTextOn = textOn;
}

}  // namespace tvr
