#include "diveved/season/play_modes.h"

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>

#include <cstdlib>

#include "common/formats/schedule_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/storage/posting.h"
#include "common/storage/stopped_games.h"
#include "diveved/season/game_launch.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/schedule_views.h"

extern char** environ;

namespace tvr {

namespace fs = std::filesystem;

namespace {

// The unit of a launch, opened before an entry writes anything: the
// automatic-series record it advances reaches the disk with the game it
// readies, or not at all (game_launch.h).
class LaunchUnit {
 public:
  explicit LaunchUnit(Diveved& d) : unit_(&d.OpenDatabase(local_)) {}

 private:
  std::optional<Database> local_;
  FileUnitScope unit_;
};

PlayOutcome Launch(Diveved& d) {
  PlayOutcome outcome;
  outcome.launch = LaunchScheduledGame(d);
  outcome.kind = PlayOutcome::Kind::Launched;
  return outcome;
}

void SetQuickPlay(Diveved& d, int16_t gameMode) {
  d.state.GameMode = gameMode;
  d.state.VisitorComputerManaged = true;
  d.state.HomeComputerManaged = true;
}

void ClearManualDice(Diveved& d) {
  d.state.VisitorManualDice = false;
  d.state.HomeManualDice = false;
}

// Shows the game about to be played and moves the record read past it.
void AdvanceAutoSeries(Diveved& d) {
  d.view.ShowGameNumber(d.AutoSeriesBuffer.NextGameNumber);
  d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(d.AutoSeriesBuffer.NextGameNumber + 1);
}

PlayOutcome Refuse(Diveved& d, const std::string& title, const std::string& text) {
  d.view.Message(title, text);
  return {};
}

// The season must have a schedule that DIVEVED reads.
bool RefuseWithoutSchedule(Diveved& d, PlayOutcome& outcome) {
  if (HasScheduleReader(d.state.LeagueSeasonCode)) return false;
  outcome = Refuse(d, kDivevedTitle, "There is no schedule of this season to play from.");
  return true;
}

// A run passes over the games posted already (recorded on the board with
// Scorvex, say): the next game read is then the first one still to play.
// False when the schedule ends first.
bool SkipPostedGames(Diveved& d) {
  while (auto by = GamePostedBy(d, d.AutoSeriesBuffer.NextGameNumber)) {
    d.view.Message(kDivevedTitle, "Game " + std::to_string(d.AutoSeriesBuffer.NextGameNumber) +
                                      " has already been posted" + (by->empty() ? "" : " (by " + *by + ")") +
                                      "; it is passed over.");
    d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(d.AutoSeriesBuffer.NextGameNumber + 1);
    if (!LoadNextScheduledGame(d)) return false;
  }
  return true;
}

// Reads the next game of a run; a record never written starts at game 1.
// With `again` it is the game the run readied last, which was never played.
bool ReadNextGame(Diveved& d, bool again) {
  ReadAutoSeriesFromGameOne(d);
  if (again) d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(d.AutoSeriesBuffer.NextGameNumber - 1);
  return LoadNextScheduledGame(d) && SkipPostedGames(d);
}

PlayOutcome StopRun(Diveved& d) {
  d.SequenceEnded = true;
  ResetDivevedState(d.state, d.extras);
  d.state.GameMode = 0;
  PlayOutcome outcome;
  outcome.kind = PlayOutcome::Kind::Stopped;
  return outcome;
}

PlayOutcome EndOfSchedule(Diveved& d) {
  // The run is over with the season; the waiting program goes with it.
  if (d.state.OutOfTownFlag) EndWaitingProgram(d);
  PlayOutcome outcome;
  outcome.kind = PlayOutcome::Kind::Stopped;
  return outcome;
}

std::string WaitingProgramSetting() {
  const char* setting = std::getenv("TVR_WAITING_PROGRAM");
  return setting ? setting : "";
}

// Starts the waiting program named by TVR_WAITING_PROGRAM (a full path);
// without one, or when it is not there, the step is skipped.
void StartWaitingProgram(Diveved& d) {
  const fs::path program = WaitingProgramSetting();
  if (program.empty() || !program.is_absolute() || !fs::is_regular_file(program)) return;
  const std::string path = program.string();
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) == 0)
    d.state.WaitingProgramId = static_cast<double>(pid);
}

}  // namespace

