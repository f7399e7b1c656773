/*
 * Translates schedule and automatic-series files between fixed-length records and structs, and
 * finds their names in a season folder. Reading goes from ReadRecordFile through a decoder to a
 * range check, which throws DataFileError naming the record. Writing goes through Encode to
 * record_file without that check, so a bad number shows up at the next read. Record numbers start
 * at 1 throughout: a game's number is its place in the schedule, and a league season's code is its
 * place in the series file. The functions share no state and read the file afresh on each call.
 */
#include "common/formats/schedule_files.h"

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace {

// The ids of a game hold a club's number in its season's schedule: 1 to 30
// at most (the shared files of 2002 and 2004 number both leagues). A month
// or a day or night code the launch does not know leaves the launch's
// earlier value, so it is taken as it stands.
void CheckScheduleRecord(const std::filesystem::path& file, int gameNumber, const ScheduleRecord& game) {
  // Throws, so a record with two bad numbers is reported for the visiting club only.
  auto bad = [&](const char* item, int16_t found, const char* expected) {
    throw DataFileError(file, "game " + std::to_string(gameNumber) + " (record " + std::to_string(gameNumber) +
                                  "): " + item + " holds " + std::to_string(found) + ", expected " + expected);
  };
  if (game.VisitorScheduleId < 0 || game.VisitorScheduleId > kMaxScheduleId)
    bad("the visiting club's number", game.VisitorScheduleId, "1 to 30, or 0 for no game");
  if (game.HomeScheduleId < 0 || game.HomeScheduleId > kMaxScheduleId)
    bad("the home club's number", game.HomeScheduleId, "1 to 30, or 0 for no game");
}

}  // namespace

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

// Two numbers enclose three names of nine bytes each, at 2, 11 and 20, with no gaps. The last
// number therefore starts at the odd offset 29 and the record ends at 31. Encode must keep the
// same offsets.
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

// Brings a name to the exact width of the record's name fields: "TIGERS" gains three blanks, and a
// longer name is cut after nine characters.
std::string AutoSeriesName(std::string_view clubName) {
  std::string name = TrimBlanks(clubName);
  name.resize(kAutoSeriesNameWidth, ' ');
  return name;
}

std::optional<std::string> ScheduleFileName(int leagueSeasonCode) {
  auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return std::nullopt;
  // A combined schedule plays both leagues from one file.
  if (season->facts.combinedSchedule) return std::string(season->yy) + "nlal.sch";
  return std::string(season->yy) + season->lg + ".sch";
}

std::filesystem::path AutoSeriesFile(const std::filesystem::path& seasonFolder) {
  return ResolveCaseInsensitive(seasonFolder, "AutoSeries");
}

// No value means the league season is unknown; it says nothing about whether the file exists.
std::optional<std::filesystem::path> ScheduleFile(const std::filesystem::path& seasonFolder, int leagueSeasonCode) {
  auto name = ScheduleFileName(leagueSeasonCode);
  if (!name) return std::nullopt;
  return ResolveCaseInsensitive(seasonFolder, *name);
}

std::vector<ScheduleRecord> ReadSchedule(const std::filesystem::path& file) {
  std::vector<ScheduleRecord> games;
  for (const auto& bytes : ReadRecordFile(file, kScheduleRecordLength, kMaxScheduleRecords)) {
    // Added before it is checked, so that games.size() is already the record's number, counted
    // from 1, for the message. Records without a game pass and stay in the list.
    games.push_back(DecodeScheduleRecord(bytes));
    CheckScheduleRecord(file, static_cast<int>(games.size()), games.back());
  }
  return games;
}

ScheduleRecord ReadScheduleGame(const std::filesystem::path& file, int gameNumber) {
  const std::vector<RecordBytes> records = ReadRecordFile(file, kScheduleRecordLength, kMaxScheduleRecords);
  // Comes after the read, so a damaged file is refused even for a number out of range. Zero must
  // be caught here, as the index below would wrap around.
  if (gameNumber < 1 || static_cast<size_t>(gameNumber) > records.size()) return ScheduleRecord{};
  const ScheduleRecord game = DecodeScheduleRecord(records[static_cast<size_t>(gameNumber - 1)]);
  // Checks the requested game alone: a bad club number in record 7 does not stop game 3 from being
  // read, while ReadSchedule would refuse the file.
  CheckScheduleRecord(file, gameNumber, game);
  return game;
}

int CountScheduledGames(const std::vector<ScheduleRecord>& games) {
  int n = 0;
  for (const auto& g : games) {
    // The first record without a game ends the season, and games after such a gap are not counted.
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
  if (leagueSeasonCode < 1) throw DataFileError(file, "record numbers start at 1");
  const std::vector<RecordBytes> records = ReadRecordFile(file, kAutoSeriesRecordLength, kLeagueSeasonCount);
  // A league season beyond the end of the file is no error and gets a record decoded from a new
  // buffer.
  if (static_cast<size_t>(leagueSeasonCode) > records.size())
    return DecodeAutoSeriesRecord(RecordBytes(kAutoSeriesRecordLength));
  const AutoSeriesRecord record = DecodeAutoSeriesRecord(records[static_cast<size_t>(leagueSeasonCode - 1)]);
  auto bad = [&](const std::string& item, const std::string& found, const char* expected) {
    throw DataFileError(file, "record " + std::to_string(leagueSeasonCode) + ": " + item + " holds " + found +
                                  ", expected " + expected);
  };
  if (record.NextGameNumber < 0)
    bad("the next game number", std::to_string(record.NextGameNumber), "0 (none yet) or a game number");
  if (record.TargetGameNumber < 0)
    bad("the target game number", std::to_string(record.TargetGameNumber), "0 (none) or a game number");
  // The club names are only compared with others: taken as they stand.
  return record;
}

int GameNumberAtHand(const std::filesystem::path& seasonFolder, int leagueSeasonCode) {
  // The game before the next one: a stored 12 gives 11. A stored 1 gives 0 and a stored 0 gives
  // -1, both below the first game number.
  return ReadAutoSeries(AutoSeriesFile(seasonFolder), leagueSeasonCode).NextGameNumber - 1;
}

void WriteAutoSeries(const std::filesystem::path& file, int leagueSeasonCode, const AutoSeriesRecord& record) {
  // A negative code becomes 0 before the cast, which would otherwise turn it into a huge record
  // number.
  record_file::Write(file, Encode(record), static_cast<size_t>(leagueSeasonCode < 0 ? 0 : leagueSeasonCode),
                     /*create=*/true);
}

}  // namespace tvr
