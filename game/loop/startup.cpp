#include "game/loop/startup.h"

#include <algorithm>

#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "game/announcer/weather_report.h"
#include "game/boxscore/end_of_game.h"
#include "game/boxscore/game_start_data.h"
#include "game/cards/ballpark_card.h"
#include "game/engine/outs.h"
#include "game/engine/play_speed.h"
#include "game/engine/take_back.h"
#include "game/engine/timings.h"
#include "game/lineups/automatic_lineups.h"
#include "game/lineups/starting_lineups.h"
#include "game/loop/game_files_check.h"
#include "game/manager/computer_manager.h"
#include "game/plays/card_result.h"
#include "game/plays/running_game.h"

namespace tvr {

namespace {

void LoadStartData(Game& g) {
  LoadGameStartData(g);
  if (g.database == nullptr) throw std::logic_error("GAME started without its database");
  LoadBallParkCard(*g.database, g.state.HomeTeamName, g.state.LeagueSeasonCode, g.state.HomeLeague, g.ParkCard);
}

// Start-up's lineup check: where a person is there to put a lineup right
// the Hitter Substitution window opens for the side named, until both
// lineups pass; in the quick-play modes nobody is, so GAME ends with the
// message instead of asking for ever.
void CheckLineupsUntilTheyPass(Game& g) {
  for (int attempt = 0;; ++attempt) {
    const std::string side = CheckStartingLineups(g);
    if (side.empty()) return;
    const Side failed = side == "Visitor" ? Side::Visitors : Side::Home;
    const auto& lineup = Of(g.state, failed, sides::Lineup);
    const bool shortOfAPlayer =
        std::any_of(lineup.begin() + 1, lineup.end(), [](const std::string& name) { return TrimBlanks(name).empty(); });
    const char* change = shortOfAPlayer ? kFillTheLineup : kFixThePositions;
    if (!IsPlayedByHand(g.state) || attempt >= 100)
      throw LineupError("The " + SideWords(failed) + " lineup (" + TrimBlanks(Of(g.state, failed, sides::TeamName)) +
                            (shortOfAPlayer ? ") is short of a player" : ") does not fill every position once") +
                            "; the game cannot start.",
                        failed, change, shortOfAPlayer);
    g.state.CurrentSide = SideNumber(failed);
    if (!g.screen.ShowHitterSubstitutionWindow(g.state.CurrentSide))
      throw LineupError("The " + side + " lineup was not completed; the game cannot start.", failed, change,
                        shortOfAPlayer);
  }
}

}  // namespace

LoopStep PrepareGame(Game& g) {
  GameState& s = g.state;
  SizeUndoLists(g);
  if (!g.stateLoaded) {
    // The file's signal slots replace the cleared ones.
    ClearSignalSlots(g);
    LoadGameState(s, g.dataRoot);
  }
  if (auto folder = SeasonFolderPath(g.dataRoot, s.SeasonFolder)) g.seasonFolder = *folder;
  const bool quickMode = s.GameMode >= 2 && s.GameMode <= 5;
  // A quick game's reads share one transaction, ended by its posting.
  if (g.database != nullptr && quickMode) g.database->BeginReading();
  CheckGameFiles(g);
  s.ChartNumber = 0;
  if (s.GameStarted == 0) {
    s.VisitorBattingSlot = 0;
    s.HomeBattingSlot = 0;
    s.HalfInningStart = 1;
    SetBattingSide(s, Side::Visitors);
  }
  const PlaySpeeds speeds = ReadPlaySpeed(g.dataRoot);
  s.AnnouncerSpeed = speeds.Announcer;
  s.ChartSpeed = speeds.Chart;
  if (!speeds.Problem.empty() && !quickMode) g.screen.ShowMessage(speeds.Problem, "TVR");
  if (quickMode) {
    s.AnnouncerSpeed = kQuickPlaySpeed;
    s.ChartSpeed = kQuickPlaySpeed;
    s.VisitorComputerManaged = true;
    s.HomeComputerManaged = true;
    s.VisitorSemiComputer = false;
    s.HomeSemiComputer = false;
    s.ResumeMarker = 1;
    // The only sign of a quick game is its line score window, there from the
    // start; out of town nothing is shown.
    if (!s.OutOfTownFlag) g.screen.LoadQuickPlayLinescore();
  }

  if (s.ResumeMarker == 100 && s.GameStarted == 1) {
    if (!IsQuickPlay(g)) {
      LoadStartData(g);
      if (!s.OutOfTownFlag) g.screen.ShowMainWindow();
      g.screen.RefreshGameScreen();
      if (s.SettingsWindowRequested || s.SubstitutionMenuRequested) OpenRequestedWindow(g);
    }
    s.ResumeMarker = 0;
    return LoopStep::AwaitDefenseDecision;
  }

  LoadStartData(g);
  if (s.BoardGameFlag) {
    s.ResumeMarker = 1;
    ManageLineups(g);
    // A board game is played on the board, never on the screen: the menu
    // stays until "Play Board Game" (DIVEVED has the root then) or GAME is
    // closed, and GAME ends.
    while (!g.ProgramEndRequested && !g.screen.CloseRequested()) g.screen.ShowSubstitutionMenu();
    return LoopStep::ProgramEnds;
  }
  if (s.SettingsAnswered != 1 && !IsQuickPlay(g)) {
    if (s.GameMode == 1 && s.OutOfTownFlag) {
      s.OutOfTownFlag = false;
      s.OutOfTownScoreboardOn = true;
    }
    g.screen.ShowSettingsExitWindow();
    if (g.screen.CloseRequested()) return LoopStep::CloseRequested;
  }
  if (s.LineupsLoaded == 0) {
    ManageLineups(g);
    CheckLineupsUntilTheyPass(g);
    CheckLineupPlayerFiles(g);
  }
  if (!IsQuickPlay(g) && !s.OutOfTownFlag) g.screen.ShowMainWindow();
  return LoopStep::NextBatter;
}

LoopOutcome StartGameProgram(Game& g) { return RunPlateAppearanceLoop(g, PrepareGame(g)); }

void CommitGameRun(const Game& g) {
  if (!g.ProgramEndRequested) CommitOpenFileUnit();
}

}  // namespace tvr
