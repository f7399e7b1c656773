#include "diveved/season/game_launch.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_part.h"
#include "common/formats/player_files.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/storage/stopped_games.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/teams/team_eligibility.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// Whether a statistics file is there. In a file unit a file already read
// answers without asking the disk again; what the unit holds as absent (no
// file, or none it can read as one) is asked of the disk as before.
bool StatisticsFileExists(const fs::path& file) {
  if (FileUnit* unit = FileUnit::Active(); unit != nullptr && unit->Find(file) != nullptr) return true;
  return fs::exists(file);
}

// Whether a statistics file holds a game part; with `clear` it is cleared.
template <class Record>
bool LeftLines(const fs::path& file, Record (*read)(const fs::path&),
               void (*write)(const fs::path&, const Record&, bool), bool clear) {
  if (!StatisticsFileExists(file)) return false;
  Record record = read(file);
  if (GamePartIsEmpty(record)) return false;
  if (clear) {
    ClearGamePart(record);
    write(file, record, false);
  }
  return true;
}

// Whether any of the club's statistics files holds a game part; with `clear`
// every such part is cleared.
bool ClubLeftLines(Diveved& d, const std::string& club, bool clear) {
  const fs::path folder = d.SeasonFolderPath();
  bool found =
      LeftLines<TeamRecord>(PlayerFileName(folder, club, TeamFile::Team), ReadTeamRecord, WriteTeamRecord, clear);
  const fs::path rosterFile = PlayerFileName(folder, club, TeamFile::Roster);
  if (StatisticsFileExists(rosterFile)) {
    const std::shared_ptr<const Roster> roster = ReadSharedRoster(rosterFile);
    for (const RosterRecord& r : roster->Hitters) {
      if (found && !clear) return true;
      found |= LeftLines<BattingRecord>(PlayerFileName(folder, club, TrimBlanks(r.BatterCode), PlayerFile::Batting),
                                        ReadBattingRecord, WriteBattingRecord, clear);
    }
    for (const RosterRecord& r : roster->Pitchers) {
      if (found && !clear) return true;
      found |= LeftLines<PitchingRecord>(PlayerFileName(folder, club, TrimBlanks(r.PitcherCode), PlayerFile::Pitching),
                                         ReadPitchingRecord, WritePitchingRecord, clear);
    }
  }
  return found;
}

}  // namespace

bool HoldsLeftLines(Diveved& d, const std::string& club) { return ClubLeftLines(d, club, false); }

void DiscardLeftLines(Diveved& d, const std::string& club) {
  if (ClubLeftLines(d, club, true))
    d.view.Message(kDivevedTitle, "The " + club + " held the statistics of an earlier game that was never posted; " +
                                      "they were discarded before this game.");
}

namespace {

// The club's roster, cards and records are read once through the unit and its
// changed files written whole, rather than a record at a time.
// The clubs' statistics records and, where the eligibility pass will look at
// them, their cards: read at once (in a few batches where the kernel allows)
// before the steps below read them one by one. Nothing is reported here: a
// file that cannot be read so is read the ordinary way when its step comes
// to it, with its ordinary message.
void PrefetchClubFiles(Diveved& d, const fs::path& folder, std::initializer_list<const std::string*> clubs) {
  FileUnit* unit = FileUnit::Active();
  if (unit == nullptr) return;
  const bool cards = !d.state.ManualRosterFlags[static_cast<size_t>(d.state.LeagueSeasonCode)];
  std::vector<fs::path> files;
  for (const std::string* club : clubs) {
    try {
      AddClubRecordFiles(folder, *club, files);
      if (!cards) continue;
      const std::shared_ptr<const Roster> roster = ReadSharedRoster(PlayerFileName(folder, *club, TeamFile::Roster));
      for (const RosterRecord& r : roster->Hitters)
        for (OpposingHand hand : {OpposingHand::Right, OpposingHand::Left})
          files.push_back(HitterCardPath(folder, *club, hand, r.BatterCode));
      for (const RosterRecord& r : roster->Pitchers)
        files.push_back(PitcherCardPath(folder, *club, OpposingHand::Right, r.PitcherCode));
    } catch (const std::exception&) {
      // Read, and reported, by the steps themselves.
    }
  }
  unit->Prefetch(files);
}

WeatherRecord ReadRecord(const fs::path& file, int code) {
  if (!fs::exists(file)) throw DataFileError(file, "the home club's weather file is missing");
  return ReadWeatherRecord(file, code);
}

// The scheduled game a launch readies: the one before the automatic-series
// record's next game, as GAME names it; 0 off the schedule.
int ReadiedGameNumber(Diveved& d) {
  const GameState& s = d.state;
  if (s.AllStarGameFlag || s.NonScheduledGameFlag || s.InterleagueFlag) return 0;
  ReadAutoSeriesBuffer(d);
  return std::max(d.AutoSeriesBuffer.NextGameNumber - 1, 0);
}

}  // namespace

