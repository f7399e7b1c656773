#pragma once
// GAME's start-up: reads the current season and the game state, applies the
// display speeds and the quick-play modes, then resumes a game saved at a
// decision point or prepares a new one, and runs the plate-appearance loop.

#include <stdexcept>

#include "game/engine/game.h"
#include "game/engine/plate_appearance_loop.h"

namespace tvr {

// A lineup that cannot be made right where no person can be asked (quick
// play): GAME ends with a message naming the side.
class LineupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Everything of StartGameProgram before the loop is entered; returns the
// step the loop starts at. g.dataRoot and g.database must be set.
LoopStep PrepareGame(Game& g);

// The entry point of GAME: PrepareGame, then the loop until it ends.
LoopOutcome StartGameProgram(Game& g);

}  // namespace tvr
