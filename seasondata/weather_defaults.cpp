/*
 * Builds complete weather records from a home club's park in a league-season. Both public builders
 * look the park up, throw when there is none, and pass it with a temperature and time of day to
 * one shared helper. That helper sets no wind, derives the endurance adjustment and returns the
 * record in its stored form.
 */
#include "seasondata/weather_defaults.h"

#include <stdexcept>
#include <string>

#include "common/storage/file_io.h"
#include "seasondata/parks.h"
#include "seasondata/season_clubs.h"

namespace tvr::demo {

int16_t TemperatureEnduranceAdjustment(int temperature, std::string_view timeOfDay) {
  if (temperature < 56) return 0;
  if (temperature <= 77) return 2;
  if (temperature <= 90) return 0;
  // Blanks are trimmed so that a padded "DAY" still matches; any other text counts as night.
  return TrimBlanks(timeOfDay) == "DAY" ? -4 : -2;
}

// Every code but 1 gives "NIGHT".
const char* TimeOfDayOf(int dayNightCode) { return dayNightCode == 1 ? "DAY" : "NIGHT"; }

// The name must match exactly, in capitals and without padding.
bool IsDomePark(std::string_view ballPark) {
  static constexpr std::string_view kDomes[] = {"ASTRODOME", "KINGDOME",        "METRODOME",
                                                "SKYDOME",   "OLYMPIC STADIUM", "TROPICANA FIELD"};
  for (auto dome : kDomes)
    if (ballPark == dome) return true;
  return false;
}

namespace {

WeatherRecord ParkRecord(std::string_view homeTeam, std::string_view visitorTeam, const HomePark& park, int temperature,
                         std::string_view timeOfDay) {
  WeatherRecord r;
  r.HomeClub = std::string(homeTeam);
  r.VisitorClub = std::string(visitorTeam);
  r.ParkName = park.ballPark;
  r.WindDirection = 0;
  r.WindSpeed = 0;
  r.Temperature = static_cast<int16_t>(temperature);
  r.TimeOfDay = std::string(timeOfDay);
  r.HomeRunFactorRight = static_cast<int16_t>(park.hrRight);
  r.HomeRunFactorLeft = static_cast<int16_t>(park.hrLeft);
  // Derived from the same temperature and time the record holds, so they agree: 72 degrees gives
  // 2, 84 gives 0.
  r.TemperatureEnduranceAdjustment = TemperatureEnduranceAdjustment(temperature, timeOfDay);
  r.ParkLeague = static_cast<int16_t>(park.league);
  // The codec pads to the field widths; keep the struct as a read gives it back.
  return DecodeWeatherRecord(EncodeWeatherRecord(r));
}

}  // namespace

WeatherRecord DefaultWeatherRecord(std::string_view homeTeam, std::string_view visitorTeam, int leagueSeasonCode,
                                   std::string_view timeOfDay) {
  auto park = HomeParkOf(homeTeam, leagueSeasonCode);
  if (!park)
    throw std::logic_error("no home park for " + std::string(homeTeam) + " in league-season " +
                           std::to_string(leagueSeasonCode));
  return ParkRecord(homeTeam, visitorTeam, *park, 72, timeOfDay);
}

WeatherRecord AllStarWeatherRecord(int leagueSeasonCode) {
  const AllStarGame game = AllStarGameOf(leagueSeasonCode);
  auto park = HomeParkOf(game.hostClub, leagueSeasonCode);
  if (!park) throw std::logic_error("no all-star host park in league-season " + std::to_string(leagueSeasonCode));
  // The host club supplies only the park; the record names the all-star teams. A dome keeps its 72
  // degrees.
  return ParkRecord(game.homeTeam, game.visitingTeam, *park, IsDomePark(park->ballPark) ? 72 : 84, "DAY");
}

}  // namespace tvr::demo
