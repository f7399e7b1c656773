/*
 * Sorts a range of a value array in place and matches sorted values back to the entries they came
 * from. Every sorting entry point turns its mode or order code into a direction and runs the same
 * exchange sort over inclusive bounds. The tie rule expects the caller to have sorted one copy and
 * kept another in entry order.
 */
#include "statistics/leaders/value_sort.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tvr::stats {

namespace {

enum class Direction { Descending, Ascending, None };

// A diminishing-gap exchange sort: the first gap is the upper end itself,
// halved after each stage; every stage repeats its passes until one
// exchanges nothing, so the gap-1 stage leaves the range fully ordered.
void ExchangeSort(StatValues& v, int lower, int upper, Direction direction) {
  if (lower < 0 || upper > kStatValueCapacity)
    throw std::out_of_range("a value range " + std::to_string(lower) + ".." + std::to_string(upper) + " outside 0.." +
                            std::to_string(kStatValueCapacity));
  // The comparisons are strict because exchanging equal values would keep a stage repeating
  // forever.
  const auto outOfOrder = [direction](float a, float b) {
    switch (direction) {
      case Direction::Descending:
        return a < b;
      case Direction::Ascending:
        return a > b;
      case Direction::None:
        return false;
    }
    return false;
  };
  // An upper end of 9 gives gaps 9, 4, 2, 1.
  for (int gap = upper; gap > 0; gap /= 2) {
    int limit = upper - gap;
    for (;;) {
      bool exchanged = false;
      int last = 0;
      for (int i = lower; i <= limit; ++i) {
        if (outOfOrder(v[i], v[i + gap])) {
          std::swap(v[i], v[i + gap]);
          exchanged = true;
          last = i;
        }
      }
      if (!exchanged) break;
      // Pairs above the last exchange are already in order, so the next pass stops one gap below
      // it.
      limit = last - gap;
    }
  }
}

Direction ByMode(int mode) { return mode == kAscendingMode ? Direction::Ascending : Direction::Descending; }

// Unlike ByMode, which sorts descending for any other code, an unknown order leaves the values
// untouched.
Direction ByOrder(int order) {
  if (order == kDescendingOrder) return Direction::Descending;
  if (order == kAscendingOrder) return Direction::Ascending;
  return Direction::None;
}

}  // namespace

// `count` serves as the last index, inclusive, so it equals the number of values only when `first`
// is 1.
void SortValuesDescending(StatValues& values, int first, int count) {
  ExchangeSort(values, first, count, Direction::Descending);
}

void SortValueRange(StatValues& values, int first, int last, int mode) {
  ExchangeSort(values, first, last, ByMode(mode));
}

void SortPitcherValues(StatValues& values, int leaguePitcherCount, int mode) {
  ExchangeSort(values, 1, leaguePitcherCount, ByMode(mode));
}

void SortHittingTotals(StatValues& values, int count, int order) { ExchangeSort(values, 1, count, ByOrder(order)); }

void SortPitchingTotals(StatValues& values, int count, int order) { ExchangeSort(values, 1, count, ByOrder(order)); }

// Entries 5, 9, 9 sorted to 9, 9, 5 give 2, 3, 1: tied values go to the lowest unused entry first,
// and a rank with no match stays 0.
std::vector<int> LeaderTieRule(const StatValues& sorted, const StatValues& byEntry, int n, int ranks) {
  if (n > kStatValueCapacity || ranks > kStatValueCapacity)
    throw std::out_of_range("more than " + std::to_string(kStatValueCapacity) + " entries to rank");
  n = std::max(n, 0);
  std::vector<bool> used(n + 1, false);
  std::vector<int> taken(std::max(ranks, 0), 0);
  for (int r = 1; r <= ranks; ++r) {
    for (int j = 1; j <= n; ++j) {
      if (!used[j] && byEntry[j] == sorted[r]) {
        used[j] = true;
        taken[r - 1] = j;
        break;
      }
    }
  }
  return taken;
}

}  // namespace tvr::stats
