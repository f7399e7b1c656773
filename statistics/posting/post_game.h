#pragma once
// Posting the hand-over's game as a whole: every step is computed on a working
// copy of the season files first, then the changed files, the database rows
// and the game's posted mark are stored together (common/storage/posting.h). The
// clubs' ranks and the export, which are computed from what was stored,
// follow.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/storage/database.h"
#include "common/storage/posting.h"
#include "statistics/leaders/progress.h"
#include "statistics/posting/stats_program.h"

namespace tvr::stats {

struct PostingOutcome {
  enum class Status {
    Posted,         // stored; `message` holds any trouble of the archive's weather, the ranks or the export
    AlreadyPosted,  // the game's mark was there: nothing changed
    Refused,        // not posted: nothing changed (`message` says why)
  };
  Status status = Status::Refused;
  std::string message;
  int16_t gameNumber = 0;
  // Posted: the ranks (and the export) were made from what was stored. When
  // not, they are owed, and made again by the next start.
  bool refreshed = false;

  bool Posted() const { return status == Status::Posted; }
};

// What a posting needs besides the program state.
struct PostingSetup {
  Database* database = nullptr;
  std::filesystem::path exportRoot;   // the export tree's root
  StatsProgress* progress = nullptr;  // the "Please Wait..." window, or none
  PostingStepHook stepHook;           // tests only: stops a posting at a step
};

// The after-game posting, in this order: team result, pitching decisions,
// the pitchers' rest, the game-log row, the season totals with their rows and
// the games played; then the clubs' ranks, the export and its database copy.
PostingOutcome PostFinishedGame(StatsProgram& p, const PostingSetup& setup);

// "Game 12 of this season has already been posted (by DERIZOZ); it is not
// posted again." when the hand-over's game carries its posted mark; nothing
// when it does not, or when its number cannot be read (the posting then says
// why).
std::optional<std::string> AlreadyPostedNotice(const StatsProgram& p, Database& db);

// The menu's shorter posting: team result, pitching decisions and season
// totals, then the clubs' ranks. No rest counts, game-log row or export.
PostingOutcome SaveGameStats(StatsProgram& p, const PostingSetup& setup);

// Zeroes the game lines of both teams' players and teams; posts nothing.
PostingOutcome DiscardGameLines(StatsProgram& p, const PostingSetup& setup);

// The clubs' ranks, the export tree and its database copy of the program's
// season, computed again from the stored files: after a posting, and after a
// refused second posting in the automatic modes, whose first run may have
// stopped before them. An empty text when all went; else what failed.
// `complete` (when given) is cleared when a step could not be written and is
// to be done again.
std::string RefreshAfterPosting(StatsProgram& p, const PostingSetup& setup, bool withExport, bool* complete = nullptr);

}  // namespace tvr::stats
