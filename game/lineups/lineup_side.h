#pragma once
// The lineup routines are written once for both sides (common/formats/game_side.h);
// a lineup they cannot make right ends the game.

#include <stdexcept>

#include "common/formats/game_side.h"

namespace tvr {

// A lineup that cannot be made right where no person can be asked (quick
// play): GAME ends with a message naming the side.
class LineupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tvr
