#pragma once
// The out-of-town scoreboard: the other clubs' games played automatically
// while the player waited for his club's game, newest first, each club once
// (in its latest game), with their runs through the inning the player's game
// is in, and final from his ninth inning on.

#include <array>
#include <string>
#include <vector>

#include "game/engine/game.h"

namespace tvr {

inline constexpr int kOutOfTownSlots = 16;

struct OutOfTownSlot {
  std::string Inning;  // "1" .. "8", or "F"
  std::string Visitor;
  std::string Home;
  std::string VisitorScore = "0";  // a box that no game fills keeps "0"
  std::string HomeScore = "0";
};

struct OutOfTownBoard {
  std::array<OutOfTownSlot, kOutOfTownSlots> Slots;
  // What could not be read; the board shows the rest.
  std::vector<std::string> Problems;
};

// `ShowOutOfTownScores` from the automatic-series record and the posted
// BoxScore rows of the season (both leagues where they share a schedule).
OutOfTownBoard ShowOutOfTownScores(const Game& g);

// "SAN FRANCISCO" -> "SF", "ST. LOUIS" -> "STL", "SAN DIEGO" -> "SD",
// "NEW YORK" -> "NY"; any other: its first three characters in upper case.
std::string AbbreviateClubName(const std::string& club);

}  // namespace tvr
