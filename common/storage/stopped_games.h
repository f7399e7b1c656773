#pragma once
// A scheduled game that a quick game could not start (a club could not field
// a lineup, say): GAME notes the game and why before it hands back to
// DIVEVED, which ends the run there, tells the user and drops the note. The
// note outlives a program that stops in between, so the next start of
// DIVEVED still tells it, and no start readies the same game again on its
// own.

#include <cstdint>
#include <optional>
#include <string>

#include "common/storage/database.h"

namespace tvr {

struct StoppedGame {
  int16_t LeagueSeasonCode = 0;
  int32_t GameNumber = 0;
  std::string Reason;  // for the user: which club, what is wrong, what to change
};

// Notes the game, in place of an earlier note of its league-season.
void NoteStoppedGame(Database& db, const StoppedGame& game);
// The note of the league-season, if any. Asking makes nothing.
std::optional<StoppedGame> StoppedGameOf(Database& db, int16_t leagueSeasonCode);
// Drops the note of the league-season.
void ClearStoppedGame(Database& db, int16_t leagueSeasonCode);

}  // namespace tvr
