#pragma once
// Before the first play GAME reads every file the game may read (both
// rosters and team records, each player's statistics record and cards, and
// the database's tables),
// so that a missing or damaged file is reported before anything is written
// rather than halfway through the game. With a file unit open the files are
// then held for the game.

#include "game/engine/game.h"

namespace tvr {

// Throws the DataFileError of the first file that is missing or damaged (a
// DatabaseError for the database).
void CheckGameFiles(Game& g);

}  // namespace tvr
