#pragma once
// The end of a game and the ways out of GAME. A finished game is announced
// and, in the game modes 1 to 5, handed to DERIZOZ: the game state is saved
// first, then DERIZOZ is started, and GAME ends. In game mode 0 GAME stays
// open at its Settings/Exit window. An unfinished game leaves through the
// Exit Game window: deleted (its counters taken out of the players' files,
// the state reset) or kept to be continued; both go back to DIVEVED.
//
// Nothing here ends the process: each function says whether GAME ends now,
// and the caller ends it.

#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// The closing line: "** THE <winner> WIN **     " and, unless the runs are
// equal, the final score (lines B and C). The winner is the home club when it
// has more runs, else the visitors.
std::string EndOfGameLine(const GameState& s);

// `EndGame`: announces the winner (outside quick play, with the play-by-play
// text on), closes the quick-play windows and hands the game over. True when
// GAME ends now: game modes 1 to 5 (state saved, DERIZOZ started or its
// absence reported), or a hand-over chosen in the Settings/Exit window.
// False when GAME stays open (game mode 0); GameOver stays set.
bool EndGame(Game& g);

// The "Stat Program" hand-over: saves the game state, starts DERIZOZ and
// marks GAME to end (Game::ProgramEndRequested).
void HandOverToStatProgram(Game& g);

// The Exit Game window's first action: the current game's counters are taken
// out of both clubs' files, the game state is reset and saved, DIVEVED is
// started and GAME is marked to end.
void ExitAndDeleteCurrentGame(Game& g);

// The Exit Game window's second action: the game state is saved as it
// stands, marked as a game in progress (unless it is over), DIVEVED is
// started and GAME is marked to end.
void ExitAndContinueLater(Game& g);

// Starts a sibling program through g.launcher (or the programs' folder with
// the data root as current folder). A program that cannot be started is
// reported through the screen and on stderr; false then.
bool StartSiblingProgram(Game& g, std::string_view programName);

}  // namespace tvr
