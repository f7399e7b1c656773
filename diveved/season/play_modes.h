#pragma once
// How a scheduled game is played: by hand, on the board, or in quick play as
// one game, a series, a run until a chosen club plays, a run up to a game
// number, or that club run "out of town" behind a waiting program; and the
// continuations that carry an automatic run from one DIVEVED start to the
// next.

#include <optional>
#include <string>
#include <vector>

#include "common/process/program_launcher.h"
#include "diveved/season/diveved.h"

namespace tvr {

// The Play Game window's entries.
enum class PlayEntry { ManualGame, BoardGame, QuickGame, Series, Team, OutOfTown, GameNumber };

// "Series" is not offered for 2002 and 2004, whose leagues share a schedule.
bool IsPlayEntryEnabled(int leagueSeasonCode, PlayEntry entry);

// What an entry or a continuation came to.
struct PlayOutcome {
  enum class Kind {
    Launched,  // the state is saved and GAME was asked to start (see launch)
    Stopped,   // a continuation ended the run: GameMode 0, nothing launched
    Refused,   // a message was shown; nothing was written
  };
  Kind kind = Kind::Refused;
  LaunchResult launch;  // for Launched
};

// "Manual Game", "Board Game", "Game" and "Series". "Team", "Out Of Town" and
// "Game #" go through StartTeamAutoPlay and StartAutoPlayToGame. Games posted
// already are passed over with a message, as a run passes over them.
PlayOutcome PlayScheduledGame(Diveved& d, PlayEntry entry);

// Who posted game `game` of the season (of either league of a shared
// schedule, whose games both leagues number alike), or nothing.
std::optional<std::string> GamePostedBy(Diveved& d, int game);

// The clubs the Select Team window offers: the league-season's Teams rows
// but the all-star clubs.
std::vector<std::string> FillSelectTeamList(Diveved& d);

// "Team" (outOfTown false) and "Out Of Town" (true) once the Select Team
// window has closed; an empty `chosenTeam` gives "Please Select Team".
PlayOutcome StartTeamAutoPlay(Diveved& d, bool outOfTown, const std::string& chosenTeam);

// "Game #" confirmed with `targetGameNumber` (1..32767).
PlayOutcome StartAutoPlayToGame(Diveved& d, int targetGameNumber);

// At start-up with GameMode 3 or 5, and with GameMode 4. With `again` the
// run readies once more the game it readied last, which was never played (its
// GAME was stopped, or could not write its files). Games posted already are
// passed over with a message.
PlayOutcome ContinueAutoSeries(Diveved& d, bool again = false);
PlayOutcome ContinueTeamAutoPlay(Diveved& d, bool again = false);

// A game that GAME could not play (common/storage/stopped_games.h), in any
// game mode: a scheduled game is the season's next one to play again, a run
// ends there (GameMode 0, the state saved), and the note is dropped. Returns
// the account GAME gave, for the user; nothing when the season has no such
// note, or when its game is not the one at hand (the note is dropped then,
// and the start goes on).
std::optional<std::string> EndStoppedRun(Diveved& d);

// Ends the waiting program of an out-of-town run, if the process of
// WaitingProgramId is still that program; reports nothing.
void EndWaitingProgram(Diveved& d);

}  // namespace tvr
