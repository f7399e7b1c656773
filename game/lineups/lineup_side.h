#pragma once
// One side's lineup values in the game state, so that the lineup routines
// are written once for both sides.

#include <array>
#include <cstdint>
#include <string>

#include "common/game_state.h"

namespace tvr {

enum class LineupSide { Visitors = 0, Home = 1 };

inline LineupSide OtherSide(LineupSide side) {
  return side == LineupSide::Visitors ? LineupSide::Home : LineupSide::Visitors;
}

// The value of CurrentSide for the side: 0 visitors, 1 home.
inline int16_t SideNumber(LineupSide side) { return side == LineupSide::Visitors ? 0 : 1; }

inline std::array<std::string, 10>& SideLineup(GameState& s, LineupSide side) {
  return side == LineupSide::Visitors ? s.VisitorLineup : s.HomeLineup;
}
inline std::array<int16_t, 11>& SidePositions(GameState& s, LineupSide side) {
  return side == LineupSide::Visitors ? s.VisitorPositions : s.HomePositions;
}
inline std::string& SideTeam(GameState& s, LineupSide side) {
  return side == LineupSide::Visitors ? s.VisitorTeamName : s.HomeTeamName;
}
inline std::string& SidePitcher(GameState& s, LineupSide side) {
  return side == LineupSide::Visitors ? s.VisitorPitcher : s.HomePitcher;
}
inline std::string& SidePitcherThrows(GameState& s, LineupSide side) {
  return side == LineupSide::Visitors ? s.VisitorPitcherThrows : s.HomePitcherThrows;
}
inline float& SidePitcherEndurance(GameState& s, LineupSide side) {
  return side == LineupSide::Visitors ? s.VisitorPitcherEndurance : s.HomePitcherEndurance;
}
inline bool& SideStarterMissing(GameState& s, LineupSide side) {
  return side == LineupSide::Visitors ? s.VisitorStarterMissing : s.HomeStarterMissing;
}
inline bool& SideHittersMissing(GameState& s, LineupSide side) {
  return side == LineupSide::Visitors ? s.VisitorHittersMissing : s.HomeHittersMissing;
}

// "visitors'" or "home", for messages naming a side.
inline std::string SideWords(LineupSide side) { return side == LineupSide::Visitors ? "visitors'" : "home"; }

}  // namespace tvr