void MakeClubReady(Diveved& d, const std::string& club, bool tell) {
  d.state.CurrentTeam = club;
  if (tell)
    DiscardLeftLines(d, club);
  else
    ClubLeftLines(d, club, true);
  if (!d.state.ManualRosterFlags[static_cast<size_t>(d.state.LeagueSeasonCode)])
    ComputeTeamEligibility(d.SeasonFolderPath(), d.state.LeagueSeasonCode, club, d.Availability());
}

namespace {

// The game left for later of the season the launch readies a game of.
std::optional<GameState> LeftGameState(Diveved& d) {
  GameState left;
  HandOverExtras extras;
  LoadDivevedState(left, extras, d.dataRoot);
  if (left.LeagueSeasonCode != d.state.LeagueSeasonCode || !IsGameSavedInProgress(left)) return std::nullopt;
  return left;
}

std::string Pairing(const GameState& s) { return TrimBlanks(s.VisitorTeamName) + " @ " + TrimBlanks(s.HomeTeamName); }

constexpr const char* kTakesItsPlace = "the new game takes its place, and its statistics are discarded.";

}  // namespace

std::optional<std::string> GameLeftForLater(Diveved& d) {
  const std::optional<GameState> left = LeftGameState(d);
  if (!left) return std::nullopt;
  return Pairing(*left);
}

std::string DropGameLeftForLaterQuestion(const std::string& game) {
  return "Playing this game drops the game left for later (" + game + "): " + kTakesItsPlace + " Play this game?";
}

void DropGameLeftForLater(Diveved& d) {
  d.launchNotice.clear();
  const bool agreed = std::exchange(d.dropOfLeftGameAgreed, false);
  const std::optional<GameState> left = LeftGameState(d);
  if (!left) return;
  // Its lines go with it, whichever clubs the new game has.
  for (const std::string& club : {TrimBlanks(left->VisitorTeamName), TrimBlanks(left->HomeTeamName)})
    if (!club.empty()) ClubLeftLines(d, club, true);
  // Told once the new game is sure, unless the person agreed to it already.
  if (!agreed) d.launchNotice = "The game left for later (" + Pairing(*left) + ") is dropped: " + kTakesItsPlace;
}

std::optional<std::string> GameMonthOf(int monthNumber) {
  static constexpr const char* kMonths[] = {"MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER"};
  if (monthNumber < 3 || monthNumber > 10) return std::nullopt;
  return kMonths[monthNumber - 3];
}

std::optional<int16_t> TemperatureAdjustmentOf(int temperature, const std::string& dayOrNight) {
  if (temperature < 56) return 0;
  if (temperature <= 77) return 2;
  if (temperature <= 90) return 0;
  const std::string time = TrimBlanks(dayOrNight);
  if (time == "DAY") return -4;
  if (time == "NIGHT") return -2;
  return std::nullopt;
}

bool DrawParkWeather(Diveved& d, const fs::path& weatherFile,
                     const std::function<std::optional<Club>(WeatherGenerator&)>& generate) {
  const int code = d.state.LeagueSeasonCode;
  if (!d.random)
    d.random = std::make_unique<SeededRandom>(
        SeedForRun("DIVEVED " + std::to_string(code) + " " + std::to_string(d.AutoSeriesBuffer.NextGameNumber)));
  WeatherGenerator generator(*d.random, d.view.Dice());
  generator.SeasonFolder = d.SeasonFolderPath();
  generator.LeagueSeasonCode = static_cast<int16_t>(code);
  generator.GameMonth = d.state.GameMonth;
  generator.OutOfTownFlag = d.state.OutOfTownFlag;
  generator.WeatherBuffer = d.WeatherBuffer;
  const bool generated = generate(generator).has_value();
  if (generated) {
    d.state.DiceRoll = generator.Dice.WeatherDiceValue;
    d.state.WhiteDieValue = generator.Dice.WhiteDieValue;
    d.state.BlackDieValue = generator.Dice.BlackDieValue;
  }
  // The temperature class is set whether or not a generator ran: a park no
  // generator knows keeps the temperature its record holds.
  d.WeatherBuffer = ReadRecord(weatherFile, code);
  if (auto adjustment = TemperatureAdjustmentOf(d.WeatherBuffer.Temperature, d.WeatherBuffer.TimeOfDay))
    d.WeatherBuffer.TemperatureEnduranceAdjustment = *adjustment;
  return generated;
}

