#include "diveved/teams/team_eligibility.h"

#include "gtest/gtest.h"

namespace tvr {
namespace {

TEST(TeamEligibility, BatterStatusAroundTheAllowanceAndTheLimit) {
  // 600 card at-bats, 81 of 162 games: pro-rated 300, allowance 309, limit 330.
  struct Case {
    int used, games;
    int16_t status;
  } cases[] = {{309, 81, 0}, {310, 81, 2}, {329, 81, 2}, {330, 81, 1}, {400, 81, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(BatterStatusOf(600, c.used, c.games, 162, PaceFactorOf(c.games)), c.status) << c.used;

  // Fewer than 4 games: nobody is held back; from 4 to 14 only "does not play".
  EXPECT_EQ(BatterStatusOf(600, 100, 3, 162, PaceFactorOf(3)), 0);
  // 10 games: pro-rated 37, allowance 40.7, limit 40.74: 41 is above both.
  EXPECT_EQ(BatterStatusOf(600, 40, 10, 162, PaceFactorOf(10)), 0);
  EXPECT_EQ(BatterStatusOf(600, 41, 10, 162, PaceFactorOf(10)), 1);
  // A table that leaves no season to pace over holds nobody back.
  EXPECT_EQ(BatterStatusOf(600, 500, 90, -70, 1.03f), 0);
}

TEST(TeamEligibility, PaceFactorBands) {
  struct Case {
    int games;
    float factor;
  } cases[] = {{0, 0}, {3, 0}, {4, 2}, {5, 2}, {6, 1.5f}, {8, 1.25f}, {10, 1.1f}, {14, 1.1f}, {15, 1.07f}, {20, 1.03f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PaceFactorOf(c.games), c.factor) << c.games;
  EXPECT_EQ(SeasonLengthOf(1), 144);
  EXPECT_EQ(SeasonLengthOf(22), 154);
  EXPECT_EQ(SeasonLengthOf(17), 162);
}

TEST(TeamEligibility, PitcherStatusByInningsAndRest) {
  // 200 card innings at 81 of 162 games: 100 and 3 more.
  EXPECT_EQ(PitcherStatusOf(200, 103.0f, 0, 81, 162), 1);
  EXPECT_EQ(PitcherStatusOf(200, 103.34f, 0, 81, 162), 0);
  // Early in the season a rested pitcher is available whatever he pitched.
  EXPECT_EQ(PitcherStatusOf(200, 20.0f, 3, 4, 162), 1);
  EXPECT_EQ(PitcherStatusOf(200, 20.0f, 2, 4, 162), 0);
  EXPECT_EQ(PitcherStatusOf(200, 0.0f, 0, 0, 162), 1);
}

}  // namespace
}  // namespace tvr
