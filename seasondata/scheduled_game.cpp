/*
 * Sets up the data files so that one chosen game of a season's schedule can be played next. The
 * schedule record gives the clubs' numbers, month and time of day; the Teams table turns the
 * numbers into names, and the home club's name leads to the park and the weather file. From these
 * the weather record, the game state and the automatic-series record are built in memory. They are
 * written at the end, after the arguments, folders and records have been checked, so a refused
 * game does not leave half of them changed.
 */
#include "seasondata/scheduled_game.h"

#include <stdexcept>

#include "common/formats/binary_record.h"
#include "common/formats/game_state.h"
#include "common/formats/game_state_file.h"
#include "common/formats/schedule_files.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/weather_record.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "seasondata/demo_season.h"
#include "seasondata/parks.h"
#include "seasondata/season_clubs.h"
#include "seasondata/weather_defaults.h"

namespace tvr::demo {

namespace fs = std::filesystem;

namespace {

// Indexed by month number, with blanks for 0 to 2; the caller admits only months 3 to 10, which
// keeps the index inside the table.
constexpr const char* kMonthNames[] = {"",     "",     "",       "MARCH",     "APRIL",  "MAY",
                                       "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER"};

std::string TeamBySchedule(Database& db, int code, int scheduleId) {
  // A club of the other league of a shared schedule has its row under the
  // partner code.
  for (int c : {code, PartnerCode(code)}) {
    // The lowest rowid wins if several rows share the number, so the choice does not vary between
    // runs.
    auto row = db.QueryFirst("SELECT Team FROM Teams WHERE LeagueID = ? AND ScheduleID = ? ORDER BY rowid",
                             {int64_t{c}, int64_t{scheduleId}}, "Teams");
    if (row) return TrimBlanks(row->Text("Team"));
  }
  throw DataFileError(db.File(), "no club of league-season " + std::to_string(code) + " has the schedule number " +
                                     std::to_string(scheduleId));
}

// The weather of a game in the home club's park: the park from its table,
// temperatures of the month and a wind drawn for this game alone.
void DrawGameWeather(WeatherRecord& record, const HomePark& park, int month, bool day, RandomSource& rng) {
  // Indexed by month number like the month names, so it relies on the same check for 3 to 10.
  static constexpr int kDayTemperature[] = {0, 0, 0, 52, 60, 68, 78, 84, 83, 74, 64};
  record.ParkName = park.ballPark;
  record.HomeRunFactorRight = static_cast<int16_t>(park.hrRight);
  record.HomeRunFactorLeft = static_cast<int16_t>(park.hrLeft);
  record.ParkLeague = static_cast<int16_t>(park.league);
  // A dome has fixed conditions and takes no draws from the generator.
  if (IsDomePark(park.ballPark)) {
    record.Temperature = 72;
    record.WindDirection = 0;
    record.WindSpeed = 0;
  } else {
    // Nights are 7 degrees cooler, and the draw of 0 to 10 less 5 shifts the result by up to 5
    // either way: a July night is 84 - 7 = 77, so 72 to 82.
    record.Temperature = static_cast<int16_t>(kDayTemperature[month] - (day ? 0 : 7) + rng.Below(11) - 5);
    record.WindDirection = static_cast<int16_t>(rng.Below(9));
    // Direction 0 goes with no wind at all; directions 1 to 8 get a speed of 2 to 15.
    record.WindSpeed = static_cast<int16_t>(record.WindDirection == 0 ? 0 : 2 + rng.Below(14));
  }
}

}  // namespace

// Throws std::invalid_argument for a request that cannot be met and DataFileError for data that is
// missing or unusable. The returned names, month and time of day are the ones that went into the
// files.
PreparedGame PrepareScheduledGame(const fs::path& dataRoot, int leagueSeasonCode, int gameNumber, int gameMode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) throw std::invalid_argument("there is no league-season " + std::to_string(leagueSeasonCode));
  if (gameMode < 0 || gameMode > 5) throw std::invalid_argument("the play mode must be 0 to 5");
  // The upper limit leaves room for the next game's number, which is stored in 16 bits: 32766 + 1
  // = 32767 is the largest value that fits.
  if (gameNumber < 1 || gameNumber > 32766) throw std::invalid_argument("the game number must be 1 to 32766");

  const std::string folderName = SeasonFolderName(*season);
  const fs::path seasonFolder = ResolveCaseInsensitive(dataRoot, folderName);
  if (!fs::is_directory(seasonFolder)) throw DataFileError(seasonFolder, "the season folder is missing");
  const fs::path scheduleFile = *ScheduleFile(seasonFolder, leagueSeasonCode);
  const ScheduleRecord game = ReadScheduleGame(scheduleFile, gameNumber);
  if (!game.HasGame())
    throw std::invalid_argument("game " + std::to_string(gameNumber) + " is not in the schedule " +
                                scheduleFile.filename().string());
  // The month is used below as an index into the name and temperature tables, so a value outside 3
  // to 10 must not get past here.
  if (game.MonthNumber < 3 || game.MonthNumber > 10 || (game.DayNightCode != 1 && game.DayNightCode != 2))
    throw DataFileError(scheduleFile, "game " + std::to_string(gameNumber) + " has no month or time of day");

