#include "diveved/season/startup.h"

#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/posting.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/season_choice.h"

namespace tvr {

namespace {

constexpr int16_t kGameSavedInProgress = 100;

// A finished game of an automatic run that was never posted (DERIZOZ was
// killed or could not start): its hand-over is whole in the state file.
bool HasUnpostedHandOver(Diveved& d) {
  const GameState& s = d.state;
  if (s.GameOver != 1 || s.ResumeMarker == kGameSavedInProgress || s.GameMode < 3 || s.GameMode > 5) return false;
  if (s.AllStarGameFlag || s.NonScheduledGameFlag || s.InterleagueFlag) return false;
  ReadAutoSeriesBuffer(d);
  const int game = d.AutoSeriesBuffer.NextGameNumber - 1;
  if (game < 1) return false;
  std::optional<Database> local;
  Database& db = d.OpenDatabase(local);
  return !IsGamePosted(db, s.LeagueSeasonCode, game);
}

}  // namespace

StartOutcome StartDiveved(Diveved& d) {
  const SharedDatabaseScope oneConnection(d);
  StartOutcome outcome;
  LoadDivevedState(d.state, d.extras, d.dataRoot);
  // The run's last game goes to DERIZOZ first, which posts it and starts
  // DIVEVED again; its players' lines never mix with the next game's.
  if (d.state.LeagueSeasonCode >= 1 && HasUnpostedHandOver(d)) {
    outcome.launch = d.launcher.Launch("DERIZOZ");
    if (outcome.launch.Started() || outcome.launch.status == LaunchResult::Status::Skipped) {
      outcome.launched = true;
      return outcome;
    }
    d.view.Message(kDivevedTitle, "The last game was not posted: " + outcome.launch.message);
  }
  if (d.state.ResumeMarker != kGameSavedInProgress) {
    d.state.CurrentTeam.clear();
    d.state.ResumeMarker = 0;
    ResetDivevedState(d.state, d.extras);
    PlayOutcome run;
    if (d.state.GameMode == 3 || d.state.GameMode == 5) run = ContinueAutoSeries(d);
    if (run.kind != PlayOutcome::Kind::Launched && d.state.GameMode == 4) run = ContinueTeamAutoPlay(d);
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
  d.state.GameMode = 0;
  SaveDivevedState(d.state, d.extras, d.dataRoot);
  return d.launcher.Launch("DERIZOZ");
}

}  // namespace tvr
