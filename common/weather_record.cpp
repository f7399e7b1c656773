/*
 * Turns the bytes of a fixed-length weather record into a WeatherRecord and back, and reads or
 * writes one such record in a club's weather file. Decoding and encoding share one table of
 * offsets, so a field moved there moves for both. The league-season code serves directly as the
 * record number, which is why codes below 1 are refused.
 */
#include "common/weather_record.h"

#include <stdexcept>

#include "common/file_io.h"
#include "common/player_files.h"

namespace tvr {

namespace {
// Field offsets and text widths.
constexpr size_t kHomeClub = 0, kHomeClubWidth = 12;
// Fields follow each other without gaps: the visitor's text starts at 12, where the home club's 0
// + 12 ends, and the park name at 12 + 12 = 24.
constexpr size_t kVisitorClub = 12, kVisitorClubWidth = 12;
constexpr size_t kParkName = 24, kParkNameWidth = 30;
constexpr size_t kWindDirection = 54;
constexpr size_t kTemperature = 56;
// Five bytes of text from 58 end at 63, so the numbers after it start at odd offsets. A plain
// struct laid over the record would be padded and miss them.
constexpr size_t kTimeOfDay = 58, kTimeOfDayWidth = 5;
constexpr size_t kHomeRunFactorRight = 63;
constexpr size_t kHomeRunFactorLeft = 65;
constexpr size_t kWindSpeed = 67;
constexpr size_t kTemperatureEnduranceAdjustment = 69;
constexpr size_t kParkLeague = 71;
}  // namespace

WeatherRecord DecodeWeatherRecord(const RecordBytes& bytes) {
  // The length is checked before any field is read, so a record of another size throws instead of
  // giving shifted or partial values.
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

// Must set the same fields with the same widths as DecodeWeatherRecord reads; a field added to one
// alone would be lost on a read followed by a write.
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
  // Checked before the cast to size_t below, which would turn -1 into a huge record number.
  if (leagueSeasonCode < 1)
    throw DataFileError(weatherFile,
                        "there is no weather record for league-season " + std::to_string(leagueSeasonCode));
  return DecodeWeatherRecord(
      record_file::Read(weatherFile, kWeatherRecordLength, static_cast<size_t>(leagueSeasonCode)));
}

void WriteWeatherRecord(const std::filesystem::path& weatherFile, int leagueSeasonCode, const WeatherRecord& record) {
  // The same limit as for reading, tested before the record is encoded or the file is touched, so
  // a refused code changes nothing.
  if (leagueSeasonCode < 1)
    throw DataFileError(weatherFile,
                        "there is no weather record for league-season " + std::to_string(leagueSeasonCode));
  record_file::Write(weatherFile, EncodeWeatherRecord(record), static_cast<size_t>(leagueSeasonCode), true);
}

}  // namespace tvr
