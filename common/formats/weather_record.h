#pragma once
// The weather record: one 73-byte record per league-season in the file
// WEATHER.WST of the home club's folder, record number = the league-season
// code. DIVEVED writes it before every game; GAME and the statistics
// programs read it. Fields are read and written at their offsets; texts keep
// their blanks as stored, so a record read and written again is byte for
// byte the same.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/formats/binary_record.h"

namespace tvr {

inline constexpr size_t kWeatherRecordLength = 73;
inline constexpr const char* kWeatherFileName = "WEATHER.WST";

struct WeatherRecord {
  std::string HomeClub = std::string(12, ' ');     // 0, 12
  std::string VisitorClub = std::string(12, ' ');  // 12, 12
  std::string ParkName = std::string(30, ' ');     // 24, 30: upper case
  int16_t WindDirection = 0;                       // 54: 0..8, 0 in domes
  int16_t Temperature = 0;                         // 56: degrees Fahrenheit
  std::string TimeOfDay = std::string(5, ' ');     // 58, 5: "DAY  " or "NIGHT"
  int16_t HomeRunFactorRight = 0;                  // 63
  int16_t HomeRunFactorLeft = 0;                   // 65
  int16_t WindSpeed = 0;                           // 67: miles per hour
  int16_t TemperatureEnduranceAdjustment = 0;      // 69: added to a pitcher's endurance
  int16_t ParkLeague = 0;                          // 71: 0 American League park, 1 National

  bool operator==(const WeatherRecord&) const = default;
};

WeatherRecord DecodeWeatherRecord(const RecordBytes& bytes);
// Texts are padded with blanks or cut to their widths.
RecordBytes EncodeWeatherRecord(const WeatherRecord& record);

// <season folder>/<home club, trimmed>/WEATHER.WST, matched without regard
// to case. A club name that cannot name a folder is refused
// (std::invalid_argument).
std::filesystem::path WeatherFilePath(const std::filesystem::path& seasonFolder, std::string_view homeClub);

// The record of a league-season. A missing file, one that is no regular file,
// not a whole number of records, longer than 22 records or holding no record
// for the code, and a record with a control character in a name, a time of
// day other than DAY or NIGHT, a wind direction outside 0..8, a negative
// wind speed or a park league other than 0 or 1, is a DataFileError naming
// the file and the record; nothing is created.
WeatherRecord ReadWeatherRecord(const std::filesystem::path& weatherFile, int leagueSeasonCode);
// The same for a game about to be played: both clubs must be named.
WeatherRecord ReadGameWeatherRecord(const std::filesystem::path& weatherFile, int leagueSeasonCode);

// Writes the record of a league-season in place, making the file (and the
// records before it, zero-filled) when needed.
void WriteWeatherRecord(const std::filesystem::path& weatherFile, int leagueSeasonCode, const WeatherRecord& record);

}  // namespace tvr
