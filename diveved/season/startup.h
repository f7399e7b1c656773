#pragma once
// DIVEVED's start: an automatic run goes on at once, without a window;
// otherwise the main window comes up. Also the main window's commands that
// need no window of their own.

#include "common/process/program_launcher.h"
#include "diveved/season/diveved.h"
#include "diveved/season/play_modes.h"

namespace tvr {

struct StartOutcome {
  // True when a continuation launched the next game of a run: DIVEVED ends.
  bool launched = false;
  LaunchResult launch;
  // Otherwise the main window is shown, after the splash window unless a run
  // has just stopped.
  bool showSplash = true;
  // The run's last game could not be handed to DERIZOZ (said): the run does
  // not go on, so that its hand-over waits for the next start.
  bool failed = false;
  // A run that ended at a game GAME could not start: GAME's account of it,
  // for the user.
  std::string stoppedAccount;
};

// Loads activeDir and the game-state file and, unless a game is saved in
// progress, clears the game values and continues an automatic run.
StartOutcome StartDiveved(Diveved& d);

// True when the state file holds a game of an automatic run that was stopped
// before it was played, posted or the files made from it were written: the
// next start of DIVEVED finishes it before anything else.
bool HasUnfinishedRunGame(Diveved& d);

// True when the state file holds a game of an automatic run that was played
// and posted, and whose next start never came (the DIVEVED that DERIZOZ
// started was stopped first): a start of DIVEVED goes on with the run from
// there, or ends it and saves its end.
bool HasRunBetweenGames(Diveved& d);

// The end of the start when the main window comes up: the current season is
// named in activeDir again when its folder is there, and the state is saved.
// Returns the season list text to select ("Select Season" when none).
std::string ShowSeasonAndSave(Diveved& d);

// "Continue Saved Game": reads the state again and starts GAME when a game
// is saved in progress. Nothing (no launch) otherwise.
std::optional<LaunchResult> ContinueSavedGame(Diveved& d);

// "Clear Season Schedule": the season's next game becomes game 1; nothing
// else of the record changes, and the other league's record keeps its number.
void ClearSeasonSchedule(Diveved& d);

// "TVR Stat Program" and "Stats": GameMode 0 (but for a game left for later,
// which keeps its own), the state saved, DERIZOZ started beside DIVEVED,
// which stays open.
LaunchResult StartStatistics(Diveved& d);

}  // namespace tvr
