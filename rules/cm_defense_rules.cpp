#include "rules/cm_defense_rules.h"

#include <initializer_list>
#include <span>

namespace tvr {

namespace {

constexpr int kAny = 999;
constexpr float kNoEnd = 1000.0f;

// A set of base states as bits 0..7.
constexpr uint8_t Bases(std::initializer_list<int> states) {
  uint8_t bits = 0;
  for (int b : states) bits = static_cast<uint8_t>(bits | (1u << b));
  return bits;
}
constexpr uint8_t kThird = Bases({3});
constexpr uint8_t kSecondAndThird = Bases({6});
constexpr uint8_t kCornersOrLoaded = Bases({4, 7});
constexpr uint8_t kThirdOccupied = Bases({3, 4, 6, 7});
constexpr uint8_t kSecondOnly = Bases({2});
constexpr uint8_t kSecondOrSecondAndThird = Bases({2, 6});
constexpr uint8_t kFirstAndThird = Bases({4});
constexpr uint8_t kRunnerOn = Bases({1, 2, 3, 4, 5, 6, 7});
constexpr uint8_t kScoringPosition = Bases({2, 3, 4, 5, 6, 7});
constexpr uint8_t kTwoOrMore = Bases({4, 5, 6, 7});
constexpr uint8_t kLoaded = Bases({7});
constexpr uint8_t kAnyBases = 0xff;

bool Has(uint8_t bases, int16_t state) { return state >= 0 && state <= 7 && (bases >> state) & 1u; }

struct Range {
  int low = -kAny;
  int high = kAny;
  bool Holds(int v) const { return v >= low && v <= high; }
};
constexpr Range kAll{};
constexpr Range AtMost(int v) { return {-kAny, v}; }
constexpr Range AtLeast(int v) { return {v, kAny}; }
constexpr Range Exactly(int v) { return {v, v}; }
constexpr Range Dice(int high) { return {0, high}; }

struct InfieldRow {
  float inningLow, inningEnd;  // inningLow <= InningValue < inningEnd
  uint8_t bases;
  Range outs;
  Range margin;
  Range d100;
  InfieldSetting setting;
};

constexpr Range kAnyOuts{0, 1};
constexpr Range kNoOuts = Exactly(0);
constexpr Range kOneOut = Exactly(1);

// clang-format off
constexpr InfieldRow kInfieldRows[] = {
    // innings 1-3
    {0.0f, 3.0f, kThird, kAnyOuts, AtMost(-2), kAll, InfieldSetting::In},                  // down 2: in
    {0.0f, 3.0f, kSecondAndThird, kAnyOuts, AtMost(-2), Dice(74), InfieldSetting::In},     // down 2, 3 in 4
    {0.0f, 3.0f, kCornersOrLoaded, kAnyOuts, AtMost(-2), kAll, InfieldSetting::CornersIn}, // down 2: corners
    // innings 4-5
    {3.0f, 5.0f, kThird, kAnyOuts, AtMost(1), kAll, InfieldSetting::In},
    {3.0f, 5.0f, kSecondAndThird, kNoOuts, {0, 1}, Dice(24), InfieldSetting::In},         // ahead by little, none out
    {3.0f, 5.0f, kSecondAndThird, kNoOuts, AtMost(-1), Dice(74), InfieldSetting::In},     // behind, none out
    {3.0f, 5.0f, kSecondAndThird, kOneOut, {0, 1}, Dice(49), InfieldSetting::In},         // ahead by little, one out
    {3.0f, 5.0f, kSecondAndThird, kOneOut, AtMost(-1), kAll, InfieldSetting::In},         // behind, one out
    {3.0f, 5.0f, kCornersOrLoaded, kAnyOuts, AtMost(-1), Dice(74), InfieldSetting::CornersIn},
    // inning 6
    {5.0f, 6.0f, kThird, kAnyOuts, AtMost(2), kAll, InfieldSetting::In},
    {5.0f, 6.0f, kSecondAndThird, kAnyOuts, AtMost(1), Dice(79), InfieldSetting::In},
    {5.0f, 6.0f, kSecondAndThird, kAnyOuts, Exactly(2), Dice(24), InfieldSetting::In},
    {5.0f, 6.0f, kCornersOrLoaded, kAnyOuts, AtMost(2), Dice(49), InfieldSetting::CornersIn},
    // innings 7 and 8 with a runner on third alone or second and third
    {6.0f, 8.0f, kThird, kAnyOuts, AtMost(1), kAll, InfieldSetting::In},
    {6.0f, 8.0f, kThird, kAnyOuts, Exactly(2), Dice(49), InfieldSetting::In},
    {6.0f, 8.0f, kSecondAndThird, kAnyOuts, AtMost(1), kAll, InfieldSetting::In},
    // inning 7, first and third or loaded
    {6.0f, 7.0f, kCornersOrLoaded, kAnyOuts, AtMost(2), Dice(49), InfieldSetting::CornersIn},
    // inning 8, first and third or loaded: by margin and outs
    {7.0f, 8.0f, kCornersOrLoaded, kAnyOuts, AtMost(-2), Dice(74), InfieldSetting::In},
    {7.0f, 8.0f, kCornersOrLoaded, kAnyOuts, Exactly(-1), Dice(74), InfieldSetting::In},
    {7.0f, 8.0f, kCornersOrLoaded, kAnyOuts, Exactly(-1), {75, 94}, InfieldSetting::CornersIn},
    {7.0f, 8.0f, kCornersOrLoaded, kAnyOuts, Exactly(0), Dice(49), InfieldSetting::In},
    {7.0f, 8.0f, kCornersOrLoaded, kAnyOuts, Exactly(0), {50, 89}, InfieldSetting::CornersIn},
    {7.0f, 8.0f, kCornersOrLoaded, kNoOuts, Exactly(1), Dice(49), InfieldSetting::In},
    {7.0f, 8.0f, kCornersOrLoaded, kNoOuts, Exactly(1), {50, 99}, InfieldSetting::CornersIn},
    {7.0f, 8.0f, kCornersOrLoaded, kOneOut, Exactly(1), Dice(74), InfieldSetting::In},
    {7.0f, 8.0f, kCornersOrLoaded, kOneOut, Exactly(1), {75, 99}, InfieldSetting::CornersIn},
    {7.0f, 8.0f, kCornersOrLoaded, kAnyOuts, Exactly(2), Dice(49), InfieldSetting::CornersIn},
    // the 9th and extra innings: in unless two runs up
    {8.0f, kNoEnd, kThirdOccupied, kAnyOuts, AtMost(1), kAll, InfieldSetting::In},
};
// clang-format on

struct WalkRow {
  float inningLow, inningEnd;
  uint8_t bases;
  Range margin;
  Range d100;
  bool needsBattingCloserUsed;
};

// clang-format off
constexpr WalkRow kWalkRows[] = {
    {0.0f, 6.0f, kSecondAndThird, AtLeast(-3), kAll, false},          // innings 1-6, second and third
    {0.0f, 6.0f, kSecondOnly, AtLeast(-3), Dice(49), false},          // runner on second, half the time
    {0.0f, 6.0f, kFirstAndThird, {-2, 2}, Dice(4), false},            // first and third, close game, rarely
    {6.0f, kNoEnd, kSecondOrSecondAndThird, AtMost(-3), kAll, false}, // 7th on, three down
    {6.0f, kNoEnd, kSecondOrSecondAndThird, {-2, -1}, kAll, true},    // 7th on, close, their closer is in
};
// clang-format on

constexpr TiringLimits kNewerTiring{5, 7, 3, 5};
constexpr TiringLimits kOlderTiring{4, 5, 3, 4};

struct LeadRow {
  Range lead;
  uint8_t bases;
};

// clang-format off
constexpr LeadRow kHomeRunCannotTie[] = {
    {AtLeast(5), kAnyBases},                    // five up: any bases
    {Exactly(4), Bases({0, 1, 2, 3, 4, 5, 6})}, // four up: not loaded
    {Exactly(3), Bases({0, 1, 2, 3})},          // three up: at most one runner
    {Exactly(2), Bases({0})},                   // two up: bases empty
};
constexpr LeadRow kSafeLeadWithRunners[] = {
    {AtLeast(3), Bases({1, 2, 3})},  // one runner
    {AtLeast(4), Bases({4, 5, 6})},  // two runners
    {AtLeast(5), kLoaded},           // bases loaded
};
// clang-format on

bool AnyLeadRow(std::span<const LeadRow> rows, int lead, int16_t baseState) {
  for (const LeadRow& row : rows)
    if (row.lead.Holds(lead) && Has(row.bases, baseState)) return true;
  return false;
}

struct ChangeRow {
  uint8_t bases;
  Range outs;
  Range lead;
  int newerD100Max;  // -1: no such rule in that season group
  int olderD100Max;
};

// clang-format off
constexpr ChangeRow kRandomChangeRows[] = {
    {kRunnerOn, Exactly(0), {-5, 1}, 24, 9},               // runner on, none out, close
    {kScoringPosition, {1, 2}, {-5, 1}, 49, 24},          // scoring position, one or two out
    {Bases({6, 7}), Exactly(0), Exactly(2), 24, -1},      // two up, second and third or loaded, none out
    {Bases({6, 7}), {1, 2}, Exactly(2), 24, -1},          // the same, one or two out
};
// clang-format on

struct SaveRow {
  float inningLow, inningEnd;
  Range lead;
  Range outs;
  uint8_t bases;
};

// clang-format off
constexpr SaveRow kCloserCallRows[] = {
    {7.0f, 8.0f, Exactly(1), Exactly(2), kScoringPosition},     // 8th: tying run in scoring position
    {7.0f, 8.0f, Exactly(2), Exactly(2), Bases({6, 7})},        // 8th: tying run on second
    {8.0f, kNoEnd, Exactly(1), {1, 2}, kAnyBases},              // 9th on: one up
    {8.0f, kNoEnd, Exactly(2), {1, 2}, kAnyBases},              // two up
    {8.0f, kNoEnd, Exactly(3), {1, 2}, kRunnerOn},              // three up, tying run on deck
    {8.0f, kNoEnd, Exactly(4), kAll, kTwoOrMore},               // four up, tying run at the plate
    {8.0f, kNoEnd, Exactly(5), kAll, kLoaded},                  // five up, loaded
    {8.0f, kNoEnd, {1, 3}, Exactly(0), kAnyBases},              // none out, one to three up
};
constexpr SaveRow kCloserChoiceRows[] = {
    {7.0f, 8.0f, Exactly(1), Exactly(2), kScoringPosition},
    {7.0f, 8.0f, Exactly(2), Exactly(2), Bases({6, 7})},
    {8.0f, kNoEnd, {1, 3}, kAll, kAnyBases},
};
// clang-format on

bool AnySaveRow(std::span<const SaveRow> rows, const CmSituation& x) {
  for (const SaveRow& row : rows)
    if (x.inning >= row.inningLow && x.inning < row.inningEnd && row.lead.Holds(x.lead) && row.outs.Holds(x.outs) &&
        Has(row.bases, x.baseState))
      return true;
  return false;
}

enum class NextBatters { Any, OnDeckLeft, BothLeft };

struct SpecialistRow {
  int inning;  // 7 or 8
  NextBatters next;
  uint8_t bases;
  Range outs;
  Range lead;
  bool leadTwoEitherWay;  // lead +2 or -2 (then `lead` is ignored)
  // d100 limits: visitors, home; newer then older seasons; kAny: no draw needed
  int newerVisitors, newerHome, olderVisitors, olderHome;
};

// clang-format off
constexpr SpecialistRow kSpecialistRows[] = {
    {7, NextBatters::OnDeckLeft, kAnyBases, kAll, kAll, false, 79, 49, 50, 25},              // 1
    {7, NextBatters::BothLeft, kAnyBases, kAll, kAll, false, kAny, kAny, kAny, kAny},        // 2
    {8, NextBatters::OnDeckLeft, kAnyBases, kAll, kAll, false, kAny, kAny, kAny, kAny},      // 3
    {8, NextBatters::Any, kScoringPosition, Exactly(0), {-1, 1}, false, 49, 49, 25, 25},     // 4
    {8, NextBatters::Any, kLoaded, Exactly(0), kAll, true, 49, 49, 25, 25},                  // 5
    {8, NextBatters::Any, kSecondAndThird, Exactly(0), kAll, true, 49, 49, 25, 25},          // 6
    {8, NextBatters::Any, kScoringPosition, Exactly(1), {-1, 1}, false, 74, 74, 37, 37},     // 7
    {8, NextBatters::Any, kLoaded, Exactly(1), kAll, true, 74, 74, 37, 37},                  // 8
    {8, NextBatters::Any, kSecondAndThird, Exactly(1), kAll, true, 74, 74, 37, 37},          // 9
    {8, NextBatters::Any, kScoringPosition, Exactly(2), {-1, 1}, false, kAny, kAny, kAny, kAny},  // 10
    {8, NextBatters::Any, kLoaded, Exactly(2), kAll, true, kAny, kAny, kAny, kAny},               // 11
    {8, NextBatters::Any, kSecondAndThird, Exactly(2), kAll, true, kAny, kAny, kAny, kAny},       // 12
};
// clang-format on

constexpr int16_t kLeftSide = 76;

}  // namespace

InfieldSetting CmInfieldSetting(const CmSituation& x, int d100) {
  if (x.outs > 1 || !Has(kThirdOccupied, x.baseState)) return InfieldSetting::Normal;
  for (const InfieldRow& row : kInfieldRows)
    if (x.inning >= row.inningLow && x.inning < row.inningEnd && Has(row.bases, x.baseState) &&
        row.outs.Holds(x.outs) && row.margin.Holds(x.lead) && row.d100.Holds(d100))
      return row.setting;
  return InfieldSetting::Normal;
}

bool CmIntentionalWalk(const CmSituation& x, int d100, bool battingCloserUsed) {
  for (const WalkRow& row : kWalkRows)
    if (x.inning >= row.inningLow && x.inning < row.inningEnd && Has(row.bases, x.baseState) &&
        row.margin.Holds(x.lead) && row.d100.Holds(d100) && (!row.needsBattingCloserUsed || battingCloserUsed))
      return true;
  return false;
}

const TiringLimits& CmTiringLimits(bool olderSeasons) { return olderSeasons ? kOlderTiring : kNewerTiring; }

bool CmHomeRunCannotTie(int lead, int16_t baseState) { return AnyLeadRow(kHomeRunCannotTie, lead, baseState); }

bool CmSafeLeadWithRunners(int lead, int16_t baseState) { return AnyLeadRow(kSafeLeadWithRunners, lead, baseState); }

bool CmRandomChange(const CmSituation& x, int d100, bool olderSeasons) {
  if (x.inning < 6.0f) return false;
  for (const ChangeRow& row : kRandomChangeRows) {
    const int limit = olderSeasons ? row.olderD100Max : row.newerD100Max;
    if (limit >= 0 && Has(row.bases, x.baseState) && row.outs.Holds(x.outs) && row.lead.Holds(x.lead) && d100 <= limit)
      return true;
  }
  return false;
}

bool CmCloserCallSituation(const CmSituation& x) { return AnySaveRow(kCloserCallRows, x); }

bool CmCloserChoiceSituation(const CmSituation& x) { return AnySaveRow(kCloserChoiceRows, x); }

bool CmLeftySpecialistCall(const CmSituation& x, bool homeFields, int16_t onDeckSide, int16_t inTheHoleSide, int d100,
                           bool olderSeasons) {
  // The home team fields in the top halves, the visitors in the bottom ones.
  const float seventh = homeFields ? 6.0f : 6.5f;
  const float eighth = homeFields ? 7.0f : 7.5f;
  const int inning = x.inning == seventh ? 7 : x.inning == eighth ? 8 : 0;
  if (inning == 0) return false;
  for (const SpecialistRow& row : kSpecialistRows) {
    if (row.inning != inning) continue;
    if (row.next == NextBatters::OnDeckLeft && onDeckSide != kLeftSide) continue;
    if (row.next == NextBatters::BothLeft && (onDeckSide != kLeftSide || inTheHoleSide != kLeftSide)) continue;
    if (!Has(row.bases, x.baseState) || !row.outs.Holds(x.outs)) continue;
    if (row.leadTwoEitherWay ? (x.lead != 2 && x.lead != -2) : !row.lead.Holds(x.lead)) continue;
    const int limit = olderSeasons ? (homeFields ? row.olderHome : row.olderVisitors)
                                   : (homeFields ? row.newerHome : row.newerVisitors);
    if (d100 <= limit) return true;
  }
  return false;
}

}  // namespace tvr
