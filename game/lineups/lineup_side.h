#pragma once
// The lineup routines are written once for both sides (common/formats/game_side.h);
// a lineup they cannot make right ends the game.

#include <optional>
#include <stdexcept>
#include <string>

#include "common/formats/game_side.h"

namespace tvr {

// A lineup that cannot be made right where no person can be asked (quick
// play): GAME ends with a message naming the side, and says what the user
// can change so that the game can start.
class LineupError : public std::runtime_error {
 public:
  explicit LineupError(const std::string& message, std::optional<Side> side = std::nullopt, std::string change = {},
                       bool shortOfPlayers = false)
      : std::runtime_error(message), side_(side), change_(std::move(change)), shortOfPlayers_(shortOfPlayers) {}

  // The side whose lineup failed, where one did.
  std::optional<Side> FailedSide() const { return side_; }
  // What to change, a sentence for the user; empty when there is nothing
  // particular to say.
  const std::string& Change() const { return change_; }
  // The side's lineup is short of a hitter: the account tells how the
  // club's hitters stand.
  bool ShortOfPlayers() const { return shortOfPlayers_; }

 private:
  std::optional<Side> side_;
  std::string change_;
  bool shortOfPlayers_;
};

// The advice of a lineup short of a player, of a starting pitcher, or whose
// file cannot be read.
inline constexpr const char* kFillTheLineup =
    "In DIVEVED, fill every slot of the club's lineups against left- and right-handed starters (Lineups), or put "
    "more of its hitters on the active roster (Roster Management).";
inline constexpr const char* kFixThePositions =
    "In DIVEVED, give every position of the club's lineups one player (Lineups).";
inline constexpr const char* kAddAStarter =
    "In DIVEVED, put a starting pitcher of the club on its active roster (Roster Management).";
inline constexpr const char* kSaveTheLineups = "In DIVEVED, save the club's lineups again (Lineups).";
inline constexpr const char* kStoredLineupAdvice =
    "In DIVEVED, put the player on the club's roster, or turn the season's actual lineups off (Actual Lineups).";

}  // namespace tvr
