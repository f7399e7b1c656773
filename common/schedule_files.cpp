/*
 * Converts the fixed-length records of the schedule and auto-series files to structs and back, and
 * derives the schedule's file name from a league season code. Record numbers start at 1: a game
 * number picks a schedule record, a league season code an auto-series record. A decoder and its
 * Encode share byte offsets, so a change to one must be made in the other or existing files are
 * misread.
 */
#include "common/schedule_files.h"

#include "common/file_io.h"
#include "common/season_catalogue.h"

namespace tvr {

ScheduleRecord DecodeScheduleRecord(const RecordBytes& bytes) {
  ScheduleRecord r;
  r.VisitorScheduleId = bytes.I16(0);
  r.HomeScheduleId = bytes.I16(2);
  r.MonthNumber = bytes.I16(4);
  r.DayNightCode = bytes.I16(6);
  return r;
}

RecordBytes Encode(const ScheduleRecord& record) {
  RecordBytes b(kScheduleRecordLength);
  b.SetI16(0, record.VisitorScheduleId);
  b.SetI16(2, record.HomeScheduleId);
  b.SetI16(4, record.MonthNumber);
  b.SetI16(6, record.DayNightCode);
  return b;
}

// Fields are packed without padding: the offsets 2, 11, 20 and 29 leave nine bytes for each name,
// so a new kAutoSeriesNameWidth means moving the offsets here and in Encode.
AutoSeriesRecord DecodeAutoSeriesRecord(const RecordBytes& bytes) {
  AutoSeriesRecord r;
  r.NextGameNumber = bytes.I16(0);
  r.SeriesHomeTeam = bytes.Text(2, kAutoSeriesNameWidth);
  r.SeriesVisitorTeam = bytes.Text(11, kAutoSeriesNameWidth);
  r.StopAtTeam = bytes.Text(20, kAutoSeriesNameWidth);
  r.TargetGameNumber = bytes.I16(29);
  return r;
}

RecordBytes Encode(const AutoSeriesRecord& record) {
  RecordBytes b(kAutoSeriesRecordLength);
  b.SetI16(0, record.NextGameNumber);
  b.SetText(2, kAutoSeriesNameWidth, record.SeriesHomeTeam);
  b.SetText(11, kAutoSeriesNameWidth, record.SeriesVisitorTeam);
  b.SetText(20, kAutoSeriesNameWidth, record.StopAtTeam);
  b.SetI16(29, record.TargetGameNumber);
  return b;
}

// Brings a name to exactly the field's width: "CUBS" gains five blanks at a width of nine, and a
// longer name is cut.
std::string AutoSeriesName(std::string_view clubName) {
  std::string name = TrimBlanks(clubName);
  name.resize(kAutoSeriesNameWidth, ' ');
  return name;
}

// An unknown code gives no name, which ScheduleFile passes on, so callers of either must test the
// result.
std::optional<std::string> ScheduleFileName(int leagueSeasonCode) {
  auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return std::nullopt;
  // 2002 and 2004 play both leagues from one file.
  if (season->year == 2002 || season->year == 2004) return std::string(season->yy) + "nlal.sch";
  return std::string(season->yy) + season->lg + ".sch";
}

std::filesystem::path AutoSeriesFile(const std::filesystem::path& seasonFolder) {
  return ResolveCaseInsensitive(seasonFolder, "AutoSeries");
}

std::optional<std::filesystem::path> ScheduleFile(const std::filesystem::path& seasonFolder, int leagueSeasonCode) {
  auto name = ScheduleFileName(leagueSeasonCode);
  if (!name) return std::nullopt;
  return ResolveCaseInsensitive(seasonFolder, *name);
}

std::vector<ScheduleRecord> ReadSchedule(const std::filesystem::path& file) {
  std::vector<ScheduleRecord> games;
  for (const auto& bytes : record_file::ReadAll(file, kScheduleRecordLength))
    games.push_back(DecodeScheduleRecord(bytes));
  return games;
}

ScheduleRecord ReadScheduleGame(const std::filesystem::path& file, int gameNumber) {
  size_t count = record_file::RecordCount(file, kScheduleRecordLength);
  // The test below 1 comes first because a negative number cast to size_t would be huge. With 162
  // records, games 0 and 163 give a default record, while 1 and 162 are read.
  if (gameNumber < 1 || static_cast<size_t>(gameNumber) > count) return ScheduleRecord{};
  return DecodeScheduleRecord(record_file::Read(file, kScheduleRecordLength, static_cast<size_t>(gameNumber)));
}

// Stops at the first record without a game: if games 1 to 3 are set, 4 is blank and 5 is set, the
// answer is 3.
int CountScheduledGames(const std::vector<ScheduleRecord>& games) {
  int n = 0;
  for (const auto& g : games) {
    if (!g.HasGame()) break;
    ++n;
  }
  return n;
}

void WriteSchedule(const std::filesystem::path& file, const std::vector<ScheduleRecord>& games) {
  std::vector<RecordBytes> records;
  records.reserve(games.size());
  for (const auto& g : games) records.push_back(Encode(g));
  record_file::WriteAll(file, records);
}

AutoSeriesRecord ReadAutoSeries(const std::filesystem::path& file, int leagueSeasonCode) {
  // Unlike ReadScheduleGame, a number below 1 is an error here; only one past the end gives a
  // blank record.
  if (leagueSeasonCode < 1) throw DataFileError(file, "record numbers start at 1");
  size_t count = record_file::RecordCount(file, kAutoSeriesRecordLength);
  if (static_cast<size_t>(leagueSeasonCode) > count)
    return DecodeAutoSeriesRecord(RecordBytes(kAutoSeriesRecordLength));
  return DecodeAutoSeriesRecord(
      record_file::Read(file, kAutoSeriesRecordLength, static_cast<size_t>(leagueSeasonCode)));
}

void WriteAutoSeries(const std::filesystem::path& file, int leagueSeasonCode, const AutoSeriesRecord& record) {
  // A negative code is passed on as 0, since the cast alone would turn -1 into the largest size_t.
  record_file::Write(file, Encode(record), static_cast<size_t>(leagueSeasonCode < 0 ? 0 : leagueSeasonCode),
                     /*create=*/true);
}

}  // namespace tvr