std::optional<std::string> GamePostedBy(Diveved& d, int game) {
  std::optional<Database> local;
  Database& db = d.OpenDatabase(local);
  for (const int code : ScheduleCodes(d.state.LeagueSeasonCode))
    if (auto by = PostedByOf(db, static_cast<int16_t>(code), game)) return by;
  return std::nullopt;
}

bool IsPlayEntryEnabled(int leagueSeasonCode, PlayEntry entry) {
  return !(entry == PlayEntry::Series && SeasonHas(leagueSeasonCode, &SeasonFacts::combinedSchedule));
}

PlayOutcome PlayScheduledGame(Diveved& d, PlayEntry entry) {
  PlayOutcome outcome;
  if (RefuseWithoutSchedule(d, outcome)) return outcome;
  if (!IsPlayEntryEnabled(d.state.LeagueSeasonCode, entry) || entry == PlayEntry::Team ||
      entry == PlayEntry::OutOfTown || entry == PlayEntry::GameNumber)
    return outcome;
  ReadAutoSeriesBuffer(d);
  // Games posted already (recorded on the board with Scorvex, say) are
  // passed over as a run passes over them: the next game still to play is
  // the one launched.
  if (!SkipPostedGames(d)) return Refuse(d, kDivevedTitle, kSeasonCompleted);
  const LaunchUnit unit(d);
  d.state.OutOfTownFlag = false;
  ResetDivevedState(d.state, d.extras);
  switch (entry) {
    case PlayEntry::ManualGame:
      d.state.GameMode = 1;
      break;
    case PlayEntry::BoardGame:
      d.state.GameMode = 0;
      d.state.BoardGameFlag = true;
      break;
    case PlayEntry::QuickGame:
      SetQuickPlay(d, 2);
      break;
    default:
      SetQuickPlay(d, 3);
      break;
  }
  AdvanceAutoSeries(d);
  if (entry == PlayEntry::Series) {
    d.AutoSeriesBuffer.SeriesHomeTeam = AutoSeriesName(TrimBlanks(d.WeatherBuffer.HomeClub));
    d.AutoSeriesBuffer.SeriesVisitorTeam = AutoSeriesName(TrimBlanks(d.WeatherBuffer.VisitorClub));
    d.AutoSeriesBuffer.StopAtTeam = AutoSeriesName(" ");
  }
  StoreAutoSeries(d);
  if (entry == PlayEntry::QuickGame || entry == PlayEntry::Series) ClearManualDice(d);
  return Launch(d);
}

std::vector<std::string> FillSelectTeamList(Diveved& d) {
  Database db(d.DatabaseFile());
  std::vector<std::string> teams;
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid",
                                   {int64_t{d.state.LeagueSeasonCode}}, "Teams")) {
    std::string team = row.Text("Team");
    std::string upper = team.size() >= 5 ? team.substr(team.size() - 5) : team;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper != "STARS") teams.push_back(team);
  }
  return teams;
}

PlayOutcome StartTeamAutoPlay(Diveved& d, bool outOfTown, const std::string& chosenTeam) {
  PlayOutcome outcome;
  if (RefuseWithoutSchedule(d, outcome)) return outcome;
  d.state.OutOfTownFlag = outOfTown;
  ResetDivevedState(d.state, d.extras);
  SetQuickPlay(d, 4);
  d.state.CurrentTeam = TrimBlanks(chosenTeam);
  if (d.state.CurrentTeam.empty()) {
    d.view.Warning(kDivevedProgramName, kPleaseSelectTeam);
    return {};
  }
  const LaunchUnit unit(d);
  ReadAutoSeriesBuffer(d);
  if (!SkipPostedGames(d)) return EndOfSchedule(d);
  if (d.state.OutOfTownFlag) StartWaitingProgram(d);
  d.view.ShowGameNumber(d.AutoSeriesBuffer.NextGameNumber);
  d.state.OutOfTownStartGame = d.AutoSeriesBuffer.NextGameNumber;
  d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(d.AutoSeriesBuffer.NextGameNumber + 1);
  d.AutoSeriesBuffer.StopAtTeam = AutoSeriesName(d.state.CurrentTeam);
  StoreAutoSeries(d);
  ClearManualDice(d);
  return Launch(d);
}

