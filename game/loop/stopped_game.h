#pragma once
// A quick game whose lineup cannot be made right cannot start, and nobody is
// there to make it right. The user is told which game, which club, what is
// wrong and what to change; a scheduled game is noted for DIVEVED
// (common/storage/stopped_games.h), which GAME starts again: DIVEVED ends the
// run there, with that game still to play, and shows the account.

#include <string>

#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

namespace tvr {

// The account of the game that could not start: "Game 1351 (BRAVES at
// ATHLETICS) could not start. " + the error's own words + for a club's lineup,
// how its hitters stand (may play, may only pinch-hit, may not play, off the
// active roster) + what to change.
std::string StoppedGameAccount(Game& g, const LineupError& error);

// For a quick game (modes 2 to 5), notes the game with `account` and starts
// DIVEVED, which tells it. False when it could not be handed on (another
// kind of game, no database, DIVEVED not started): the caller tells it.
bool HandStoppedGameToDiveved(Game& g, const std::string& account);

// Both of the above: the account when it is the caller's to tell, empty when
// DIVEVED has it. Nothing of the game is written either way.
std::string StopGame(Game& g, const LineupError& error);

}  // namespace tvr
