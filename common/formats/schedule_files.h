#pragma once
// The season schedule files and the automatic-series file of a season folder.
//
// A schedule file holds one 8-byte record per game, record n being game n;
// no program writes it but the season maker. The automatic-series file holds
// one 31-byte record per league-season code (record number = code): the next
// game to play and the state of an automatic run.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/binary_record.h"

namespace tvr {

inline constexpr size_t kScheduleRecordLength = 8;
inline constexpr size_t kAutoSeriesRecordLength = 31;
// Game numbers are 16-bit: no schedule holds more games than that.
inline constexpr size_t kMaxScheduleRecords = 32767;
inline constexpr int16_t kMaxScheduleId = 30;
// The club names of an automatic-series record are cut to this width.
inline constexpr size_t kAutoSeriesNameWidth = 9;

// One game of a schedule. A record with either id 0 holds no game.
struct ScheduleRecord {
  int16_t VisitorScheduleId = 0;  // the visiting club's Teams.ScheduleID
  int16_t HomeScheduleId = 0;     // the home club's Teams.ScheduleID
  int16_t MonthNumber = 0;        // 3..10 = March..October
  int16_t DayNightCode = 0;       // 1 day, 2 night

  bool HasGame() const { return VisitorScheduleId != 0 && HomeScheduleId != 0; }
  bool operator==(const ScheduleRecord&) const = default;
};

struct AutoSeriesRecord {
  int16_t NextGameNumber = 0;                           // 0 in a record never written
  std::string SeriesHomeTeam = std::string(9, ' ');     // 9 characters as stored
  std::string SeriesVisitorTeam = std::string(9, ' ');  // 9 characters as stored
  std::string StopAtTeam = std::string(9, ' ');         // blanks when none
  int16_t TargetGameNumber = 0;

  bool operator==(const AutoSeriesRecord&) const = default;
};

ScheduleRecord DecodeScheduleRecord(const RecordBytes& bytes);
RecordBytes Encode(const ScheduleRecord& record);
AutoSeriesRecord DecodeAutoSeriesRecord(const RecordBytes& bytes);
// The three names are blank-padded or cut to 9 characters.
RecordBytes Encode(const AutoSeriesRecord& record);

// A club name as an automatic-series field holds it: trimmed, then padded
// or cut to 9 characters ("DIAMONDBACKS" -> "DIAMONDBA").
std::string AutoSeriesName(std::string_view clubName);

// The schedule file name of a league-season code: "95al.sch", "69nl.sch";
// both leagues of a combined schedule share one, "02nlal.sch". Nothing for a
// code outside 1..22.
std::optional<std::string> ScheduleFileName(int leagueSeasonCode);

// The automatic-series file of a season folder ("AutoSeries", no extension).
std::filesystem::path AutoSeriesFile(const std::filesystem::path& seasonFolder);

// The season's schedule file, matched without regard to case.
std::optional<std::filesystem::path> ScheduleFile(const std::filesystem::path& seasonFolder, int leagueSeasonCode);

// Every record of a schedule file, in game order. DataFileError when the file
// is missing, no regular file, not a whole number of records, longer than
// 32767 games, or a game holds a club number, month or day/night code
// outside its range; nothing is created.
std::vector<ScheduleRecord> ReadSchedule(const std::filesystem::path& file);

// Game `gameNumber` (from 1). A number past the end of the file reads as a
// record of zeros (no game), as the schedule ends there; a missing or damaged
// file is a DataFileError.
ScheduleRecord ReadScheduleGame(const std::filesystem::path& file, int gameNumber);

// The number of games of a schedule: the games before the first record
// without a game.
int CountScheduledGames(const std::vector<ScheduleRecord>& games);

// Replaces a schedule file with these games.
void WriteSchedule(const std::filesystem::path& file, const std::vector<ScheduleRecord>& games);

// Record `leagueSeasonCode` (1..) of an automatic-series file. A record past
// the end of the file reads as a never-written one, all zero bytes; a missing
// or damaged file (more than 22 records, a negative game number, a club name
// with control characters) is a DataFileError.
AutoSeriesRecord ReadAutoSeries(const std::filesystem::path& file, int leagueSeasonCode);

// The game at hand in a season folder: DIVEVED moves the automatic series'
// next game number past a game before it is played, so it is the number
// before that one (below 1 before the first game). A DataFileError as
// ReadAutoSeries gives one.
int GameNumberAtHand(const std::filesystem::path& seasonFolder, int leagueSeasonCode);

// Writes record `leagueSeasonCode`, making the file or lengthening it when
// needed (the records before it stay zero).
void WriteAutoSeries(const std::filesystem::path& file, int leagueSeasonCode, const AutoSeriesRecord& record);

}  // namespace tvr
