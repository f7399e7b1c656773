#include "game/boxscore/end_of_game.h"

#include <iostream>

#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/process/program_launcher.h"
#include "common/storage/data_root.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "game/engine/outs.h"
#include "game/engine/take_back.h"
#include "rules/sound_files.h"

namespace tvr {

namespace {

using Icon = GameScreen::MessageIcon;

bool HomeWins(const GameState& s) { return s.TeamRuns[1] > s.TeamRuns[0]; }

const std::string& Winner(const GameState& s) {
  return Of(s, HomeWins(s) ? Side::Home : Side::Visitors, sides::TeamName);
}

bool IsHandOverMode(int16_t gameMode) { return gameMode >= 1 && gameMode <= 5; }

}  // namespace

std::string EndOfGameLine(const GameState& s) {
  const std::string visitors = TrimBlanks(s.VisitorTeamName);
  const std::string home = TrimBlanks(s.HomeTeamName);
  const std::string visitorRuns = std::to_string(s.TeamRuns[0]);
  const std::string homeRuns = std::to_string(s.TeamRuns[1]);
  std::string line = "** THE " + TrimBlanks(Winner(s)) + " WIN **     ";
  if (s.TeamRuns[0] > s.TeamRuns[1])
    line += "** THE FINAL SCORE IS THE " + visitors + " " + visitorRuns + " **     " + "** AND THE " + home + " " +
            homeRuns + "**";
  else if (s.TeamRuns[1] > s.TeamRuns[0])
    line += "** THE FINAL SCORE IS THE " + home + " " + homeRuns + " **    " + "** AND THE " + visitors + " " +
            visitorRuns + "**";
  return line;
}

bool StartSiblingProgram(Game& g, std::string_view programName) {
  SiblingProgramLauncher programs(ProgramFolder(), g.dataRoot.empty() ? DataRoot() : g.dataRoot);
  ProgramLauncher& launcher = g.launcher != nullptr ? *g.launcher : programs;
  const LaunchResult result = launcher.Launch(programName);
  if (result.status == LaunchResult::Status::Missing || result.status == LaunchResult::Status::Failed) {
    const std::string message = result.message + " The game is saved.";
    g.screen.ShowMessageBox(message, "TVR", Icon::Exclamation);
    g.EndsInFailure = true;
    return false;
  }
  return true;
}

void HandOverToStatProgram(Game& g) {
  // Saved before DERIZOZ starts, so a failed start loses nothing.
  SaveGameState(g.state, g.dataRoot);
  CommitOpenFileUnit();
  StartSiblingProgram(g, "DERIZOZ");
  g.screen.ProcessEvents();
  g.ProgramEndRequested = true;
}

bool EndGame(Game& g) {
  GameState& s = g.state;
  s.ResumeMarker = 0;
  s.CurrentTeam = Winner(s);

  if (!IsQuickPlay(g) && s.AnnouncerTextOn) {
    // The end is told on the main window: after a game played out quickly
    // from before its first pitch it was never shown.
    if (!s.OutOfTownFlag) g.screen.ShowMainWindow();
    if (HomeWins(s)) {
      g.screen.PlaySound(sounds::kBigGun);
      g.screen.PlaySound(sounds::kCrowdRoar);
    } else {
      g.screen.PlaySound(sounds::kCrowdGroan);
    }
    s.TypewriterMode = true;
    g.screen.StartEndOfGameDisplay(Winner(s));
    g.screen.WriteAnnouncerLine(EndOfGameLine(s));
    CheckGameOverAndYield(g);
  }

  if (IsQuickPlay(g)) {
    g.screen.CloseQuickPlayWindows();
    // A quick-played stretch chosen in the substitution menu gives the game
    // its speed back.
    if (s.QuickPlayActive) {
      s.AnnouncerSpeed = s.SettingsBeforeQuickPlay.AnnouncerSpeed;
      s.ChartSpeed = 0;
    }
  }

  if (IsHandOverMode(s.GameMode)) {
    HandOverToStatProgram(g);
    return true;
  }
  if (IsQuickPlay(g)) return false;
  g.ProgramEndRequested = false;
  g.screen.ShowSettingsExitWindowAfterGame();
  return g.ProgramEndRequested;
}

namespace {

// Saves the game as it is left, tells what could not be taken out of a file
// (`problem`, about `what`), and hands the root to DIVEVED: GAME ends.
void SaveAndLeaveToDiveved(Game& g, const std::string& what, const std::string& problem) {
  SaveGameState(g.state, g.dataRoot);
  CommitOpenFileUnit();
  if (!problem.empty()) {
    g.EndsInFailure = true;
    g.screen.ShowMessageBox(what + " could not be taken out of every file: " + problem, "TVR", Icon::Exclamation);
  }
  StartSiblingProgram(g, "DIVEVED");
  g.screen.ProcessEvents();
  g.ProgramEndRequested = true;
}

}  // namespace

void ExitAndDeleteCurrentGame(Game& g) {
  // The game is deleted even when a player's file cannot be cleared; that
  // file is named afterwards so the user can look at it.
  std::string problem;
  try {
    DeleteCurrentGameStats(g);
  } catch (const DataFileError& e) {
    problem = e.what();
  }
  ResetGameState(g.state);
  SaveAndLeaveToDiveved(g, "The current game", problem);
}

void ExitAndContinueLater(Game& g) {
  // Left in the middle of a play (from a window opened during it), the game
  // is kept as it stood at the decision before the play: the play is taken
  // back from the state and the files alike, and made afresh when the game
  // goes on. Kept as it stood in mid-play, the play's statistics were in the
  // files and the same batter came up again.
  std::string problem;
  try {
    // The backup keeps the batting slot one back, for the next batter the
    // take-back goes on with; the game goes on at the decision instead.
    if (g.PlayUnderWay && TakeBackLastPlay(g)) Batting(g.state, sides::BattingSlot) += 1;
  } catch (const DataFileError& e) {
    problem = e.what();
  }
  g.PlayUnderWay = false;
  // Left to be continued, the game is saved as one in progress also where
  // its decisions were not being saved (automatic lineups) or it has not
  // begun: "Continue Saved Game" takes it up again, from here or from its
  // start, where DIVEVED would otherwise pass over it to the next game.
  if (g.state.GameOver != 1) g.state.ResumeMarker = 100;
  SaveAndLeaveToDiveved(g, "The play under way", problem);
}

}  // namespace tvr