PlayOutcome StartAutoPlayToGame(Diveved& d, int targetGameNumber) {
  PlayOutcome outcome;
  if (RefuseWithoutSchedule(d, outcome) || targetGameNumber < 1 || targetGameNumber > 32767) return outcome;
  d.state.OutOfTownFlag = false;
  ResetDivevedState(d.state, d.extras);
  SetQuickPlay(d, 5);
  ReadAutoSeriesBuffer(d);
  d.view.ShowGameNumber(d.AutoSeriesBuffer.NextGameNumber);
  if (targetGameNumber < d.AutoSeriesBuffer.NextGameNumber)
    return Refuse(d, kDivevedTitle, "Game Number must be equal or greater than currrent scheduled game");
  const LaunchUnit unit(d);
  // The run plays games N to T-1, or game N alone when T is N; when the games
  // passed over as posted reach past that, nothing is left to play.
  const int16_t first = d.AutoSeriesBuffer.NextGameNumber;
  if (!SkipPostedGames(d)) return StopRun(d);
  if (d.AutoSeriesBuffer.NextGameNumber > first && d.AutoSeriesBuffer.NextGameNumber >= targetGameNumber)
    return StopRun(d);
  d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(d.AutoSeriesBuffer.NextGameNumber + 1);
  d.AutoSeriesBuffer.TargetGameNumber = static_cast<int16_t>(targetGameNumber);
  StoreAutoSeries(d);
  ClearManualDice(d);
  return Launch(d);
}

PlayOutcome ContinueAutoSeries(Diveved& d, bool again) {
  if (!ReadNextGame(d, again)) return EndOfSchedule(d);
  const AutoSeriesRecord& series = d.AutoSeriesBuffer;
  // Nine characters are kept of a club's name, so nine are compared.
  const bool sameSeries = SeriesKey(series.SeriesVisitorTeam) == SeriesKey(d.WeatherBuffer.VisitorClub) &&
                          SeriesKey(series.SeriesHomeTeam) == SeriesKey(d.WeatherBuffer.HomeClub);
  const bool goesOn = (d.state.GameMode == 3 && sameSeries) ||
                      (d.state.GameMode == 5 && series.NextGameNumber < series.TargetGameNumber);
  if (!goesOn) return StopRun(d);

  const LaunchUnit unit(d);
  ResetDivevedState(d.state, d.extras);
  SetQuickPlay(d, d.state.GameMode);
  d.view.ShowGameNumber(d.AutoSeriesBuffer.NextGameNumber);
  d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(d.AutoSeriesBuffer.NextGameNumber + 1);
  d.AutoSeriesBuffer.SeriesHomeTeam = AutoSeriesName(TrimBlanks(d.WeatherBuffer.HomeClub));
  d.AutoSeriesBuffer.SeriesVisitorTeam = AutoSeriesName(TrimBlanks(d.WeatherBuffer.VisitorClub));
  d.AutoSeriesBuffer.StopAtTeam = AutoSeriesName(" ");
  StoreAutoSeries(d);
  ClearManualDice(d);
  return Launch(d);
}

PlayOutcome ContinueTeamAutoPlay(Diveved& d, bool again) {
  if (!ReadNextGame(d, again)) return EndOfSchedule(d);
  const std::string stopAt = SeriesKey(d.AutoSeriesBuffer.StopAtTeam);
  const bool teamPlays =
      stopAt == SeriesKey(d.WeatherBuffer.VisitorClub) || stopAt == SeriesKey(d.WeatherBuffer.HomeClub);
  if (teamPlays && !d.state.OutOfTownFlag) return StopRun(d);

  const LaunchUnit unit(d);
  if (teamPlays) {
    // The chosen club's game is played by hand, the waiting over.
    EndWaitingProgram(d);
    ResetDivevedState(d.state, d.extras);
    d.state.GameMode = 1;
  } else {
    ResetDivevedState(d.state, d.extras);
    SetQuickPlay(d, 4);
  }
  d.view.ShowGameNumber(d.AutoSeriesBuffer.NextGameNumber);
  d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(d.AutoSeriesBuffer.NextGameNumber + 1);
  StoreAutoSeries(d);
  if (!teamPlays) ClearManualDice(d);
  return Launch(d);
}

