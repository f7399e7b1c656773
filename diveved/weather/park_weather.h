#pragma once
// The park-and-weather generator: before a game it writes the home club's
// ballpark, home-run factors, park league, temperature and wind into the
// club's weather record of the current league-season.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/formats/weather_record.h"
#include "common/process/random_source.h"
#include "diveved/weather/park_weather_tables.h"
#include "diveved/weather/weather_dice.h"

namespace tvr {

struct WeatherSet {
  int16_t Temperature = 0;
  int16_t WindDirection = 0;
  int16_t WindSpeed = 0;
  bool operator==(const WeatherSet&) const = default;
};

class WeatherGenerator {
 public:
  // Draws come from `random` (in quick play the play stream); the dice are
  // shown on `view`.
  WeatherGenerator(RandomSource& random, WeatherDiceView& view) : random_(random), view_(view) {}

  // What the caller sets before a generator runs.
  std::filesystem::path SeasonFolder;
  int16_t LeagueSeasonCode = 0;
  std::string GameMonth;       // "MARCH".."OCTOBER"; blanks around it are ignored
  bool OutOfTownFlag = false;  // an out-of-town run: the dice roll without a sound

  // The home club's record as last read or written; the all-star game fills
  // it itself and writes it.
  WeatherRecord WeatherBuffer;
  WeatherSet DayWeatherSet;
  WeatherSet NightWeatherSet;
  WeatherDice Dice;

  // Rolls both dice, shows them with the rattle, sets Dice.
  void RollWeatherDice();
  // Blanks the dice and pauses, before a fresh roll.
  void ClearWeatherDice();

  // A club's generator. allStarFlag 0 reads the record from the club's
  // folder and writes it back; any other value (the all-star game passes -1)
  // works on WeatherBuffer alone.
  void GenerateParkWeather(Club club, int16_t allStarFlag = 0);

  // The home club's generator by the home club's schedule id of the current
  // league-season (a scheduled game) or by its name (any other game).
  // Returns the club whose generator ran, or nothing when none matched.
  std::optional<Club> GenerateHomeWeatherById(int16_t homeScheduleId);
  std::optional<Club> GenerateHomeWeatherByName(std::string_view homeTeamName);

  // The folder whose weather file the club's generator reads and writes for
  // the current league-season; the Dodgers' depends on WeatherBuffer's home club.
  std::string WeatherFolder(Club club) const;

 private:
  void DrawMonthWeather(Climate climate);
  int16_t Draw(const Rule& rule);

  RandomSource& random_;
  WeatherDiceView& view_;
};

// The generators the dispatchers choose, without running them.
std::optional<Club> HomeParkByScheduleId(int leagueSeasonCode, int homeScheduleId);
std::optional<Club> HomeParkByName(int leagueSeasonCode, std::string_view homeTeamName);

}  // namespace tvr
