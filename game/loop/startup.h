#pragma once
// GAME's start-up: reads the current season and the game state, applies the
// display speeds and the quick-play modes, then resumes a game saved at a
// decision point or prepares a new one, and runs the plate-appearance loop.

#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"
#include "game/loop/plate_appearance_loop.h"

namespace tvr {

// Everything of StartGameProgram before the loop is entered; returns the
// step the loop starts at. g.dataRoot and g.database must be set.
LoopStep PrepareGame(Game& g);

// The entry point of GAME: PrepareGame, then the loop until it ends.
LoopOutcome StartGameProgram(Game& g);

// Once the loop has returned: what the game wrote reaches the disk. A game
// the person left (deleted, left for later, handed over) was put on the disk
// as it was left: what the play under way wrote after that stays off it.
void CommitGameRun(const Game& g);

}  // namespace tvr
