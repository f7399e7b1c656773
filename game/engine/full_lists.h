#pragma once
// The game's lists of fixed size never grow past their end. A list found
// full is told once a run, the way GAME tells of every problem that costs
// the game nothing but an entry: a message box on the screen, the terminal
// in a quick game without windows. The game goes on.

#include <string_view>

#include "game/engine/game.h"

namespace tvr {

enum class FixedList : unsigned {
  PlayersUsed,       // GamePlayersUsed, 120 names
  UnearnedRunners,   // UnearnedRunners, 30 names
  SubstitutionRows,  // a side's score-sheet substitution rows, 15
  Substitutes,       // a side's computer-manager substitute list, 10
  PitchersUsed,      // a side's pitchers used, 15
};

// Tells `message` unless a full `list` has been told already.
void ReportFullList(Game& g, FixedList list, std::string_view message);

}  // namespace tvr
