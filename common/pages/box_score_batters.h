#pragma once
// Who stands in a club's batting lines of a box score and how each line is
// marked, the same on every page that shows a game of the computer and in
// its archived rows: each batting slot's starter with his starting
// position, then the substitutes who took that slot in the order they came
// in, each marked by how he came in. The board game's lines carry their own
// marks, in the same words.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"

namespace tvr {

// A fielding position as a batting line marks it: "p", "c", "1b" ... "dh"
// for 1..10; empty for any other number.
std::string PositionMark(int position);

// How a substitute came in, as his line marks it: "ph" to bat
// (kCameInToPinchHit), "pr" to run (kCameInToPinchRun), or the position he
// took ("cf"); "ph" for anything else.
std::string SubstituteMark(int16_t role);

// The mark the game state keeps for entry `entry` (0..9) of a side's
// box-score substitutes (item 27).
std::string& BoxScoreSubMark(GameState& s, Side side, size_t entry);
// The same as a line shows it: a mark the state does not hold, or holds
// blank (a game written without marks), reads "ph", as a substitute's line
// was always marked before.
std::string ShownBoxScoreSubMark(const GameState& s, Side side, size_t entry);

struct BoxScoreBatter {
  std::string code;  // a starter's lineup entry, a substitute's roster code
  std::string mark;  // "ss", "dh", "ph", "pr", "cf"; empty for a starter at no position
  bool substitute = false;
};

// The side's batters in their box-score order. A starter's empty slot has
// no line; a substitute has one for each of the club's rostered hitters
// (`hitters`) whose code is his, and none when he also started.
std::vector<BoxScoreBatter> BoxScoreBatters(const GameState& s, Side side, const std::vector<RosterRecord>& hitters);

// A batting line's label: "Doe ss" for a starter, "Doe ph " for a
// substitute, with the name as the page shows it.
std::string BoxScoreBatterLabel(const std::string& shownName, const BoxScoreBatter& batter);

}  // namespace tvr