  Database db(ResolveCaseInsensitive(dataRoot, "TVR.db"));
  PreparedGame prepared;
  prepared.visitorTeam = TeamBySchedule(db, leagueSeasonCode, game.VisitorScheduleId);
  prepared.homeTeam = TeamBySchedule(db, leagueSeasonCode, game.HomeScheduleId);
  prepared.gameMonth = kMonthNames[game.MonthNumber];
  prepared.timeOfDay = TimeOfDayOf(game.DayNightCode);
  const auto park = HomeParkOf(prepared.homeTeam, leagueSeasonCode);
  if (!park) throw std::invalid_argument(prepared.homeTeam + " has no home park in " + folderName);

  const fs::path weatherFile = WeatherFilePath(seasonFolder, prepared.homeTeam);
  if (!fs::is_directory(weatherFile.parent_path()))
    throw DataFileError(weatherFile.parent_path(), "the club folder is missing");

  // The home club's record for this game; a club without one starts from its
  // park's record, a damaged file is reported and left as it is.
  WeatherRecord weather =
      DefaultWeatherRecord(prepared.homeTeam, prepared.visitorTeam, leagueSeasonCode, prepared.timeOfDay);
  // Records are numbered by league-season code: a file of five records has none for code 6, and
  // the default record stands.
  if (fs::exists(weatherFile) &&
      record_file::RecordCount(weatherFile, kWeatherRecordLength) >= static_cast<size_t>(leagueSeasonCode))
    weather = ReadWeatherRecord(weatherFile, leagueSeasonCode);
  // A stored record may still name the opponent and time of day of an earlier game, so these are
  // replaced whichever record was taken.
  weather.HomeClub = prepared.homeTeam;
  weather.VisitorClub = prepared.visitorTeam;
  weather.TimeOfDay = prepared.timeOfDay;
  weather = DecodeWeatherRecord(EncodeWeatherRecord(weather));  // texts at their full widths
  // The seed depends on the league-season and the game number alone, so preparing the same game
  // again draws the same weather.
  SeededRandom rng(PartSeed(static_cast<uint64_t>(leagueSeasonCode), "weather of game " + std::to_string(gameNumber)));
  DrawGameWeather(weather, *park, game.MonthNumber, game.DayNightCode == 1, rng);
  // Must follow the draw, because it is worked out from the new temperature.
  weather.TemperatureEnduranceAdjustment = TemperatureEnduranceAdjustment(weather.Temperature, weather.TimeOfDay);

  // The game state as DIVEVED holds it: whatever the last saved state held,
  // the game items cleared, then the values of the chosen play mode.
  GameState state;
  HandOverExtras extras;
  LoadDivevedState(state, extras, dataRoot);
  ResetDivevedState(state, extras);
  // Modes 2 to 5 hand both clubs to the computer and switch manual dice off; modes 0 and 1 keep
  // the dice settings that the reset left.
  const bool quick = gameMode >= 2;
  state.GameMode = static_cast<int16_t>(gameMode);
  state.OutOfTownFlag = false;
  state.VisitorComputerManaged = quick;
  state.HomeComputerManaged = quick;
  state.BoardGameFlag = gameMode == 0;
  if (quick) {
    state.HomeManualDice = false;
    state.VisitorManualDice = false;
  }
  if (gameMode == 4) state.OutOfTownStartGame = static_cast<int16_t>(gameNumber);
  state.VisitorTeamName = weather.VisitorClub;  // the whole 12-character fields
  state.HomeTeamName = weather.HomeClub;
  state.CurrentTeam = prepared.homeTeam;
  state.GameMonth = prepared.gameMonth;
  state.LeagueSeasonCode = static_cast<int16_t>(leagueSeasonCode);
  state.SeasonFolder = folderName + "/";

  // The automatic-series record: the game is the one before the next.
  const fs::path autoSeriesFile = AutoSeriesFile(seasonFolder);
  AutoSeriesRecord series;
  // Without a file the record keeps its initial values, and the write below supplies this
  // league-season's record.
  if (fs::exists(autoSeriesFile)) series = ReadAutoSeries(autoSeriesFile, leagueSeasonCode);
  series.NextGameNumber = static_cast<int16_t>(gameNumber + 1);
  // Set in every mode, so that a stop team from an earlier mode 4 run does not stay behind. The
  // series teams and the target game, in contrast, change only in modes 3 and 5.
  series.StopAtTeam = AutoSeriesName(gameMode == 4 ? prepared.homeTeam : "");
  if (gameMode == 3) {
    series.SeriesHomeTeam = AutoSeriesName(prepared.homeTeam);
    series.SeriesVisitorTeam = AutoSeriesName(prepared.visitorTeam);
  }
  if (gameMode == 5) series.TargetGameNumber = static_cast<int16_t>(gameNumber);

  // Both leagues of a shared schedule stay at the same next game.
  const bool shared = ScheduleCodes(leagueSeasonCode).size() == 2;
  const int partner = PartnerCode(leagueSeasonCode);
  // The partner's record is read in full and only two of its fields are changed, so its own series
  // teams and target game are kept.
  AutoSeriesRecord other;
  if (shared) {
    if (fs::exists(autoSeriesFile)) other = ReadAutoSeries(autoSeriesFile, partner);
    other.NextGameNumber = series.NextGameNumber;
    other.StopAtTeam = series.StopAtTeam;
  }

  // Everything is read and checked; now the files.
  WriteWeatherRecord(weatherFile, leagueSeasonCode, weather);
  WriteAutoSeries(autoSeriesFile, leagueSeasonCode, series);
  if (shared) WriteAutoSeries(autoSeriesFile, partner, other);
  SaveDivevedState(state, extras, dataRoot);
  return prepared;
}

}  // namespace tvr::demo
