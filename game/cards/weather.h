#pragma once
// The game's weather: the wind sentence, the weather announcement, the wind
// effect on deep flies, the pitchers' temperature adjustment and the season
// year (a club's city is common/storage/team_city.h's). The routines work on
// a WeatherRecord that the caller has just read (ReadWeatherRecord), so the
// file is read afresh for each use as DIVEVED may rewrite it between games.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/formats/weather_record.h"

namespace tvr {

// "There is no wind", or the direction's sentence with the speed ("The wind
// is blowing out to left at 12 mph"); empty for a direction outside 0..8.
std::string GetWindText(const WeatherRecord& weather);

// The line of `AnnounceWeather` (game/announcer/weather_report.h), in the
// case it is built in; the announcer box upper-cases it. The time of day
// stands as stored, five characters with its trailing blanks: "THE WEATHER
// FOR THIS DAY   GAME HERE AT ...".
std::string WeatherAnnouncementText(const WeatherRecord& weather);

// `ComputeWindEffect`: the new `WindEffect` for a deep fly to the fielder at
// `fielderPosition` (7, 8 or 9). A crosswind (directions 4 and 8) always sets
// it; otherwise a wind that blows neither out toward nor in from the
// fielder's field, or a speed outside 0..30, leaves `windEffect` as it is.
int16_t ComputeWindEffect(const WeatherRecord& weather, int16_t fielderPosition, int16_t windGustAdjustment,
                          int16_t windEffect);

// The crosswinds: 10..19 mph moves a fly by 1, 20 and more by 2; the
// fielder the wind blows toward gains, the one it comes from loses. Any
// other fielder or a slower wind gives 0.
int16_t GetCrosswindLeftToRightEffect(int16_t windSpeed, int16_t fielderPosition, int16_t windGustAdjustment);
int16_t GetCrosswindRightToLeftEffect(int16_t windSpeed, int16_t fielderPosition, int16_t windGustAdjustment);

// `GetWindEffect`: the game's wind as one number for the lineup page, whatever
// the fielder (except in a crosswind, where `fielderPosition` of the last
// play counts); 0 below 5 mph, with no wind or at an impossible speed.
int16_t GetWindEffect(const WeatherRecord& weather, int16_t fielderPosition, int16_t windGustAdjustment);

// The record's `TemperatureEnduranceAdjustment` as DIVEVED computes it:
// 2 from 56 to 77 degrees, 0 otherwise up to 90, above 90 -4 in a day game
// and -2 at night.
int16_t ComputeTemperatureEnduranceAdjustment(int16_t temperature, std::string_view timeOfDay);

// The card year of a league-season as four digits ("1995"); empty for a code
// outside 1..22.
std::string GetSeasonYear(int leagueSeasonCode);

}  // namespace tvr
