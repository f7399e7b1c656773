/*
 * Checks the value sorts, the matching of sorted values back to list entries, and the rounding of
 * innings pitched to thirds. The sort cases fill an array through Values, sort it and compare the
 * sorted range as well as the entries around it, so a sort that strays past its range fails like
 * one that orders wrongly. The matching test follows the sequence the callers need: keep the array
 * in list order, sort a copy, then hand both to LeaderTieRule.
 */
#include "statistics/leaders/value_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "common/formats/player_files.h"
#include "statistics/leaders/innings.h"

namespace tvr::stats {
namespace {

// Entries 1.. from a list; every other entry holds a marker that no sort may touch.
StatValues Values(std::initializer_list<float> list) {
  // Entry 0 keeps the marker too, so a sort that starts one entry too early shows up. The marker
  // must differ from the values under test, and the list may hold at most 600 of them.
  StatValues v;
  v.fill(-7.0f);
  int i = 1;
  for (float x : list) v[i++] = x;
  return v;
}

// Both ends are inclusive, hence the + 1; last = first - 1 gives an empty vector.
std::vector<float> Range(const StatValues& v, int first, int last) { return {v.begin() + first, v.begin() + last + 1}; }

TEST(ValueSort, SortsTheGivenRangeInTheGivenDirection) {
  struct Case {
    const char* what;
    std::function<void(StatValues&)> sort;
    std::initializer_list<float> before;
    std::vector<float> after;  // entries 1..after.size()
  };
  const Case cases[] = {
      {"descending",
       [](StatValues& v) { SortValuesDescending(v, 1, 4); },
       {.250f, .310f, .250f, .400f},
       {.400f, .310f, .250f, .250f}},
      {"a count of 1 changes nothing", [](StatValues& v) { SortValuesDescending(v, 1, 1); }, {3, 9}, {3, 9}},
      {"a count of 0 sorts nothing", [](StatValues& v) { SortValuesDescending(v, 1, 0); }, {1, 9}, {1, 9}},
      {"a negative count sorts nothing", [](StatValues& v) { SortValuesDescending(v, 1, -3); }, {1, 9}, {1, 9}},
      {"all equal", [](StatValues& v) { SortValuesDescending(v, 1, 3); }, {2, 2, 2}, {2, 2, 2}},
      {"a range ascending, outside untouched",
       [](StatValues& v) { SortValueRange(v, 6, 10, kAscendingMode); },
       {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2},
       {9, 8, 7, 6, 5, 0, 1, 2, 3, 4, -1, -2}},
      {"a range with any other mode descends",
       [](StatValues& v) { SortValueRange(v, 2, 4, 3); },
       {0, 1, 3, 2, 9},
       {0, 3, 2, 1, 9}},
      {"first above last changes nothing",
       [](StatValues& v) { SortValueRange(v, 4, 2, kAscendingMode); },
       {5, 4, 3, 2, 1},
       {5, 4, 3, 2, 1}},
      {"pitcher values, lowest first",
       [](StatValues& v) { SortPitcherValues(v, 4, kAscendingMode); },
       {3.1f, 2.5f, 4.0f, 2.5f},
       {2.5f, 2.5f, 3.1f, 4.0f}},
      {"pitcher values, highest first",
       [](StatValues& v) { SortPitcherValues(v, 4, 0); },
       {3.1f, 2.5f, 4.0f, 2.5f},
       {4.0f, 3.1f, 2.5f, 2.5f}},
      {"hitting totals order 0",
       [](StatValues& v) { SortHittingTotals(v, 3, kDescendingOrder); },
       {600, 700, 650},
       {700, 650, 600}},
      {"hitting totals order 1",
       [](StatValues& v) { SortHittingTotals(v, 3, kAscendingOrder); },
       {600, 700, 650},
       {600, 650, 700}},
      {"hitting totals order 2 unchanged",
       [](StatValues& v) { SortHittingTotals(v, 3, 2); },
       {600, 700, 650},
       {600, 700, 650}},
      {"pitching totals order 2 unchanged",
       [](StatValues& v) { SortPitchingTotals(v, 3, 2); },
       {3.5f, 2.0f, 4.1f},
       {3.5f, 2.0f, 4.1f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StatValues v = Values(c.before);
    const StatValues untouched = v;
    c.sort(v);
    // The expected list may be longer than the sorted range: with a count of 1, {3, 9} must stay
    // {3, 9}, where a sort of both entries would give {9, 3}.
    EXPECT_EQ(Range(v, 1, static_cast<int>(c.after.size())), c.after);
    EXPECT_EQ(v[0], untouched[0]);
    EXPECT_TRUE(std::equal(v.begin() + 1 + c.after.size(), v.end(), untouched.begin() + 1 + c.after.size()));
  }
}

TEST(ValueSort, FullCapacityComesOutOrdered) {
  // 600 values exercise every gap (300, 150, 75, 37, 18, 9, 4, 2, 1).
  std::mt19937 rng(7);
  // Draws of 0..50 give at most 51 distinct values for 600 entries, so equal values are certain to
  // occur. Equal floats cannot be told apart, so std::sort serves as the reference although it is
  // not stable.
  std::uniform_int_distribution<int> draw(0, 50);
  StatValues v{};
  for (int i = 1; i <= kStatValueCapacity; ++i) v[i] = static_cast<float>(draw(rng)) / 10;
  std::vector<float> expected = Range(v, 1, kStatValueCapacity);
  std::sort(expected.begin(), expected.end(), std::greater<float>());
  SortValuesDescending(v, 1, kStatValueCapacity);
  EXPECT_EQ(Range(v, 1, kStatValueCapacity), expected);
}

TEST(ValueSort, RangeOutsideTheArrayIsRefused) {
  StatValues v{};
  EXPECT_THROW(SortValuesDescending(v, 1, 601), std::out_of_range);
  EXPECT_THROW(SortValueRange(v, -1, 5, 0), std::out_of_range);
}

TEST(LeaderTieRule, EqualValuesTakeConsecutiveRanksInListOrder) {
  // A 3, B 5, C 5, D 2: B, C, A, D; a sixth rank finds nobody.
  StatValues byEntry = Values({3, 5, 5, 2});
  StatValues sorted = byEntry;
  SortValuesDescending(sorted, 1, 4);
  // Rank 1 takes entry 2; rank 2 has the same value 5, finds entry 2 taken and goes on to entry 3.
  EXPECT_EQ(LeaderTieRule(sorted, byEntry, 4, 4), (std::vector<int>{2, 3, 1, 4}));
  // Entries 5 and 6 hold the same marker in both arrays, so ranks 5 and 6 would match them if the
  // search went past n = 4.
  EXPECT_EQ(LeaderTieRule(sorted, byEntry, 4, 6), (std::vector<int>{2, 3, 1, 4, 0, 0}));
}

TEST(RoundInningsPitched, PostedGameInningsLandOnThirds) {
  struct Case {
    float game, season, posted;
  } cases[] = {
      {5.67f, 10.67f, 16.33f},  // not 16.34
      {0.33f, 5.67f, 6.0f},     // two thirds and a third make a whole inning
      {0.0f, 12.33f, 12.33f},   // a pitcher who did not pitch keeps his season
  };
  for (const Case& c : cases) {
    PitchingRecord r;
    r.GameInningsPitched = c.game;
    r.SeasonInningsPitched = c.season;
    // The season value becomes the rounded sum, 5.67 + 10.67 = 16.34 and then 16.33, and the game
    // value goes back to 0 so that the same innings cannot be added twice.
    PostGamePart(r, &RoundInningsPitched);
    EXPECT_FLOAT_EQ(r.SeasonInningsPitched, c.posted) << c.game << " onto " << c.season;
    EXPECT_EQ(r.GameInningsPitched, 0.0f);
  }
}

TEST(RoundInningsPitched, SnapsToThirds) {
  struct Case {
    float innings, expected;
  };
  const Case cases[] = {
      {5.0f, 5.0f},     // whole innings
      {4.333f, 4.33f},  // one out
      {6.666f, 6.67f},  // two outs
      {2.999f, 3.0f},   // three outs summed short of a whole
      {7.15f, 7.0f},    // a fraction between the bands counts nothing
      {-0.5f, 0.0f},    // negative fractions count nothing
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(RoundInningsPitched(c.innings), c.expected) << c.innings;
}

}  // namespace
}  // namespace tvr::stats
