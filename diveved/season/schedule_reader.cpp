/*
 * Turns a game number into a schedule record with its two clubs' names, and keeps the
 * automatic-series record in step between its file and AutoSeriesBuffer. All results pass through
 * the shared Diveved object: NextGameNumber picks the game, the game goes to ScheduleBuffer, and
 * its club numbers, looked up in the database, become names in WeatherBuffer. The series record
 * must be in the buffer before LoadNextScheduledGame, which takes the number as it finds it;
 * ReadNextGameForPlay reads the record itself.
 */
#include "diveved/season/schedule_reader.h"

#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// Gives exactly `width` characters, so "CUBS" at 12 gets eight blanks; whoever compares the name
// has to trim it first.
std::string Fit(std::string_view text, size_t width) {
  std::string s(text.substr(0, std::min(text.size(), width)));
  s.resize(width, ' ');
  return s;
}

fs::path AutoSeriesPath(Diveved& d) { return ResolveCaseInsensitive(d.SeasonFolderPath(), "AutoSeries"); }

// A file not there yet decodes from zero bytes, and the resulting NextGameNumber of 0 is what
// ReadAutoSeriesFromGameOne takes as never written.
AutoSeriesRecord ReadRecordOrZeros(const fs::path& file, int code) {
  if (!fs::exists(file)) return DecodeAutoSeriesRecord(RecordBytes(kAutoSeriesRecordLength));
  return ReadAutoSeries(file, code);
}

}  // namespace

std::string GetTeamByScheduleId(Diveved& d, int scheduleId, int leagueSeasonCode) {
  const auto known = d.clubsByScheduleId.find({leagueSeasonCode, scheduleId});
  if (known != d.clubsByScheduleId.end()) return known->second;
  std::optional<Database> local;
  Database& db = d.OpenDatabase(local);
  // The other league is tried once: a shared schedule numbers both leagues'
  // clubs in one series.
  for (int code : {leagueSeasonCode, OtherLeagueCode(leagueSeasonCode)}) {
    auto row = db.QueryFirst("SELECT Team FROM Teams WHERE LeagueID = ? AND ScheduleID = ? ORDER BY rowid",
                             {int64_t{code}, int64_t{scheduleId}}, "Teams");
    // The cache key is the league asked for, not the one whose row matched, so a club found under
    // the other league is a direct hit next time.
    if (row) return d.clubsByScheduleId[{leagueSeasonCode, scheduleId}] = TrimBlanks(row->Text("Team"));
  }
  throw DataFileError(db.File(), "no club of league-season " + std::to_string(leagueSeasonCode) +
                                     " or its other league has the schedule number " + std::to_string(scheduleId));
}

bool HasScheduleReader(int leagueSeasonCode) { return SeasonHas(leagueSeasonCode, &SeasonFacts::scheduled); }

bool ReadCurrentScheduleGame(Diveved& d, int gameNumber) {
  const int code = d.state.LeagueSeasonCode;
  if (!HasScheduleReader(code))
    throw DataFileError(ActiveDirPath(d.dataRoot),
                        "DIVEVED keeps no schedule for league-season " + std::to_string(code));
  const fs::path folder = d.SeasonFolderPath();
  const auto file = ScheduleFile(folder, code);
  if (!file || !fs::exists(*file))
    throw DataFileError(folder / ScheduleFileName(code).value_or("?"), "the season's schedule file is missing");
  // A number below 1 skips the read but not the checks above, so a call with 0 tests that the
  // schedule file is there.
  d.ScheduleBuffer = gameNumber >= 1 ? ReadScheduleGame(*file, gameNumber) : ScheduleRecord{};
  if (!d.ScheduleBuffer.HasGame()) return false;

  // Both names are looked up before either is stored: if one lookup throws, WeatherBuffer still
  // holds the former pair.
  const std::string visitor = GetTeamByScheduleId(d, d.ScheduleBuffer.VisitorScheduleId, code);
  const std::string home = GetTeamByScheduleId(d, d.ScheduleBuffer.HomeScheduleId, code);
  d.WeatherBuffer.VisitorClub = Fit(visitor, 12);
  d.WeatherBuffer.HomeClub = Fit(home, 12);
  return true;
}

bool LoadNextScheduledGame(Diveved& d) {
  // 1997 has no schedule here: a run of it ends instead of launching games
  // with whatever clubs the buffers last held.
  if (HasScheduleReader(d.state.LeagueSeasonCode) && ReadCurrentScheduleGame(d, d.AutoSeriesBuffer.NextGameNumber))
    return true;
  ResetDivevedState(d.state, d.extras);
  d.state.GameMode = 0;
  return false;
}

bool ReadNextGameForPlay(Diveved& d) {
  ReadAutoSeriesFromGameOne(d);
  return ReadCurrentScheduleGame(d, d.AutoSeriesBuffer.NextGameNumber);
}

void ReadAutoSeriesBuffer(Diveved& d) {
  d.AutoSeriesBuffer = ReadRecordOrZeros(AutoSeriesPath(d), d.state.LeagueSeasonCode);
}

void ReadAutoSeriesFromGameOne(Diveved& d) {
  ReadAutoSeriesBuffer(d);
  if (d.AutoSeriesBuffer.NextGameNumber != 0) return;
  d.AutoSeriesBuffer.NextGameNumber = 1;
  StoreAutoSeries(d);
  // A shared schedule leaves the other league's record in the buffer; the
  // callers go on with their own league's series clubs and target game.
  ReadAutoSeriesBuffer(d);
}

void StoreAutoSeries(Diveved& d) {
  const fs::path file = AutoSeriesPath(d);
  const int code = d.state.LeagueSeasonCode;
  WriteAutoSeries(file, code, d.AutoSeriesBuffer);
  if (!SeasonHas(code, &SeasonFacts::combinedSchedule)) return;
  // The buffer is about to be reused for the other league's record, so the two shared fields are
  // carried over from this copy.
  const AutoSeriesRecord own = d.AutoSeriesBuffer;
  d.AutoSeriesBuffer = ReadRecordOrZeros(file, OtherLeagueCode(code));
  d.AutoSeriesBuffer.NextGameNumber = own.NextGameNumber;
  d.AutoSeriesBuffer.StopAtTeam = own.StopAtTeam;
  WriteAutoSeries(file, OtherLeagueCode(code), d.AutoSeriesBuffer);
}

std::string SeriesKey(const std::string& clubName) { return TrimBlanks(AutoSeriesName(clubName)); }

}  // namespace tvr
