/*
 * Checks that the side helpers reach the right half of each visitors/home pair of the game state.
 * ExpectItem sets the side at bat, then compares the addresses that Of, Batting and Fielding
 * return with members the caller spells out. The remaining tests cover the flags behind that
 * choice, the runs, and the conversions between a side, its number and its words. Each test builds
 * its own GameState, so their order does not matter.
 */
#include "common/formats/game_side.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

// The item must land on these two members, named here one by one rather
// than taken from the item, for either side at bat and through a const
// state as well.
template <typename T>
void ExpectItem(const char* name, SideItem<T> item, T GameState::*visitors, T GameState::*home) {
  for (const Side atBat : {Side::Visitors, Side::Home}) {
    GameState s;
    SetBattingSide(s, atBat);
    const GameState& c = s;
    // Addresses are compared, not values: in a fresh state both members of a pair hold equal
    // defaults, so a swapped pair would pass a comparison of values.
    const T* visitorsMember = &(s.*visitors);
    const T* homeMember = &(s.*home);
    // With the visitors at bat, Batting must give the visitors' member and Fielding the home one;
    // with the home side at bat the two swap, while Of ignores who bats.
    const T* batting = atBat == Side::Visitors ? visitorsMember : homeMember;
    const T* fielding = atBat == Side::Visitors ? homeMember : visitorsMember;
    EXPECT_EQ(&Of(s, Side::Visitors, item), visitorsMember) << name;
    EXPECT_EQ(&Of(s, Side::Home, item), homeMember) << name;
    EXPECT_EQ(&Of(c, Side::Visitors, item), visitorsMember) << name;
    EXPECT_EQ(&Of(c, Side::Home, item), homeMember) << name;
    EXPECT_EQ(&Batting(s, item), batting) << name;
    EXPECT_EQ(&Batting(c, item), batting) << name;
    EXPECT_EQ(&Fielding(s, item), fielding) << name;
    EXPECT_EQ(&Fielding(c, item), fielding) << name;
  }
}

TEST(GameSide, EachItemPicksTheMemberOfItsSide) {
  // T is deduced from all three arguments, so a member of another type than the item's does not
  // compile.
  ExpectItem("Hits", sides::Hits, &GameState::VisitorHits, &GameState::HomeHits);
  ExpectItem("BattingSlot", sides::BattingSlot, &GameState::VisitorBattingSlot, &GameState::HomeBattingSlot);
  ExpectItem("TeamName", sides::TeamName, &GameState::VisitorTeamName, &GameState::HomeTeamName);
  ExpectItem("Pitcher", sides::Pitcher, &GameState::VisitorPitcher, &GameState::HomePitcher);
  ExpectItem("PitcherEndurance", sides::PitcherEndurance, &GameState::VisitorPitcherEndurance,
             &GameState::HomePitcherEndurance);
  ExpectItem("Lineup", sides::Lineup, &GameState::VisitorLineup, &GameState::HomeLineup);
  ExpectItem("ComputerManaged", sides::ComputerManaged, &GameState::VisitorComputerManaged,
             &GameState::HomeComputerManaged);
  // The pairs that name the side in the middle.
  ExpectItem("PitcherFacedBySlot", sides::PitcherFacedBySlot, &GameState::PitcherFacedByVisitorSlot,
             &GameState::PitcherFacedByHomeSlot);
  ExpectItem("BattersFacedByPitchers", sides::BattersFacedByPitchers, &GameState::BattersFacedByVisitorPitchers,
             &GameState::BattersFacedByHomePitchers);
  ExpectItem("RunsAgainstPitchers", sides::RunsAgainstPitchers, &GameState::RunsAgainstVisitorPitchers,
             &GameState::RunsAgainstHomePitchers);
  ExpectItem("RunsAgainstPitchersCount", sides::RunsAgainstPitchersCount, &GameState::RunsAgainstVisitorPitchersCount,
             &GameState::RunsAgainstHomePitchersCount);
}

TEST(GameSide, TheSideAtBatGoesByTheVisitorsFlagAlone) {
  GameState s;
  SetBattingSide(s, Side::Home);
  EXPECT_EQ(s.VisitorBatting, 0);
  EXPECT_EQ(s.HomeBatting, 1);
  EXPECT_EQ(BattingSide(s), Side::Home);
  EXPECT_EQ(FieldingSide(s), Side::Visitors);
  SetBattingSide(s, Side::Visitors);
  EXPECT_EQ(s.VisitorBatting, 1);
  EXPECT_EQ(s.HomeBatting, 0);
  EXPECT_TRUE(VisitorsBat(s));
  // Only a visitors' flag of 1 puts them at bat.
  s.HomeBatting = 1;
  EXPECT_EQ(BattingSide(s), Side::Visitors);
  // 2 is nonzero but not 1, so the home side bats; testing the flag for mere truth would fail
  // here.
  s.VisitorBatting = 2;
  EXPECT_EQ(BattingSide(s), Side::Home);
}

TEST(GameSide, RunsAndNumbersFollowTheSide) {
  GameState s;
  s.TeamRuns = {3, 5};
  const GameState& c = s;
  EXPECT_EQ(Runs(c, Side::Visitors), 3);
  EXPECT_EQ(Runs(c, Side::Home), 5);
  // On a non-const state Runs returns a reference, so the addition lands in TeamRuns: 5 + 1 = 6.
  Runs(s, Side::Home) += 1;
  EXPECT_EQ(s.TeamRuns[1], 6);
  for (const Side side : {Side::Visitors, Side::Home}) {
    EXPECT_EQ(SideOfNumber(SideNumber(side)), side);
    EXPECT_NE(OtherSide(side), side);
    EXPECT_EQ(OtherSide(OtherSide(side)), side);
  }
  // The round trip above would also pass with both conversions swapped; these fix the numbers that
  // Runs uses as indexes into TeamRuns.
  EXPECT_EQ(SideNumber(Side::Visitors), 0);
  EXPECT_EQ(SideNumber(Side::Home), 1);
  EXPECT_EQ(SideWords(Side::Visitors), "visitors'");
  EXPECT_EQ(SideWords(Side::Home), "home");
}

}  // namespace
}  // namespace tvr
