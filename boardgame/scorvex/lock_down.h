#pragma once
// Locking down a board game: the clubs' results, both staffs' rest counters,
// every hitter's and pitcher's season line with its statistics row, the
// game's box score and the game-log row, all computed first and then stored
// together through the crash-proof posting (common/storage/posting.h) with the
// game's posted mark, so the game is posted whole or not at all, and never
// twice. The export of the season and the league leaders, which are computed
// from what was stored, follow.

#include <cstdint>
#include <filesystem>
#include <string>

#include "boardgame/scorvex/board_box_score.h"
#include "boardgame/scorvex/board_program.h"
#include "boardgame/scorvex/progress.h"
#include "common/formats/player_files.h"
#include "common/storage/database.h"
#include "common/storage/posting.h"

namespace tvr::board {

inline constexpr const char* kPostedBy = "Scorvex";

// The boxes of tab 0 the lock-down reads besides the program state: the
// game number, the line score with each club's LOB and DP, the weather.
using LockDownEntry = BoardGameEntry;

struct LockDownSetup {
  Database* database = nullptr;
  std::filesystem::path exportRoot;  // the export tree's root; empty: no export
  BoardProgress* progress = nullptr;
  PostingStepHook stepHook;  // tests only: stops the posting at a step
};

struct LockDownOutcome {
  enum class Status {
    Posted,   // stored; `message` holds any trouble of the export or the leaders after it
    Refused,  // nothing changed; `message` says why
  };
  Status status = Status::Refused;
  std::string message;
  // The clubs' records after the game: "13 - 7".
  std::string winnerRecord;
  std::string loserRecord;
  // The season wins, losses and saves of the pitcher posted last, as the
  // pitcher frame shows them: "5 - 2 - 1". Empty when no pitcher was posted.
  std::string lastPitcherWinLossSave;

  bool Posted() const { return status == Status::Posted; }
};

// Posts the game whose winner and loser ValidateLineScore set. Refused with
// nothing changed when: no season is chosen, the game number is missing or
// already in the season, the schedule does not hold it, lines were set for a
// club that is not in the line score, a club's hitters' lines do not add up
// to its runs, hits and errors in the line score (the message names each
// difference), a typed innings value is not a number,
// a file is missing or damaged, a club already holds 162 results, or a total
// would pass 32767. On success the program keeps the home-run list and the
// decision texts of the game-log row.
LockDownOutcome LockDownGame(BoardProgram& p, const LockDownEntry& entry, const LockDownSetup& setup);

// The decision texts of the game log: "DMATTNGL(W 5-2)", "(L w-l)", "(S s)".
std::string WinText(const std::string& name, int wins, int losses);
std::string LossText(const std::string& name, int wins, int losses);
std::string SaveText(const std::string& name, int saves);
// A pitcher's season wins, losses and saves as the pitcher frame shows them: "5 - 2 - 1".
std::string WinLossSaveText(const PitchingRecord& r);
// A home-run hitter of the game log: "DMATTNGL 2(14)".
std::string HomeRunText(const std::string& name, int gameHomeRuns, int seasonHomeRuns);

}  // namespace tvr::board
