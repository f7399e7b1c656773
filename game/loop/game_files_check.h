#pragma once
// Before the first play GAME reads every file the game may read (both
// rosters and team records, and each player's statistics record and cards),
// so that a missing or damaged file is reported before anything is written
// rather than halfway through the game. With a file unit open the files are
// then held for the game.

#include "game/engine/game.h"

namespace tvr {

// Throws the DataFileError of the first file that is missing or damaged.
void CheckGameFiles(Game& g);

}  // namespace tvr
