#include "common/formats/weather_record.h"

#include <stdexcept>

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace {
// Field offsets and text widths.
constexpr size_t kHomeClub = 0, kHomeClubWidth = 12;
constexpr size_t kVisitorClub = 12, kVisitorClubWidth = 12;
constexpr size_t kParkName = 24, kParkNameWidth = 30;
constexpr size_t kWindDirection = 54;
constexpr size_t kTemperature = 56;
constexpr size_t kTimeOfDay = 58, kTimeOfDayWidth = 5;
constexpr size_t kHomeRunFactorRight = 63;
constexpr size_t kHomeRunFactorLeft = 65;
constexpr size_t kWindSpeed = 67;
constexpr size_t kTemperatureEnduranceAdjustment = 69;
constexpr size_t kParkLeague = 71;
}  // namespace

WeatherRecord DecodeWeatherRecord(const RecordBytes& bytes) {
  if (bytes.Length() != kWeatherRecordLength)
    throw std::invalid_argument("a weather record is " + std::to_string(kWeatherRecordLength) + " bytes, not " +
                                std::to_string(bytes.Length()));
  WeatherRecord w;
  w.HomeClub = bytes.Text(kHomeClub, kHomeClubWidth);
  w.VisitorClub = bytes.Text(kVisitorClub, kVisitorClubWidth);
  w.ParkName = bytes.Text(kParkName, kParkNameWidth);
  w.WindDirection = bytes.I16(kWindDirection);
  w.Temperature = bytes.I16(kTemperature);
  w.TimeOfDay = bytes.Text(kTimeOfDay, kTimeOfDayWidth);
  w.HomeRunFactorRight = bytes.I16(kHomeRunFactorRight);
  w.HomeRunFactorLeft = bytes.I16(kHomeRunFactorLeft);
  w.WindSpeed = bytes.I16(kWindSpeed);
  w.TemperatureEnduranceAdjustment = bytes.I16(kTemperatureEnduranceAdjustment);
  w.ParkLeague = bytes.I16(kParkLeague);
  return w;
}

RecordBytes EncodeWeatherRecord(const WeatherRecord& w) {
  RecordBytes bytes(kWeatherRecordLength);
  bytes.SetText(kHomeClub, kHomeClubWidth, w.HomeClub);
  bytes.SetText(kVisitorClub, kVisitorClubWidth, w.VisitorClub);
  bytes.SetText(kParkName, kParkNameWidth, w.ParkName);
  bytes.SetI16(kWindDirection, w.WindDirection);
  bytes.SetI16(kTemperature, w.Temperature);
  bytes.SetText(kTimeOfDay, kTimeOfDayWidth, w.TimeOfDay);
  bytes.SetI16(kHomeRunFactorRight, w.HomeRunFactorRight);
  bytes.SetI16(kHomeRunFactorLeft, w.HomeRunFactorLeft);
  bytes.SetI16(kWindSpeed, w.WindSpeed);
  bytes.SetI16(kTemperatureEnduranceAdjustment, w.TemperatureEnduranceAdjustment);
  bytes.SetI16(kParkLeague, w.ParkLeague);
  return bytes;
}

std::filesystem::path WeatherFilePath(const std::filesystem::path& seasonFolder, std::string_view homeClub) {
  return ResolveCaseInsensitive(TeamFolder(seasonFolder, homeClub), kWeatherFileName);
}

WeatherRecord ReadWeatherRecord(const std::filesystem::path& weatherFile, int leagueSeasonCode) {
  if (leagueSeasonCode < 1)
    throw DataFileError(weatherFile,
                        "there is no weather record for league-season " + std::to_string(leagueSeasonCode));
  const std::vector<RecordBytes> records = ReadRecordFile(weatherFile, kWeatherRecordLength, kLeagueSeasonCount);
  if (static_cast<size_t>(leagueSeasonCode) > records.size())
    throw DataFileError(weatherFile, "record " + std::to_string(leagueSeasonCode) + " is missing (the file holds " +
                                         std::to_string(records.size()) + ")");
  const WeatherRecord w = DecodeWeatherRecord(records[static_cast<size_t>(leagueSeasonCode - 1)]);
  auto bad = [&](const std::string& item, const std::string& found, const char* expected) {
    throw DataFileError(weatherFile, "record " + std::to_string(leagueSeasonCode) + ": " + item + " holds " + found +
                                         ", expected " + expected);
  };
  // The clubs name their folders: a control character there is refused, as
  // the roster's player codes are; and the game-state file keeps them, which
  // holds no double quote.
  for (const auto& [item, text] :
       {std::pair{"the home club", &w.HomeClub}, std::pair{"the visiting club", &w.VisitorClub}})
    for (char ch : *text)
      if ((IsControlCharacter(ch) && ch != '\0') || ch == '"')
        bad(item, "\"" + ReadableText(*text) + "\"", "printable text without a double quote");
  // The park and the time of day are kept in the game-state file.
  for (const auto& [item, text] : {std::pair{"the ballpark", &w.ParkName}, std::pair{"the time of day", &w.TimeOfDay}})
    if (text->find_first_of(kUnquotableCharacters) != std::string::npos)
      bad(item, "\"" + ReadableText(*text) + "\"", "no line break or double quote");
  // The game carries the league into the state file's HomeLeague, which a
  // saved game reads back as 0 or 1 alone. A time of day, a wind direction
  // or a speed the game does not know is taken as it stands: it tells no
  // sentence and moves no ball.
  if (w.ParkLeague < 0 || w.ParkLeague > 1)
    bad("the park's league", std::to_string(w.ParkLeague), "0 (American League) or 1 (National League)");
  return w;
}

WeatherRecord ReadGameWeatherRecord(const std::filesystem::path& weatherFile, int leagueSeasonCode) {
  WeatherRecord w = ReadWeatherRecord(weatherFile, leagueSeasonCode);
  // A record DIVEVED never filled holds no clubs; the game cannot be set up
  // from it, and the club looked up next would be blamed instead.
  for (const auto& [item, text] : {std::pair{"home club", &w.HomeClub}, std::pair{"visiting club", &w.VisitorClub}})
    if (TrimBlanks(std::string(text->c_str())).empty())
      throw DataFileError(weatherFile, "record " + std::to_string(leagueSeasonCode) + ": the " + item +
                                           " is blank; DIVEVED writes both clubs before a game is played");
  return w;
}

void WriteWeatherRecord(const std::filesystem::path& weatherFile, int leagueSeasonCode, const WeatherRecord& record) {
  if (leagueSeasonCode < 1)
    throw DataFileError(weatherFile,
                        "there is no weather record for league-season " + std::to_string(leagueSeasonCode));
  record_file::Write(weatherFile, EncodeWeatherRecord(record), static_cast<size_t>(leagueSeasonCode), true);
}

}  // namespace tvr
