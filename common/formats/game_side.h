#pragma once
// The visitors' or the home side's value of a game-state item, answered in
// one place. Most items come in pairs (VisitorPitcher / HomePitcher); code
// that works for either side names the pair once and the side it means:
//
//   Batting(s, sides::BattingSlot)      the side at bat
//   Fielding(s, sides::Pitcher)         the side in the field
//   Of(s, side, sides::Lineup)          a side chosen by the caller

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "common/formats/game_state.h"

namespace tvr {

enum class Side { Visitors = 0, Home = 1 };

inline Side OtherSide(Side side) { return side == Side::Visitors ? Side::Home : Side::Visitors; }

// 0 visitors, 1 home: the numbering of CurrentSide and of the loop's sides.
inline int16_t SideNumber(Side side) { return side == Side::Visitors ? 0 : 1; }
inline Side SideOfNumber(int number) { return number == 0 ? Side::Visitors : Side::Home; }

// The side at bat goes by VisitorBatting alone, as the plays read it.
inline Side BattingSide(const GameState& s) { return s.VisitorBatting == 1 ? Side::Visitors : Side::Home; }
inline Side FieldingSide(const GameState& s) { return OtherSide(BattingSide(s)); }
inline bool VisitorsBat(const GameState& s) { return s.VisitorBatting == 1; }

// Sets both flags, as the state file saves both.
inline void SetBattingSide(GameState& s, Side side) {
  s.VisitorBatting = side == Side::Visitors ? 1 : 0;
  s.HomeBatting = side == Side::Home ? 1 : 0;
}

// A side's runs so far.
inline int16_t& Runs(GameState& s, Side side) { return s.TeamRuns[SideNumber(side)]; }
inline int16_t Runs(const GameState& s, Side side) { return s.TeamRuns[SideNumber(side)]; }

// "visitors'" or "home", for messages naming a side.
inline std::string SideWords(Side side) { return side == Side::Visitors ? "visitors'" : "home"; }

// A pair of game-state items, one for each side.
template <typename T>
struct SideItem {
  T GameState::*visitors;
  T GameState::*home;
};

template <typename T>
T& Of(GameState& s, Side side, SideItem<T> item) {
  return side == Side::Visitors ? s.*item.visitors : s.*item.home;
}
template <typename T>
const T& Of(const GameState& s, Side side, SideItem<T> item) {
  return side == Side::Visitors ? s.*item.visitors : s.*item.home;
}
template <typename T>
T& Batting(GameState& s, SideItem<T> item) {
  return Of(s, BattingSide(s), item);
}
template <typename T>
const T& Batting(const GameState& s, SideItem<T> item) {
  return Of(s, BattingSide(s), item);
}
template <typename T>
T& Fielding(GameState& s, SideItem<T> item) {
  return Of(s, FieldingSide(s), item);
}
template <typename T>
const T& Fielding(const GameState& s, SideItem<T> item) {
  return Of(s, FieldingSide(s), item);
}

// Every paired item of the game state.
namespace sides {

#define TVR_SIDE_ITEM(name)                                                                           \
  static_assert(std::is_same_v<decltype(GameState::Visitor##name), decltype(GameState::Home##name)>); \
  inline constexpr SideItem<decltype(GameState::Visitor##name)> name {                                \
    &GameState::Visitor##name, &GameState::Home##name                                                 \
  }

TVR_SIDE_ITEM(Batting);
TVR_SIDE_ITEM(BattingSlot);
TVR_SIDE_ITEM(BoxScoreSubCount);
TVR_SIDE_ITEM(BoxScoreSubSlots);
TVR_SIDE_ITEM(BoxScoreSubs);
TVR_SIDE_ITEM(CmPinchRunnerUsed);
TVR_SIDE_ITEM(CmReliefCalled);
TVR_SIDE_ITEM(ComputerManaged);
TVR_SIDE_ITEM(ErrorRunners);
TVR_SIDE_ITEM(Errors);
TVR_SIDE_ITEM(Hits);
TVR_SIDE_ITEM(HittersMissing);
TVR_SIDE_ITEM(InheritedRunnerNames);
TVR_SIDE_ITEM(InheritedRunnerRuns);
TVR_SIDE_ITEM(LineScore);
TVR_SIDE_ITEM(Lineup);
TVR_SIDE_ITEM(ManualDice);
TVR_SIDE_ITEM(PinchPlayerCount);
TVR_SIDE_ITEM(PinchPlayerPositions);
TVR_SIDE_ITEM(PinchPlayers);
TVR_SIDE_ITEM(Pitcher);
TVR_SIDE_ITEM(PitcherEndurance);
TVR_SIDE_ITEM(PitcherEntryInning);
TVR_SIDE_ITEM(PitcherPinchHitFlags);
TVR_SIDE_ITEM(PitcherThrows);
TVR_SIDE_ITEM(PitchersUsed);
TVR_SIDE_ITEM(PitchersUsedCount);
TVR_SIDE_ITEM(PitchingChanged);
TVR_SIDE_ITEM(Positions);
TVR_SIDE_ITEM(ScoreSheet);
TVR_SIDE_ITEM(SemiComputer);
TVR_SIDE_ITEM(StarterMissing);
TVR_SIDE_ITEM(StartingLineup);
TVR_SIDE_ITEM(StartingPositions);
TVR_SIDE_ITEM(SubstitutionCount);
TVR_SIDE_ITEM(SubstitutionLog);
TVR_SIDE_ITEM(TeamName);
#undef TVR_SIDE_ITEM

// Pairs named with the side in the middle.
inline constexpr SideItem<decltype(GameState::PitcherFacedByVisitorSlot)> PitcherFacedBySlot{
    &GameState::PitcherFacedByVisitorSlot, &GameState::PitcherFacedByHomeSlot};
inline constexpr SideItem<decltype(GameState::BattersFacedByVisitorPitchers)> BattersFacedByPitchers{
    &GameState::BattersFacedByVisitorPitchers, &GameState::BattersFacedByHomePitchers};
inline constexpr SideItem<decltype(GameState::RunsAgainstVisitorPitchers)> RunsAgainstPitchers{
    &GameState::RunsAgainstVisitorPitchers, &GameState::RunsAgainstHomePitchers};
inline constexpr SideItem<decltype(GameState::RunsAgainstVisitorPitchersCount)> RunsAgainstPitchersCount{
    &GameState::RunsAgainstVisitorPitchersCount, &GameState::RunsAgainstHomePitchersCount};

}  // namespace sides

}  // namespace tvr