std::optional<std::string> EndStoppedRun(Diveved& d) {
  const GameState& s = d.state;
  // GAME notes only a game it could not play: a game over, or a state that
  // holds no game, is none. Such a state still has a note to tell when a
  // start was stopped after it had put back the files and ended the run; it
  // is asked for through a connection the start has open already (the
  // program's start opens one to finish postings), and no database is
  // opened for it otherwise.
  const bool holdsTheGame = s.GameOver != 1 && !TrimBlanks(s.HomeTeamName).empty();
  if (!holdsTheGame && d.sharedDatabase == nullptr) return std::nullopt;
  const bool run = s.GameMode >= 2 && s.GameMode <= 5;
  const int16_t code = s.LeagueSeasonCode;
  std::optional<Database> local;
  Database& db = d.OpenDatabase(local);
  const auto stopped = StoppedGameOf(db, s.LeagueSeasonCode);
  if (!stopped) return std::nullopt;
  ReadAutoSeriesBuffer(d);
  // The note is of the game at hand: the one whose launch's files are still
  // kept (a start stopped after it had put them back and before it dropped
  // the note leaves them so), or the one the state file holds (a game
  // outside the schedule has no number).
  const bool scheduled = stopped->GameNumber >= 1;
  const bool kept = !ReadiedFilesOf(db, stopped->LeagueSeasonCode, stopped->GameNumber).empty();
  const bool atHand =
      kept || (holdsTheGame && (!scheduled || (d.AutoSeriesBuffer.NextGameNumber == stopped->GameNumber + 1 &&
                                               !GamePostedBy(d, stopped->GameNumber))));
  // What the person is told, made once: the note holds it from then on,
  // so that a start stopped after the run's end was saved tells the same.
  const std::string next = std::to_string(stopped->GameNumber) + " is the season's next game.";
  const auto endOfRun = [&](bool ofARun) -> std::string {
    // A game played by hand stops no run.
    if (!ofARun) return scheduled ? " Game " + next : "";
    return scheduled ? " The run has stopped; game " + next : " The run has stopped.";
  };
  const auto holds = [&stopped](const std::string& end) { return !end.empty() && stopped->Reason.ends_with(end); };
  const bool told = holds(endOfRun(true)) || holds(endOfRun(false));
  const std::string account = told ? stopped->Reason : stopped->Reason + endOfRun(run);
  if (atHand) {
    if (!told) NoteStoppedGame(db, {stopped->LeagueSeasonCode, stopped->GameNumber, account});
    if (d.state.OutOfTownFlag) EndWaitingProgram(d);
    // One commit for all of it: a stop in between would leave files put
    // back under a state that a later start takes up as a run.
    FileUnit unit(&db);
    // The files its launch changed go back as they were: the season is as
    // it was before the start. What they hold is read again.
    const bool putBack = PutBackReadiedFiles(d, db, stopped->LeagueSeasonCode, stopped->GameNumber);
    if (putBack) {
      LoadDivevedState(d.state, d.extras, d.dataRoot);
      ReadAutoSeriesBuffer(d);
    }
    // A scheduled game is the season's next game again.
    if (scheduled && d.AutoSeriesBuffer.NextGameNumber != stopped->GameNumber) {
      d.AutoSeriesBuffer.NextGameNumber = static_cast<int16_t>(stopped->GameNumber);
      StoreAutoSeries(d);
    }
    // A state that a later start would take up as a run (the game before
    // this one, of the same run, or this one readied) ends the run here: the
    // game that stopped it is not readied again on its own.
    const bool goesOnAsARun = !IsGameSavedInProgress(d.state) && d.state.GameMode >= 3 && d.state.GameMode <= 5;
    if (!putBack || goesOnAsARun) {
      StopRun(d);
      SaveDivevedState(d.state, d.extras, d.dataRoot);
    }
    d.SequenceEnded = true;
    unit.Commit();
  }
  // A note the season has gone past since tells nothing of this game. The
  // files of the launch go with the note: until then a start stopped in
  // between finds the game at hand and tells it. Nothing waits for the disk
  // between the drop and the telling: a machine that loses the drop tells
  // it again, which is better than never.
  WithoutFlush(db, [&db, code] { DropStoppedGame(db, code); });
  if (!atHand) return std::nullopt;
  return account;
}

void EndWaitingProgram(Diveved& d) {
  const auto pid = static_cast<pid_t>(d.state.WaitingProgramId);
  const fs::path program = WaitingProgramSetting();
  if (pid <= 0 || program.empty()) return;
  // The id was stored in a file and may belong to another process by now:
  // only the waiting program itself is ended.
  std::error_code ec;
  const fs::path running = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  if (ec || !fs::equivalent(running, program, ec) || ec) return;
  kill(pid, SIGTERM);
}

}  // namespace tvr
