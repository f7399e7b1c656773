#include "rules/offense_play_tables.h"

#include <array>
#include <initializer_list>
#include <limits>

namespace tvr {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kLate = std::numeric_limits<float>::infinity();
constexpr int kNo = -1;  // a cell that no roll reaches

// A band of the steal composite: low <= c < high, or low < c with lowOpen,
// or exactly low with exact.
struct Band {
  double low = -kInf;
  double high = kInf;
  bool lowOpen = false;
  bool exact = false;

  bool Holds(double c) const {
    if (exact) return c == low;
    return (lowOpen ? c > low : c >= low) && c < high;
  }
};
constexpr Band Exactly(double value) { return {value, value, false, true}; }
constexpr Band Over(double value) { return {value, kInf, true, false}; }

// Inning band: low <= InningValue < high.
struct Innings {
  float low;
  float high;
  bool Holds(float inning) const { return inning >= low && inning < high; }
};
constexpr Innings kAnyInning{-kLate, kLate};

// A window of a score, both ends included.
struct Window {
  int low;
  int high;
  bool Holds(int value) const { return value >= low && value <= high; }
};
constexpr int kMany = 1000;

// Which side a row is for.
enum class Bats { Either, Home, Visitors };
bool SideHolds(Bats bats, bool homeBats) { return bats == Bats::Either || (bats == Bats::Home) == homeBats; }

// Which outs a row is for.
enum class OutsClass { Any, NoneOrOne, Two };
bool OutsHold(OutsClass outs, int16_t value) {
  if (outs == OutsClass::Any) return true;
  return (outs == OutsClass::Two) == (value == 2);
}

bool RollWithin(int roll, int limit) { return limit != kNo && roll >= 0 && roll <= limit; }

// A set of batting slots or fielding positions 1..10 as bits.
constexpr uint16_t Set(std::initializer_list<int> members) {
  uint16_t bits = 0;
  for (int m : members) bits = static_cast<uint16_t>(bits | (1u << m));
  return bits;
}
constexpr uint16_t kAllSlots = Set({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
bool InSet(uint16_t bits, int member) { return member >= 0 && member <= 15 && (bits >> member) & 1u; }

// ------------------------------------------------------------ hit away

struct HitAwayRow {
  Innings innings;
  Bats bats;
  int behindByMoreThan;  // the fielding side's runs minus the batting side's exceed this
};
constexpr HitAwayRow kHitAwayRows[] = {
    {{6.0f, 7.5f}, Bats::Visitors, 4},   // 1: 7th, visitors five or more down
    {{6.0f, 7.5f}, Bats::Home, 4},       // 2: 7th, home five or more down
    {{7.0f, 8.5f}, Bats::Visitors, 3},   // 3: 8th, visitors four or more down
    {{7.0f, 8.5f}, Bats::Home, 3},       // 4: 8th, home four or more down
    {{8.0f, kLate}, Bats::Visitors, 2},  // 5: 9th on, visitors three or more down
    {{8.0f, kLate}, Bats::Home, 2},      // 6: 9th on, home three or more down
};

// ------------------------------------------------------------ bunts

// A score window on the run difference (home minus visitors) or on the
// batting side's margin.
enum class Score { RunDifference, Margin };
int ScoreOf(Score score, const OffenseSituation& x) {
  return score == Score::RunDifference ? x.runDifference : x.Margin();
}

struct SacrificeRow {
  Innings innings;
  int16_t baseState;
  Score score;
  Window window;
  uint16_t slots;
  int limit;
};
// Every row needs no one out.
constexpr SacrificeRow kSacrificeRows[] = {
    {{-kLate, 6.0f}, 2, Score::RunDifference, {-3, 3}, Set({2}), 19},         // 1: early, runner on second
    {{-kLate, 6.0f}, 4, Score::RunDifference, {-3, 3}, Set({2}), 29},         // 2: early, first and third
    {{6.0f, 7.0f}, 1, Score::RunDifference, {-2, 2}, Set({9}), 49},           // 3: 7th, ninth batter
    {{6.0f, 7.0f}, 1, Score::RunDifference, {-2, 2}, Set({8}), 49},           // 4: 7th, eighth batter
    {{6.0f, 7.0f}, 1, Score::RunDifference, {-2, 2}, Set({7}), 9},            // 5: 7th, seventh batter
    {{7.0f, 8.0f}, 1, Score::RunDifference, {-1, 1}, Set({8, 9}), 94},        // 6: 8th, bottom of the order
    {{7.0f, 8.0f}, 1, Score::RunDifference, {-1, 1}, Set({1, 7}), 49},        // 7: 8th, seventh or leadoff
    {{7.0f, 8.0f}, 1, Score::RunDifference, {-1, 1}, Set({6}), 24},           // 8: 8th, sixth batter
    {{7.0f, 8.0f}, 1, Score::RunDifference, {-1, 1}, Set({2}), 74},           // 9: 8th, second batter
    {{8.0f, kLate}, 1, Score::Margin, {-1, 1}, Set({1, 2, 6, 7, 8, 9}), 99},  // 10: 9th on, all but 3-5, no roll
};

// The pitcher at bat: the highest roll that bunts by base state and outs.
struct PitcherBuntRow {
  int16_t baseState;
  int16_t outs;
  int limit;
};
constexpr PitcherBuntRow kPitcherBuntRows[] = {
    {1, 0, 94},  // runner on first, none out
    {1, 1, 85},  // runner on first, one out
    {2, 0, 85},  // runner on second, none out
    {5, 0, 97},  // first and second, none out
    {5, 1, 90},  // first and second, one out
};

// Late bunts of the other batters; every row needs no one out.
struct LateBuntRow {
  int16_t baseState;
  Innings innings;
  Bats bats;
  Window margin;
  uint16_t excludedPositions;
};
constexpr uint16_t kHeart = Set({3, 4, 5});
constexpr LateBuntRow kLateBuntRows[] = {
    {2, {6.0f, 7.0f}, Bats::Either, {-1, 1}, kHeart},         // second: 7th
    {2, {7.0f, 8.0f}, Bats::Visitors, {-1, 1}, Set({3, 4})},  // second: 8th, a visiting third baseman bunts
    {2, {7.0f, 8.0f}, Bats::Home, {-1, 1}, kHeart},           // second: 8th, home
    {2, {8.0f, kLate}, Bats::Either, {-1, 1}, kHeart},        // second: 9th on
    {5, {6.0f, 8.0f}, Bats::Either, {-1, 0}, Set({3, 4})},    // first and second: 7th-8th, tied or behind
    {5, {6.0f, 8.0f}, Bats::Either, {1, 1}, kHeart},          // first and second: 7th-8th, one up
    {5, {8.0f, kLate}, Bats::Either, {1, 1}, kHeart},         // first and second: 9th on, one up
    {5, {8.0f, kLate}, Bats::Home, {-1, 0}, 0},               // first and second: 9th on, home tied or behind
};

// ------------------------------------------------------------ steals

// Classes of the steal number: 3 or more, 1 or 2, -1 or 0, exactly -2.
int StealNumberClass(int16_t n) {
  if (n >= 3) return 0;
  if (n >= 1) return 1;
  if (n >= -1) return 2;
  if (n == -2) return 3;
  return -1;
}

// Composite bands of the early steal grids, top down.
constexpr Band kStealBands[] = {
    {3.0, kInf},   // 3 or more
    {2.0, 3.0},    // 2 to under 3
    {1.0, 2.0},    // 1 to under 2
    {0.0, 1.0},    // 0 to under 1
    {-1.0, 0.0},   // -1 to under 0
    {-2.0, -1.0},  // -2 to under -1
};
using StealGrid = std::array<std::array<int, 4>, 6>;
constexpr std::array<int, 4> kNone{kNo, kNo, kNo, kNo};

// Cells by band (rows as kStealBands) and steal-number class.
constexpr StealGrid kStealGrids[] = {
    // grid 1: innings 1-6, D -5..5, none or one out
    {{{94, 84, 60, 4}, {94, 84, 60, 4}, {89, 59, 39, 4}, {79, 49, 29, 4}, {49, 29, 24, kNo}, {39, 19, 14, kNo}}},
    // grid 2: innings 1-6, D -5..5, two out
    {{{94, 84, 74, 9}, {94, 84, 74, 9}, {89, 74, 54, 9}, {74, 59, 39, 4}, {34, 24, 14, kNo}, {24, 14, 4, kNo}}},
    // grid 3: innings 1-6, D 6..7, none or one out
    {{{49, 24, 9, 1}, {49, 24, 9, 1}, {24, 9, 4, 1}, {14, 4, 1, kNo}, {4, 1, kNo, kNo}, kNone}},
    // grid 4: innings 1-6, D 6..7, two out
    {{{59, 34, 9, 4}, {59, 34, 9, 4}, {54, 24, 4, 4}, {39, 14, 4, kNo}, {14, 4, 1, kNo}, kNone}},
    // grid 5: innings 1-6, D -7..-6, any outs
    {{{44, 19, 4, 1}, {44, 19, 4, 1}, {29, 9, 1, 1}, {9, 1, kNo, kNo}, {1, kNo, kNo, kNo}, kNone}},
    // grid 6: innings 7-8, M -3..4, none or one out
    {{{94, 69, 39, 4}, {94, 69, 39, 4}, {64, 39, 19, 4}, {29, 9, 4, 1}, {14, 1, kNo, kNo}, kNone}},
    // grid 7: innings 7-8, M -3..4, two out
    {{{94, 69, 39, 4}, {94, 69, 39, 4}, {79, 49, 29, 4}, {49, 24, 4, 1}, {24, 4, 1, kNo}, kNone}},
    // grid 8: innings 7-8, M 5..7, none or one out, home bats
    {{{24, 9, 1, 1}, {24, 9, 1, 1}, {64, 39, 19, 1}, {29, 9, 4, 1}, {14, 1, kNo, kNo}, kNone}},
    // grid 9: innings 7-8, M 5..7, none or one out, visitors bat
    {{{24, 9, 1, 4}, {24, 9, 1, 4}, {64, 39, 19, 4}, {29, 9, 4, 1}, {14, 1, kNo, kNo}, kNone}},
    // grid 10: innings 7-8, M 5..7, two out, home bats
    {{{24, 9, 1, 1}, {24, 9, 1, 1}, {kNo, kNo, kNo, 1}, kNone, kNone, kNone}},
    // grid 11: innings 7-8, M 5..7, two out, visitors bat
    {{{24, 9, 1, 1}, {24, 9, 1, kNo}, kNone, kNone, kNone, kNone}},
    // grid 12: innings 7-8, M 8 or more, none or one out
    {{kNone, kNone, {64, 39, 19, kNo}, {29, 9, 4, 1}, {14, 1, kNo, kNo}, kNone}},
};

struct StealGridChoice {
  Innings innings;
  Score score;
  Window window;
  OutsClass outs;
  Bats bats;
  int grid;  // index into kStealGrids
};
constexpr StealGridChoice kStealGridChoices[] = {
    {{-kLate, 6.0f}, Score::RunDifference, {-5, 5}, OutsClass::NoneOrOne, Bats::Either, 0},  // grid 1
    {{-kLate, 6.0f}, Score::RunDifference, {-5, 5}, OutsClass::Two, Bats::Either, 1},        // grid 2
    {{-kLate, 6.0f}, Score::RunDifference, {6, 7}, OutsClass::NoneOrOne, Bats::Either, 2},   // grid 3
    {{-kLate, 6.0f}, Score::RunDifference, {6, 7}, OutsClass::Two, Bats::Either, 3},         // grid 4
    {{-kLate, 6.0f}, Score::RunDifference, {-7, -6}, OutsClass::Any, Bats::Either, 4},       // grid 5
    {{6.0f, 8.0f}, Score::Margin, {-3, 4}, OutsClass::NoneOrOne, Bats::Either, 5},           // grid 6
    {{6.0f, 8.0f}, Score::Margin, {-3, 4}, OutsClass::Two, Bats::Either, 6},                 // grid 7
    {{6.0f, 8.0f}, Score::Margin, {5, 7}, OutsClass::NoneOrOne, Bats::Home, 7},              // grid 8
    {{6.0f, 8.0f}, Score::Margin, {5, 7}, OutsClass::NoneOrOne, Bats::Visitors, 8},          // grid 9
    {{6.0f, 8.0f}, Score::Margin, {5, 7}, OutsClass::Two, Bats::Home, 9},                    // grid 10
    {{6.0f, 8.0f}, Score::Margin, {5, 7}, OutsClass::Two, Bats::Visitors, 10},               // grid 11
    {{6.0f, 8.0f}, Score::Margin, {8, kMany}, OutsClass::NoneOrOne, Bats::Either, 11},       // grid 12
};

// The late table: rows of one block, tried in order; the batting side's
// margin must be -1 or more and at most the row's bound.
struct LateStealRow {
  int bound;
  Band band;
  int numberClass;  // as StealNumberClass
  int limit;
};
constexpr Band kFromOne{1.0, kInf};
constexpr Band kFromTwo{2.0, kInf};
constexpr Band kOneToTwo{1.0, 2.0};
constexpr Band kZeroToOne{0.0, 1.0};
constexpr Band kMinusOneToZero{-1.0, 0.0};
constexpr Band kMinusOneToOne{-1.0, 1.0};

// Home team, none or one out (row 8 from a composite of 0).
constexpr LateStealRow kLateStealHome[] = {
    {4, kFromOne, 3, 4},          // 1
    {4, kFromTwo, 0, 94},         // 2
    {4, kFromTwo, 1, 64},         // 3
    {4, kFromTwo, 2, 44},         // 4
    {4, kOneToTwo, 0, 74},        // 5
    {4, kOneToTwo, 1, 39},        // 6
    {4, kOneToTwo, 2, 19},        // 7
    {4, kZeroToOne, 3, 1},        // 8
    {4, kZeroToOne, 0, 49},       // 9
    {4, kZeroToOne, 1, 19},       // 10
    {4, kZeroToOne, 2, 9},        // 11
    {4, kMinusOneToZero, 0, 19},  // 12
    {4, kMinusOneToZero, 1, 9},   // 13
    {4, kMinusOneToZero, 2, 4},   // 14
    {7, kFromTwo, 3, 1},          // 15
    {7, kFromTwo, 0, 59},         // 16
    {7, kFromTwo, 1, 29},         // 17
    {7, kFromTwo, 2, 9},          // 18
    {7, kOneToTwo, 0, 29},        // 19
    {7, kOneToTwo, 1, 14},        // 20
    {7, kOneToTwo, 2, 7},         // 21
};
// Visitors, none or one out (row 8 from a composite of -1).
constexpr LateStealRow kLateStealVisitors[] = {
    {4, kFromOne, 3, 4},          // 1
    {4, kFromTwo, 0, 94},         // 2
    {4, kFromTwo, 1, 64},         // 3
    {4, kFromTwo, 2, 44},         // 4
    {4, kOneToTwo, 0, 74},        // 5
    {4, kOneToTwo, 1, 39},        // 6
    {4, kOneToTwo, 2, 19},        // 7
    {4, kMinusOneToOne, 3, 1},    // 8
    {4, kZeroToOne, 0, 49},       // 9
    {4, kZeroToOne, 1, 19},       // 10
    {4, kZeroToOne, 2, 9},        // 11
    {4, kMinusOneToZero, 0, 19},  // 12
    {4, kMinusOneToZero, 1, 9},   // 13
    {4, kMinusOneToZero, 2, 4},   // 14
    {7, kFromTwo, 3, 1},          // 15
    {7, kFromTwo, 0, 59},         // 16
    {7, kFromTwo, 1, 29},         // 17
    {7, kFromTwo, 2, 9},          // 18
    {7, kOneToTwo, 0, 29},        // 19
    {7, kOneToTwo, 1, 14},        // 20
    {7, kOneToTwo, 2, 7},         // 21
};
// Either side, two out.
constexpr LateStealRow kLateStealTwoOut[] = {
    {4, kFromOne, 3, 4},          // 1
    {4, kFromTwo, 0, 94},         // 2
    {4, kFromTwo, 1, 74},         // 3
    {4, kFromTwo, 2, 59},         // 4
    {4, kOneToTwo, 0, 79},        // 5
    {4, kOneToTwo, 1, 54},        // 6
    {4, kOneToTwo, 2, 34},        // 7
    {4, kZeroToOne, 3, 1},        // 8
    {4, kZeroToOne, 0, 64},       // 9
    {4, kZeroToOne, 1, 39},       // 10
    {4, kZeroToOne, 2, 19},       // 11
    {4, kMinusOneToZero, 0, 29},  // 12
    {4, kMinusOneToZero, 1, 14},  // 13
    {4, kMinusOneToZero, 2, 4},   // 14
    {7, kFromTwo, 3, 4},          // 15
    {7, kFromTwo, 0, 79},         // 16
    {7, kFromTwo, 1, 54},         // 17
    {7, kFromTwo, 2, 29},         // 18
};

template <size_t N>
bool AnyLateStealRow(const LateStealRow (&rows)[N], int margin, double composite, int numberClass, int roll) {
  for (const LateStealRow& row : rows)
    if (margin <= row.bound && row.band.Holds(composite) && row.numberClass == numberClass &&
        RollWithin(roll, row.limit))
      return true;
  return false;
}

// Runners on first and third: the runner on first's grade is exactly -2,
// or above it.
struct FirstAndThirdStealRow {
  OutsClass outs;
  Band band;
  int limitGradeMinusTwo;
  int limitGradeAbove;
};
constexpr FirstAndThirdStealRow kFirstAndThirdSteals[] = {
    {OutsClass::NoneOrOne, {3.0, kInf}, 4, 24},    // 1: a strong matchup
    {OutsClass::NoneOrOne, Exactly(2.0), kNo, 9},  // 2: exactly 2
    {OutsClass::Two, {3.0, kInf}, 4, 24},          // 3: two out, a strong matchup
    {OutsClass::Two, {2.0, 3.0}, kNo, 4},          // 4: two out, 2 to under 3
};

// The steal of third with a runner on second alone.
struct StealThirdRule {
  Innings innings;
  Window runDifference;
  double compositeFrom;
  int16_t gradeFrom;
  int limit;
};
constexpr StealThirdRule kStealThird{{-kLate, 6.0f}, {-4, 4}, 1.0, 1, 4};  // innings 1-6, none or one out

// ------------------------------------------------------------ hit and run

// The limit of a cell by the runner's grade: exactly -2, or above -2; a
// grade below -2 never calls the hit and run.
struct GradeLimits {
  int minusTwo;
  int above;
  int For(int16_t grade) const {
    if (grade < -2) return kNo;
    return grade == -2 ? minusTwo : above;
  }
};
constexpr GradeLimits kDash{kNo, kNo};

struct HitAndRunRow {
  int16_t speed;
  Band band;
  GradeLimits close;  // run difference -4..4
  GradeLimits wide;   // five to seven runs either way
};
constexpr Band kUnder0{-kInf, 0.0};
constexpr Band kUnder1{-kInf, 1.0};
constexpr Band kUnder2{-kInf, 2.0};
constexpr Band kZeroToTwo{0.0, 2.0};

// A runner on first alone.
constexpr HitAndRunRow kHitAndRunOnFirst[] = {
    {'C', kFromTwo, {24, 79}, {4, 34}},   // C, 2 or more
    {'C', kOneToTwo, {9, 49}, {kNo, 9}},  // C, 1 to under 2
    {'C', kZeroToOne, {4, 19}, kDash},    // C, 0 to under 1
    {'C', kUnder0, {kNo, 9}, kDash},      // C, under 0
    {'B', kFromTwo, {9, 49}, {kNo, 9}},   // B, 2 or more
    {'B', kOneToTwo, {19, 19}, kDash},    // B, 1 to under 2
    {'B', kUnder1, {kNo, 4}, kDash},      // B, under 1
    {'A', kFromTwo, {4, 24}, kDash},      // A, 2 or more
    {'A', kZeroToTwo, {kNo, 9}, kDash},   // A, 0 to under 2
    {'A', kUnder0, {kNo, 4}, kDash},      // A, under 0
};

// Runners on first and third: speed C and B only.
constexpr HitAndRunRow kHitAndRunFirstAndThird[] = {
    {'C', kFromTwo, {9, 49}, {kNo, 4}},  // C, 2 or more
    {'C', kOneToTwo, {kNo, 9}, kDash},   // C, 1 to under 2
    {'C', kUnder1, {kNo, 4}, kDash},     // C, under 1
    {'B', kFromTwo, {kNo, 4}, kDash},    // B, 2 or more
};

// The graded runner-on-first table: limits by the batter's grade letter.
enum class GradedWindow { Close, BothWide, HomeAheadWide, VisitorsAheadWide };
struct GradedHitAndRunRow {
  int16_t speed;
  Band band;
  GradedWindow window;
  std::array<GradeLimits, 4> byGrade;  // "A" .. "D"
};
constexpr GradedHitAndRunRow kGradedHitAndRunOnFirst[] = {
    {'C', kFromTwo, GradedWindow::Close, {{{49, 94}, {34, 84}, {14, 69}, {4, 4}}}},                // C, 2 or more
    {'C', kOneToTwo, GradedWindow::Close, {{{49, 74}, {24, 49}, {9, 24}, {1, 4}}}},                // C, 1 to under 2
    {'C', kZeroToOne, GradedWindow::Close, {{{19, 39}, {9, 24}, {1, 4}, kDash}}},                  // C, 0 to under 1
    {'C', kUnder0, GradedWindow::Close, {{{kNo, 24}, {kNo, 14}, {kNo, 4}, kDash}}},                // C, under 0
    {'B', kFromTwo, GradedWindow::Close, {{{49, 79}, {19, 59}, {4, 34}, {0, 4}}}},                 // B, 2 or more
    {'B', kOneToTwo, GradedWindow::Close, {{{49, 49}, {29, 29}, {9, 9}, {0, 0}}}},                 // B, 1 to under 2
    {'B', kUnder1, GradedWindow::Close, {{{kNo, 19}, {kNo, 4}, {kNo, 0}, kDash}}},                 // B, under 1
    {'A', kFromTwo, GradedWindow::Close, {{{19, 59}, {9, 34}, {0, 14}, {kNo, 0}}}},                // A, 2 or more
    {'A', kZeroToTwo, GradedWindow::Close, {{{kNo, 29}, {kNo, 14}, {kNo, 4}, {kNo, 0}}}},          // A, 0 to under 2
    {'A', kUnder0, GradedWindow::Close, {{{kNo, 19}, {kNo, 9}, {kNo, 0}, kDash}}},                 // A, under 0
    {'C', kFromTwo, GradedWindow::BothWide, {{{19, 69}, {9, 44}, {0, 19}, {kNo, 4}}}},             // C, 2 or more, wide
    {'C', kOneToTwo, GradedWindow::HomeAheadWide, {{{kNo, 39}, {kNo, 19}, {kNo, 4}, {kNo, 0}}}},   // C, home well up
    {'C', kOneToTwo, GradedWindow::VisitorsAheadWide, {{{kNo, 39}, {kNo, 14}, {kNo, 0}, kDash}}},  // C, visitors up
    {'B', kFromTwo, GradedWindow::BothWide, {{{kNo, 34}, {kNo, 19}, {kNo, 0}, kDash}}},            // B, 2 or more, wide
};

bool GradedWindowHolds(GradedWindow window, int runDifference) {
  switch (window) {
    case GradedWindow::Close:
      return runDifference >= -4 && runDifference <= 4;
    case GradedWindow::BothWide:
      return (runDifference >= 5 && runDifference <= 7) || (runDifference >= -7 && runDifference <= -5);
    case GradedWindow::HomeAheadWide:
      return runDifference >= 5 && runDifference <= 7;
    case GradedWindow::VisitorsAheadWide:
      return runDifference >= -7 && runDifference <= -5;
  }
  return false;
}

// Runners on first and second: one limit per cell, tried in order.
struct FirstAndSecondRow {
  int16_t speed;
  Band band;
  int limit;
};
constexpr FirstAndSecondRow kHitAndRunFirstAndSecond[] = {
    {'C', kFromOne, 34},    // C, 1 or more
    {'C', kZeroToOne, 24},  // C, 0 to under 1
    {'B', kZeroToOne, 4},   // B, 0 to under 1
    {'B', Over(1.0), 9},    // B, over 1 (not 1 itself)
    {'A', kZeroToOne, 4},   // A, 0 to under 1
};

bool CloseGame(int runDifference) { return runDifference >= -4 && runDifference <= 4; }
bool WideGame(int runDifference) {
  return (runDifference >= 5 && runDifference <= 7) || (runDifference >= -7 && runDifference <= -5);
}

template <size_t N>
bool AnyHitAndRunRow(const HitAndRunRow (&rows)[N], const OffenseSituation& x, int16_t speed, double composite,
                     int16_t grade) {
  const bool close = CloseGame(x.runDifference);
  if (!close && !WideGame(x.runDifference)) return false;
  for (const HitAndRunRow& row : rows) {
    if (row.speed != speed || !row.band.Holds(composite)) continue;
    if (RollWithin(x.roll, (close ? row.close : row.wide).For(grade))) return true;
  }
  return false;
}

}  // namespace

double StealComposite(int16_t pitcherHold, int16_t catcherArm, float runnerStealRating) {
  const int16_t sum = static_cast<int16_t>(pitcherHold + catcherArm);
  return sum / 2.0 + static_cast<double>(runnerStealRating);
}

bool HitAwayWhenBehind(const OffenseSituation& x) {
  const int behind = -x.Margin();
  for (const HitAwayRow& row : kHitAwayRows)
    if (row.innings.Holds(x.inning) && SideHolds(row.bats, x.homeBats) && behind > row.behindByMoreThan) return true;
  return false;
}

bool SacrificeBunt(const OffenseSituation& x) {
  if (x.outs != 0) return false;
  for (const SacrificeRow& row : kSacrificeRows)
    if (row.innings.Holds(x.inning) && row.baseState == x.baseState && row.window.Holds(ScoreOf(row.score, x)) &&
        InSet(row.slots, x.slot) && RollWithin(x.roll, row.limit))
      return true;
  return false;
}

BuntCall PitcherBunt(const OffenseSituation& x, bool batterIsPitcher) {
  if (x.baseState != 1 && x.baseState != 2 && x.baseState != 5) return BuntCall::None;
  if (batterIsPitcher) {
    for (const PitcherBuntRow& row : kPitcherBuntRows)
      if (row.baseState == x.baseState && row.outs == x.outs && RollWithin(x.roll, row.limit)) return BuntCall::Bunt;
    return BuntCall::HitAway;
  }
  if (x.outs != 0) return BuntCall::None;
  for (const LateBuntRow& row : kLateBuntRows)
    if (row.baseState == x.baseState && row.innings.Holds(x.inning) && SideHolds(row.bats, x.homeBats) &&
        row.margin.Holds(x.Margin()) && !InSet(row.excludedPositions, x.position))
      return BuntCall::Bunt;
  return BuntCall::None;
}

bool StealSecondEarly(const OffenseSituation& x, double composite, int16_t stealNumber, bool stealCheckDone) {
  if (stealCheckDone) return false;
  const int numberClass = StealNumberClass(stealNumber);
  if (numberClass < 0) return false;
  for (const StealGridChoice& choice : kStealGridChoices) {
    if (!choice.innings.Holds(x.inning) || !choice.window.Holds(ScoreOf(choice.score, x)) ||
        !OutsHold(choice.outs, x.outs) || !SideHolds(choice.bats, x.homeBats))
      continue;
    const StealGrid& grid = kStealGrids[choice.grid];
    for (size_t band = 0; band < std::size(kStealBands); ++band)
      if (kStealBands[band].Holds(composite)) return RollWithin(x.roll, grid[band][numberClass]);
    return false;
  }
  return false;
}

bool StealSecondLate(const OffenseSituation& x, double composite, int16_t stealNumber, bool stealCheckDone) {
  if (stealCheckDone || x.inning < 8.0f) return false;
  const int margin = x.Margin();
  if (margin < -1) return false;
  const int numberClass = StealNumberClass(stealNumber);
  if (numberClass < 0) return false;
  if (x.outs == 2) return AnyLateStealRow(kLateStealTwoOut, margin, composite, numberClass, x.roll);
  if (x.homeBats) return AnyLateStealRow(kLateStealHome, margin, composite, numberClass, x.roll);
  return AnyLateStealRow(kLateStealVisitors, margin, composite, numberClass, x.roll);
}

bool StealThird(const OffenseSituation& x, double composite, int16_t stealGrade) {
  const StealThirdRule& rule = kStealThird;
  return rule.innings.Holds(x.inning) && x.outs <= 1 && rule.runDifference.Holds(x.runDifference) &&
         composite >= rule.compositeFrom && stealGrade >= rule.gradeFrom && RollWithin(x.roll, rule.limit);
}

bool StealFirstAndThird(const OffenseSituation& x, double composite, int16_t stealGrade, bool stealCheckDone) {
  if (stealCheckDone || x.runDifference < -4 || x.runDifference > 4) return false;
  for (const FirstAndThirdStealRow& row : kFirstAndThirdSteals) {
    if (!OutsHold(row.outs, x.outs) || !row.band.Holds(composite)) continue;
    if (RollWithin(x.roll, GradeLimits{row.limitGradeMinusTwo, row.limitGradeAbove}.For(stealGrade))) return true;
  }
  return false;
}

bool HitAndRunOnFirst(const OffenseSituation& x, int16_t speed, double composite, int16_t stealGrade) {
  if (x.outs > 1) return false;
  return AnyHitAndRunRow(kHitAndRunOnFirst, x, speed, composite, stealGrade);
}

bool HitAndRunOnFirstByGrade(const OffenseSituation& x, int16_t speed, std::string_view gradeLetter, double composite,
                             int16_t stealGrade) {
  if (x.outs > 1 || gradeLetter.size() != 1 || gradeLetter[0] < 'A' || gradeLetter[0] > 'D') return false;
  const int column = gradeLetter[0] - 'A';
  for (const GradedHitAndRunRow& row : kGradedHitAndRunOnFirst) {
    if (row.speed != speed || !row.band.Holds(composite) || !GradedWindowHolds(row.window, x.runDifference)) continue;
    if (RollWithin(x.roll, row.byGrade[column].For(stealGrade))) return true;
  }
  return false;
}

bool HitAndRunFirstAndThird(const OffenseSituation& x, int16_t speed, double composite, int16_t stealGrade) {
  if (x.outs > 1) return false;
  return AnyHitAndRunRow(kHitAndRunFirstAndThird, x, speed, composite, stealGrade);
}

bool HitAndRunFirstAndSecond(const OffenseSituation& x, int16_t speed, double composite) {
  if (x.outs > 1 || !CloseGame(x.runDifference)) return false;
  for (const FirstAndSecondRow& row : kHitAndRunFirstAndSecond)
    if (row.speed == speed && row.band.Holds(composite) && RollWithin(x.roll, row.limit)) return true;
  return false;
}

}  // namespace tvr
