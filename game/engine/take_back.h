#pragma once
// Taking back the last play ("Erase Last Play") and clearing the current
// game from the players' and teams' files ("Exit and Delete Current Game").
//
// A take-back restores the game state from the one-play backup and the files
// from the undo marks of the play (game/engine/stat_recorders.h): every game
// field the play changed gets back the value it had, exactly, including the
// changes that the play took back itself and the inherited-runner moves it
// caused. The marks and the backup are renewed together at every pass
// through the offense dispatch: first ClearUndoMarks, then the backup.

#include "game/engine/game.h"

namespace tvr {

// The take-back up to the next batter: the backup is read back and the
// play's statistics are subtracted. Refused (false, nothing changed) in quick
// play, when the backup cannot be read, and when the backup is not the one
// written at this run's last pass through the offense dispatch (a backup of
// another game, of an earlier run or from before a quick-played stretch).
// After a take-back the caller goes on with NextBatter.
bool TakeBackLastPlay(Game& g);

// What "Erase Last Play" says before this run's first play, when it has no
// play to take back.
inline constexpr const char* kNoPlayToTakeBack = "There is no play to take back.";

// Puts back every game field that the current play's recorders changed and
// forgets the changes. Nothing in quick play. A file that cannot be read or
// written is a DataFileError, raised once every other file is done.
void UndoLastPlayStats(Game& g);

// The start of a pass through the offense dispatch: the marks of the last
// play are forgotten and belong from now on to the backup written next. In
// quick play no backup is written, so the marks then belong to none.
void ClearUndoMarks(Game& g);

// At program start: no marks, and no backup of this run yet.
void SizeUndoLists(Game& g);

// Zeroes the game part of the batting and pitching files of every rostered
// hitter and pitcher and of the team file, for the home team and then the
// visitors. Every other field keeps its value. A file that cannot be read or
// written is skipped; the first such failure is raised as a DataFileError
// once everything else is cleared.
void DeleteCurrentGameStats(Game& g);

}  // namespace tvr
