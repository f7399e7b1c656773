#pragma once
// The checks before a board game's lines are entered and before it is shown
// or locked down: a game number that the season does not hold yet, and a
// line score that names two different clubs and a winner.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "boardgame/scorvex/board_program.h"
#include "common/storage/database.h"

namespace tvr::board {

inline constexpr const char* kNeedGameNumber = "Need to enter Game#";
inline constexpr const char* kGameAlreadyRecorded = "Game already recorded";

// The game number of the box's text: digits only, 1 or more; nothing for an
// empty box, 0 or any other text.
std::optional<int32_t> GameNumberOf(std::string_view text);

// The league-season that shares the game numbers of `code`: the other league
// of 2002 and of 2004, `code` itself for every other season.
int16_t GameNumberPartner(int16_t code);

// The number of times the game is in the season: game-log rows and posted
// marks of the league-season and of its partner.
int IsGameRecorded(Database& db, int16_t code, int32_t gameNumber);

// The game number when it is entered and not recorded; otherwise nothing and
// `message` holds the reason ("Need to enter Game#", "Game already
// recorded", or why the database could not be asked).
std::optional<int32_t> CheckGameNumber(Database& db, int16_t code, std::string_view text, std::string* message);

// What the line score of tab 0 holds.
struct LineScoreEntry {
  std::string VisitorTeam;  // empty: none chosen
  std::string HomeTeam;
  std::string VisitorRuns;  // the runs boxes' texts
  std::string HomeRuns;
};

struct LineScoreCheck {
  bool valid = false;
  // Set when the check failed for a reason of its own (a club's file that
  // cannot be read); otherwise the caller shows its own message.
  std::string problem;
  // The clubs' records before this game: "12 - 7".
  std::string winnerRecord;
  std::string loserRecord;
};

// Sets the visitor and home clubs and runs of the program on every call; on
// success also the winner and loser. Fails (leaving the winner and loser as
// they were) when a club is missing, both are the same club, a runs box is
// not a number, or the runs are equal.
LineScoreCheck ValidateLineScore(BoardProgram& p, const LineScoreEntry& entry);

// The sum of a side's inning boxes as the runs box shows it.
int SumOfInnings(const std::array<std::string, 20>& innings);

}  // namespace tvr::board
