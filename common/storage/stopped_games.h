#pragma once
// A scheduled game that a quick game could not start (a club could not field
// a lineup, say): GAME notes the game and why before it hands back to
// DIVEVED, which ends the run there, tells the user and drops the note. The
// note outlives a program that stops in between, so the next start of
// DIVEVED still tells it, and no start readies the same game again on its
// own.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The files a launch of DIVEVED changed, each with what it held before (none
// when it was not there), by its path relative to the data root: a game that
// GAME could not start puts them back, so that the start leaves the season
// as it was. One launch's files are kept at a time, until the game is posted
// or the next launch.
using ReadiedFiles = std::vector<std::pair<std::filesystem::path, std::optional<std::string>>>;
// Keeps the files of the launch of `game` (0 off the schedule) in place of
// any kept before. Run inside the transaction that commits the launch's
// files (FileUnit::CommitWith): they go to the disk together, in one flush.
void KeepReadiedFiles(Database& db, int16_t leagueSeasonCode, int32_t game, const ReadiedFiles& files);
// The files kept of the launch of that game; none when another was kept.
// Asking makes nothing.
ReadiedFiles ReadiedFilesOf(Database& db, int16_t leagueSeasonCode, int32_t game);
// Drops the files kept, if any.
void ForgetReadiedFiles(Database& db);
// Drops the note of the league-season and the files kept, together: a stop
// leaves both or neither.
void DropStoppedGame(Database& db, int16_t leagueSeasonCode);

}  // namespace tvr
