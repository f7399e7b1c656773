#pragma once
// The weather records the season maker leaves in the club folders: before
// DIVEVED draws a game's weather, a club's record already names its park,
// factors and league, so that every reader finds a complete record.

#include <string_view>

#include "common/formats/weather_record.h"

namespace tvr::demo {

// Added to a pitcher's endurance by temperature: below 56 degrees 0, 56 to 77
// 2, 78 to 90 0, above 90 -4 in a day game and -2 at night.
int16_t TemperatureEnduranceAdjustment(int temperature, std::string_view timeOfDay);

// "DAY" for day/night code 1, "NIGHT" for 2.
const char* TimeOfDayOf(int dayNightCode);

// A dome: the weather inside is always 72 degrees without wind.
bool IsDomePark(std::string_view ballPark);

// The record of a home club for a league-season: its park (from the park
// table of its generator), a mild 72 degrees without wind and the given
// visitor and time of day. std::logic_error when the club has no park in
// that league-season.
WeatherRecord DefaultWeatherRecord(std::string_view homeTeam, std::string_view visitorTeam, int leagueSeasonCode,
                                   std::string_view timeOfDay);

// The record of the home all-star club: the host club's park, a July day.
WeatherRecord AllStarWeatherRecord(int leagueSeasonCode);

}  // namespace tvr::demo
