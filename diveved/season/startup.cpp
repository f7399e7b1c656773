#include "diveved/season/startup.h"

#include <algorithm>

#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/posting.h"
#include "diveved/season/game_launch.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/season_choice.h"

namespace tvr {

namespace {

// The scheduled game of an automatic run that the state file holds: the one
// before the automatic-series record's next game. Zero for none.
int RunGameAtHand(Diveved& d) {
  const GameState& s = d.state;
  if (s.ResumeMarker == kGameSavedInProgress || s.GameMode < 3 || s.GameMode > 5) return 0;
  if (s.AllStarGameFlag || s.NonScheduledGameFlag || s.InterleagueFlag) return 0;
  ReadAutoSeriesBuffer(d);
  return std::max(d.AutoSeriesBuffer.NextGameNumber - 1, 0);
}

// A finished game of an automatic run whose posting was never finished: it
// was not posted (DERIZOZ was killed or could not start; its hand-over is
// whole in the state file), or the files made from it are still owed.
bool HasUnpostedHandOver(Diveved& d) {
  if (d.state.GameOver != 1) return false;
  const int game = RunGameAtHand(d);
  if (game < 1) return false;
  std::optional<Database> local;
  Database& db = d.OpenDatabase(local);
  return !IsGamePosted(db, d.state.LeagueSeasonCode, game) || IsRefreshOwed(db, d.state.LeagueSeasonCode);
}

// A finished scheduled game played by hand or as one quick game (modes 1
// and 2) that DERIZOZ never took (it was stopped, or could not start): not
// posted, and its lines still stand in the clubs' files (DERIZOZ clears them
// when a person chooses not to post it).
bool HasUnpostedPlayedGame(Diveved& d) {
  const GameState& s = d.state;
  if (s.GameOver != 1 || s.ResumeMarker == kGameSavedInProgress || (s.GameMode != 1 && s.GameMode != 2)) return false;
  if (s.AllStarGameFlag || s.NonScheduledGameFlag || s.InterleagueFlag) return false;
  ReadAutoSeriesBuffer(d);
  const int game = d.AutoSeriesBuffer.NextGameNumber - 1;
  if (game < 1) return false;
  std::optional<Database> local;
  if (IsGamePosted(d.OpenDatabase(local), s.LeagueSeasonCode, game)) return false;
  return HoldsLeftLines(d, TrimBlanks(s.VisitorTeamName)) || HoldsLeftLines(d, TrimBlanks(s.HomeTeamName));
}

// A game of an automatic run readied and never played: its GAME was stopped
// before it wrote the game, or could not write it.
bool HasUnplayedGame(Diveved& d) {
  if (d.state.GameOver == 1) return false;
  const int game = RunGameAtHand(d);
  if (game < 1) return false;
  std::optional<Database> local;
  Database& db = d.OpenDatabase(local);
  return !IsGamePosted(db, d.state.LeagueSeasonCode, game);
}

}  // namespace

bool HasUnfinishedRunGame(Diveved& d) {
  return d.state.LeagueSeasonCode >= 1 && (HasUnpostedHandOver(d) || HasUnplayedGame(d));
}

bool HasRunBetweenGames(Diveved& d) {
  return d.state.LeagueSeasonCode >= 1 && d.state.GameOver == 1 && RunGameAtHand(d) >= 1 && !HasUnpostedHandOver(d);
}

StartOutcome StartDiveved(Diveved& d) {
  const SharedDatabaseScope oneConnection(d);
  StartOutcome outcome;
  LoadDivevedState(d.state, d.extras, d.dataRoot);
  // The run's last game goes to DERIZOZ first, which posts it and starts
  // DIVEVED again; its players' lines never mix with the next game's. So
  // does a game played by hand or as one quick game, whose DERIZOZ asks
  // about it: no finished game is discarded unasked.
  if (d.state.LeagueSeasonCode >= 1 && (HasUnpostedHandOver(d) || HasUnpostedPlayedGame(d))) {
    outcome.launch = d.launcher.Launch("DERIZOZ");
    if (outcome.launch.Started() || outcome.launch.status == LaunchResult::Status::Skipped) {
      outcome.launched = true;
      return outcome;
    }
    // Readying the next game would write over the game not posted.
    d.view.Message(kDivevedTitle, "The last game was not posted: " + outcome.launch.message);
    outcome.failed = true;
    return outcome;
  }
  // A game GAME could not start ends its run there instead of being readied
  // again: the user is told why.
  if (d.state.LeagueSeasonCode >= 1 && d.state.ResumeMarker != kGameSavedInProgress) {
    if (auto account = EndStoppedRun(d)) {
      outcome.stoppedAccount = *account;
      outcome.showSplash = false;
      return outcome;
    }
  }
  if (d.state.ResumeMarker != kGameSavedInProgress) {
    // A game the run readied and never played is readied again and played:
    // the run goes on as if it had never stopped.
    const bool again = d.state.LeagueSeasonCode >= 1 && HasUnplayedGame(d);
    d.state.CurrentTeam.clear();
    d.state.ResumeMarker = 0;
    ResetDivevedState(d.state, d.extras);
    PlayOutcome run;
    if (d.state.GameMode == 3 || d.state.GameMode == 5) run = ContinueAutoSeries(d, again);
    if (run.kind != PlayOutcome::Kind::Launched && d.state.GameMode == 4) run = ContinueTeamAutoPlay(d, again);
    if (run.kind == PlayOutcome::Kind::Launched) {
      outcome.launched = true;
      outcome.launch = run.launch;
      return outcome;
    }
  }
  outcome.showSplash = !d.SequenceEnded;
  return outcome;
}

std::string ShowSeasonAndSave(Diveved& d) {
  std::string shown = kSelectSeason;
  const auto text = SeasonListText(d.state.LeagueSeasonCode);
  if (text) {
    const auto season = FindLeagueSeason(d.state.LeagueSeasonCode);
    std::string entry = SeasonFolderName(*season);
    for (char& c : entry) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A season whose folder is gone is not listed, so it cannot be shown.
    if (IsSeasonInstalled(d.dataRoot, entry) && ChooseSeason(d, *text)) shown = *text;
  }
  SaveDivevedState(d.state, d.extras, d.dataRoot);
  return shown;
}

std::optional<LaunchResult> ContinueSavedGame(Diveved& d) {
  LoadDivevedState(d.state, d.extras, d.dataRoot);
  if (d.state.ResumeMarker != kGameSavedInProgress) return std::nullopt;
  return d.launcher.Launch("GAME");
}

void ClearSeasonSchedule(Diveved& d) {
  ReadAutoSeriesBuffer(d);
  d.AutoSeriesBuffer.NextGameNumber = 1;
  WriteAutoSeries(ResolveCaseInsensitive(d.SeasonFolderPath(), "AutoSeries"), d.state.LeagueSeasonCode,
                  d.AutoSeriesBuffer);
}

LaunchResult StartStatistics(Diveved& d) {
  // DERIZOZ opens for menu use. A game left for later keeps its mode, so
  // that played out it still goes to DERIZOZ to be posted; DERIZOZ knows it
  // by its mark and shows its menu use all the same.
  if (!IsGameSavedInProgress(d.state)) d.state.GameMode = 0;
  SaveDivevedState(d.state, d.extras, d.dataRoot);
  return d.launcher.LaunchBeside("DERIZOZ");
}

}  // namespace tvr
