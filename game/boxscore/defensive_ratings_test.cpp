#include "game/boxscore/defensive_ratings.h"

#include <gtest/gtest.h>

#include "game/engine/season_test_support.h"

namespace tvr {
namespace {

TEST(DefensiveRatings, TextsByPositionAndSeason) {
  HitterCard one;  // one pair of ratings
  one.ArmLetter = "B";
  one.RangeRating = 2;
  one.ErrorRating = 9;
  one.DoublePlayRating = 3;
  HitterCard two = one;  // a 1962 or 1956 card with a second pair
  two.SecondRangeRating = 3;
  two.SecondErrorRating = 12;
  HitterCard half = one;  // only one of the second pair present
  half.SecondErrorRating = 14;
  struct Case {
    int position;
    const HitterCard* card;
    int code;
    const char* text;
  } cases[] = {
      {1, &one, 3, "E9"},
      {2, &one, 1, "ARM B"},  // the 1995 catchers
      {2, &two, 2, "ARM B"},
      {2, &one, 3, "F 2 ARM B"},
      {2, &two, 21, "F 2/3 ARM B"},
      {3, &one, 3, "F 2 E 9"},
      {5, &two, 19, "F 2/3 E 9/12"},
      {4, &one, 3, "F 2 E 9 DP 3"},
      {6, &two, 22, "F 2/3 E 9/12 DP 3"},
      {8, &one, 3, "F 2 E 9 ARM B"},
      {9, &two, 20, "F 2/3 E 9/12 ARM B"},
      {7, &two, 3, "F 2 E 9 ARM B"},          // no second pair outside 1962 and 1956
      {7, &half, 21, "F 2/-1 E 9/14 ARM B"},  // one of the pair missing shows -1
  };
  for (const Case& c : cases)
    EXPECT_EQ(DefensiveRatingText(c.position, *c.card, c.code), c.text) << c.position << " " << c.code;
}

class DefensiveAlignmentTest : public testing_support::LineupSeasonFixture {};

TEST_F(DefensiveAlignmentTest, PitcherFromTheMoundLowerSlotFirstAndMissingPositionsNamed) {
  GameState& s = g.state;
  const auto lineup = testing_support::DefaultLineupVsRight();
  for (int slot = 1; slot <= 9; ++slot) {
    s.HomeLineup[slot] = lineup[static_cast<size_t>(slot - 1)].name;
    s.HomePositions[slot] = lineup[static_cast<size_t>(slot - 1)].position;
  }
  s.HomePositions[9] = 10;  // the designated hitter
  s.HomePositions[8] = 4;   // two second basemen: the lower slot plays; no third baseman
  s.HomePitcher = "P.ACE";
  const DefensiveAlignment a = ReadDefensiveAlignment(g, Side::Home);
  EXPECT_EQ(a.Fielders[0].Name, "ACE");
  EXPECT_EQ(a.Fielders[3].Name, "SECOND");
  EXPECT_EQ(a.Fielders[4].Name, "");
  ASSERT_EQ(a.Problems.size(), 1u);
  EXPECT_NE(a.Problems[0].find("position 5"), std::string::npos);
  EXPECT_EQ(
      a.Fielders[1].Ratings,
      "ARM " + TrimBlanks(
                   ReadHitterCardFile(HitterCardPath(season, "YANKEES", OpposingHand::Right, "G.CATCHER")).ArmLetter));
}

}  // namespace
}  // namespace tvr
