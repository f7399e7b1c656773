#pragma once
// A game GAME cannot play on: a lineup that cannot be made right where
// nobody is there to make it (the quick-play modes), any other error (a
// damaged file found before the first play, say). GAME hands the person back
// to DIVEVED, in every game mode, and the user is told which game, what is
// wrong and what to change. A game not saved in progress is noted for
// DIVEVED (common/storage/stopped_games.h), which makes a scheduled game the
// season's next one again, ends a run there and shows the account; nothing
// of the game is written. A game saved at a decision stays saved, to be
// continued: GAME tells the account before DIVEVED comes back.
// A game of which something is on the disk already is never noted: its
// files would be put in place and the game played again. That is a commit
// stopped while its files were being put in place (a full disk at the game's
// end), which the next start finishes, and a quick game written without a
// file unit; GAME tells the account and ends alone.

#include <exception>
#include <functional>
#include <string>

#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

namespace tvr {

// The account of the game that could not start: "Game 1351 (BRAVES at
// ATHLETICS) could not start. " + the error's own words + for a club's lineup,
// how its hitters stand (may play, may only pinch-hit, may not play, off the
// active roster) + what to change.
std::string StoppedGameAccount(Game& g, const LineupError& error);

// The same of any error: a lineup's as above; another's own words after
// "could not start. " (before the first batter) or "could not go on. ".
std::string StoppedGameAccount(Game& g, const std::exception& error);

// Notes the game with `account` and starts DIVEVED, which tells it. False
// when it could not be handed on (no season or database, the note not
// written, DIVEVED not started): the caller tells it.
bool HandStoppedGameToDiveved(Game& g, const std::string& account);

// GAME ends on `error`: the person goes back to DIVEVED (but for a game of
// which something is on the disk, see above). The account is returned
// when it is the caller's to tell, empty when DIVEVED has it or `tell` was
// given it (for a game saved in progress, before DIVEVED starts).
std::string StopGame(Game& g, const std::exception& error,
                     const std::function<void(const std::string&)>& tell = nullptr);

}  // namespace tvr
