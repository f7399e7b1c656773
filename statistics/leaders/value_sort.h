#pragma once
// Ranking by value: the caller fills one value per list entry, keeps a copy
// in list order, sorts the values and matches them back to the entries.
// Every ranking of the statistics program is made this way, so equal values
// always come out in list order.

#include <array>
#include <vector>

namespace tvr::stats {

// Values of list entries 1..600; index 0 belongs to the array but no range
// starts there.
inline constexpr int kStatValueCapacity = 600;
using StatValues = std::array<float, kStatValueCapacity + 1>;

// Direction codes of the callers.
inline constexpr int kAscendingMode = 100;  // SortValueRange, SortPitcherValues
inline constexpr int kDescendingOrder = 0;  // SortHittingTotals, SortPitchingTotals
inline constexpr int kAscendingOrder = 1;

// Each sorts entries of `values` in place and touches no other entry. A range
// reaching outside 0..600 is a mistake of the caller: std::out_of_range.

// Entries first..count, highest first.
void SortValuesDescending(StatValues& values, int first, int count);
// Entries first..last; ascending when mode is 100, descending otherwise.
void SortValueRange(StatValues& values, int first, int last, int mode);
// Entries 1..leaguePitcherCount; ascending when mode is 100, descending otherwise.
void SortPitcherValues(StatValues& values, int leaguePitcherCount, int mode);
// Entries 1..count: order 0 descending, 1 ascending, any other order changes nothing.
void SortHittingTotals(StatValues& values, int count, int order);
void SortPitchingTotals(StatValues& values, int count, int order);

// The matching step of the leader lists: for rank r = 1..ranks the first
// entry j (1..n, list order) not yet taken whose byEntry(j) equals sorted(r)
// exactly. Element r - 1 of the result is that j, or 0 when none is left.
std::vector<int> LeaderTieRule(const StatValues& sorted, const StatValues& byEntry, int n, int ranks);

}  // namespace tvr::stats
