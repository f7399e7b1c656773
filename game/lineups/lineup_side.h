#pragma once
// One side's lineup values in the game state, so that the lineup routines
// are written once for both sides.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/game_side.h"
#include "common/game_state.h"

namespace tvr {

using LineupSide = Side;

// A lineup that cannot be made right where no person can be asked (quick
// play): GAME ends with a message naming the side.
class LineupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline std::array<std::string, 10>& SideLineup(GameState& s, LineupSide side) { return Of(s, side, sides::Lineup); }
inline std::array<int16_t, 11>& SidePositions(GameState& s, LineupSide side) { return Of(s, side, sides::Positions); }
inline std::string& SideTeam(GameState& s, LineupSide side) { return Of(s, side, sides::TeamName); }
inline std::string& SidePitcher(GameState& s, LineupSide side) { return Of(s, side, sides::Pitcher); }
inline std::string& SidePitcherThrows(GameState& s, LineupSide side) { return Of(s, side, sides::PitcherThrows); }
inline float& SidePitcherEndurance(GameState& s, LineupSide side) { return Of(s, side, sides::PitcherEndurance); }
inline bool& SideStarterMissing(GameState& s, LineupSide side) { return Of(s, side, sides::StarterMissing); }
inline bool& SideHittersMissing(GameState& s, LineupSide side) { return Of(s, side, sides::HittersMissing); }

}  // namespace tvr