LaunchResult CommitAndLaunchGame(Diveved& d) {
  FileUnit* unit = FileUnit::Active();
  if (unit == nullptr) return d.launcher.Launch("GAME");
  const auto before = unit->ChangedFilesOnDisk();
  // Kept for a start that GAME refuses (PutBackReadiedFiles), by their
  // places in the data root, and stored in the commit of the launch's files:
  // the launch costs the disk one flush, and a stop leaves both or neither.
  ReadiedFiles kept;
  for (const auto& [file, bytes] : before) {
    const fs::path relative = file.lexically_relative(d.dataRoot);
    if (!relative.empty() && !relative.is_absolute() && *relative.begin() != "..") kept.emplace_back(relative, bytes);
  }
  const int16_t code = d.state.LeagueSeasonCode;
  const int game = ReadiedGameNumber(d);
  if (!d.launchNotice.empty()) d.view.Message(kDivevedTitle, std::exchange(d.launchNotice, {}));
  unit->CommitWith([&](Database& db) { KeepReadiedFiles(db, code, game, kept); });
  const LaunchResult launch = d.launcher.Launch("GAME");
  if (launch.status != LaunchResult::Status::Missing && launch.status != LaunchResult::Status::Failed) return launch;
  // GAME did not start: the season goes back to how it was, so the game is
  // neither skipped nor left readied for a program that never ran; the
  // files kept go in the same commit.
  for (const auto& [file, bytes] : before) {
    if (bytes)
      unit->Write(file, *bytes);
    else
      unit->Remove(file);
  }
  unit->CommitWith([](Database& db) { ForgetReadiedFiles(db); });
  return launch;
}

bool PutBackReadiedFiles(Diveved& d, Database& db, int16_t leagueSeasonCode, int game) {
  const ReadiedFiles files = ReadiedFilesOf(db, leagueSeasonCode, game);
  if (files.empty()) return false;
  // Within the caller's unit when one is open: the files then go back in
  // the same commit as what the caller makes of them.
  FileUnitScope own = FileUnitScope::UnlessOneIsOpen(&db);
  FileUnit& unit = *FileUnit::Active();
  for (const auto& [place, bytes] : files) {
    // Only files inside the data root are put back.
    const fs::path relative = place.lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") continue;
    if (bytes)
      unit.Write(d.dataRoot / relative, *bytes);
    else
      unit.Remove(d.dataRoot / relative);
  }
  if (own.Unit() != nullptr) own.Unit()->Commit();
  return true;
}

LaunchResult LaunchScheduledGame(Diveved& d) {
  // Within the caller's launch unit when one is open (the play entries),
  // else in one of its own.
  std::optional<Database> local;
  const FileUnitScope own = FileUnitScope::UnlessOneIsOpen(&d.OpenDatabase(local));
  const int code = d.state.LeagueSeasonCode;
  const fs::path folder = d.SeasonFolderPath();
  DropGameLeftForLater(d);
  const std::string homeClub = TrimBlanks(d.WeatherBuffer.HomeClub);
  if (homeClub.empty()) throw DataFileError(folder, "no scheduled game has been read to launch");
  const fs::path weatherFile = WeatherFilePath(folder, homeClub);
  if (!fs::is_directory(weatherFile.parent_path()))
    throw DataFileError(weatherFile.parent_path(), "the home club's folder is missing");

  // The home club's record takes the clubs of the game read last.
  const WeatherRecord game = d.WeatherBuffer;
  d.WeatherBuffer = ReadRecord(weatherFile, code);
  d.WeatherBuffer.HomeClub = game.HomeClub;
  d.WeatherBuffer.VisitorClub = game.VisitorClub;
  const std::string visitor = TrimBlanks(d.WeatherBuffer.VisitorClub);
  const std::string home = TrimBlanks(d.WeatherBuffer.HomeClub);
  if (!fs::is_directory(WeatherFilePath(folder, visitor).parent_path()))
    throw DataFileError(folder / visitor, "the visiting club's folder is missing");
  PrefetchClubFiles(d, folder, {&visitor, &home});
  MakeClubReady(d, visitor);
  d.view.ShowPairing(visitor + " @ " + home);
  MakeClubReady(d, home);

  if (auto month = GameMonthOf(d.ScheduleBuffer.MonthNumber)) d.state.GameMonth = *month;
  d.view.ShowMonth(d.state.GameMonth);
  if (d.ScheduleBuffer.DayNightCode == 1) d.WeatherBuffer.TimeOfDay = "DAY  ";
  if (d.ScheduleBuffer.DayNightCode == 2) d.WeatherBuffer.TimeOfDay = "NIGHT";
  d.view.ShowDayNight(d.WeatherBuffer.TimeOfDay);
  WriteWeatherRecord(weatherFile, code, d.WeatherBuffer);

  // A home club that no generator serves would play in the park and weather
  // of an earlier game at that club: the launch is refused instead.
  if (!DrawParkWeather(d, weatherFile,
                       [&](WeatherGenerator& w) { return w.GenerateHomeWeatherById(d.ScheduleBuffer.HomeScheduleId); }))
    throw DataFileError(weatherFile, "no ballpark is known for schedule number " +
                                         std::to_string(d.ScheduleBuffer.HomeScheduleId) + " of " + home);
  // The whole twelve-character fields, trailing blanks included.
  d.state.VisitorTeamName = d.WeatherBuffer.VisitorClub;
  d.state.HomeTeamName = d.WeatherBuffer.HomeClub;
  WriteWeatherRecord(weatherFile, code, d.WeatherBuffer);
  d.view.SpinDelay();

  SaveDivevedState(d.state, d.extras, d.dataRoot);
  return CommitAndLaunchGame(d);
}

}  // namespace tvr
