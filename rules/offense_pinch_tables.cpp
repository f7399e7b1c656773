#include "rules/offense_pinch_tables.h"

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace tvr {

namespace {

constexpr float kOn = std::numeric_limits<float>::infinity();
constexpr int kMany = 1000;
constexpr int kAnyRoll = 99;

struct Innings {
  float low;
  float high;  // excluded
  bool Holds(float inning) const { return inning >= low && inning < high; }
};

struct Window {
  int low;
  int high;  // both ends included
  bool Holds(int value) const { return value >= low && value <= high; }
};

// Base states as bits 0..7.
constexpr uint8_t Bases(std::initializer_list<int> states) {
  uint8_t bits = 0;
  for (int b : states) bits = static_cast<uint8_t>(bits | (1u << b));
  return bits;
}
constexpr uint8_t kAnyBases = 0xFF;
constexpr uint8_t kNobodyInScoringPosition = Bases({0, 1});
constexpr uint8_t kScoringPosition = Bases({2, 3, 4, 5, 6, 7});
bool BasesHold(uint8_t bits, int16_t baseState) { return baseState >= 0 && baseState <= 7 && (bits >> baseState) & 1u; }

// ------------------------------------------------------------ pinch runner

struct PinchRunnerRow {
  float inning;  // exactly
  bool homeBats;
};
constexpr PinchRunnerRow kPinchRunnerRows[] = {
    {8.5f, true},   // bottom of the ninth, home team at bat
    {8.0f, false},  // top of the ninth, visitors at bat
};

// ------------------------------------------------------------ pinch hitter

struct PinchHitterRow {
  Innings innings;
  Window margin;
  uint8_t bases;
  int limit;
};
constexpr PinchHitterRow kPinchHitterRows[] = {
    {{6.0f, 8.0f}, {-kMany, -2}, kAnyBases, kAnyRoll},  // 1: 7th-8th, two or more down
    {{7.0f, 8.0f},
     {-1, 0},
     kNobodyInScoringPosition,
     kAnyRoll},                                           // 2: 8th, tied or one down, nobody in scoring position
    {{6.0f, 8.0f}, {-1, 1}, kScoringPosition, kAnyRoll},  // 3: 7th-8th, close, a runner in scoring position
    {{8.0f, kOn}, {-kMany, 0}, kAnyBases, kAnyRoll},      // 4: 9th on, tied or behind
    {{8.0f, kOn}, {1, 1}, kScoringPosition, kAnyRoll},    // 5: 9th on, one up, a runner in scoring position
    {{8.0f, kOn}, {2, 2}, kScoringPosition, 49},          // 6: 9th on, two up, a runner in scoring position
};

struct ChooserRow {
  Innings innings;
  Window margin;
  uint8_t bases;
  int16_t outs;  // -1 any
  PinchHitChooser chooser;
};
constexpr ChooserRow kChooserRows[] = {
    {{6.0f, 8.0f}, {-kMany, -2}, Bases({6, 7}), 2, PinchHitChooser::BenchBat},         // a: down, two on late, two out
    {{6.0f, 8.0f}, {-kMany, -2}, kAnyBases, -1, PinchHitChooser::Fielding},            // b: down, any other case
    {{6.0f, 8.0f}, {-1, 1}, kScoringPosition, -1, PinchHitChooser::BenchBat},          // c: close, scoring position
    {{7.0f, 8.0f}, {-1, 0}, kNobodyInScoringPosition, -1, PinchHitChooser::Fielding},  // d: 8th, tied or one down
    {{8.0f, kOn}, {-kMany, 0}, kAnyBases, -1, PinchHitChooser::BenchBat},              // e: 9th on, tied or behind
    {{8.0f, kOn}, {1, 2}, kScoringPosition, -1, PinchHitChooser::BenchBat},            // f: 9th on, a small lead
};

// ------------------------------------------------------- pitcher due up

// Endurance conditions, exact at their bounds.
enum class Endurance { Any, Spent, Over2, AtMost2, Under2, AtLeast2 };
bool EnduranceHolds(Endurance e, float value) {
  switch (e) {
    case Endurance::Any:
      return true;
    case Endurance::Spent:
      return value <= 0.0f;
    case Endurance::Over2:
      return value > 2.0f;
    case Endurance::AtMost2:
      return value <= 2.0f;
    case Endurance::Under2:
      return value < 2.0f;
    case Endurance::AtLeast2:
      return value >= 2.0f;
  }
  return false;
}

struct PitcherHitRow {
  Innings innings;
  Window margin;
  Endurance endurance;
  uint8_t bases;
  int limitVisitors;
  int limitHome;
};
constexpr Innings kAnyInning{-kOn, kOn};
constexpr Innings kFifthSixth{4.0f, 6.0f};
constexpr Innings kSeventh{6.0f, 7.0f};
constexpr Innings kEighthOn{7.0f, kOn};
constexpr Window kAnyMargin{-kMany, kMany};
constexpr PitcherHitRow kPitcherHitRows[] = {
    {kAnyInning, kAnyMargin, Endurance::Spent, kAnyBases, kAnyRoll, kAnyRoll},       // 1: spent
    {kFifthSixth, {-kMany, -4}, Endurance::Over2, kAnyBases, 66, 66},                // 2: four or more down
    {kFifthSixth, {-kMany, -3}, Endurance::Over2, kAnyBases, 32, 32},                // 3: three or more down
    {kFifthSixth, {-4, -3}, Endurance::AtMost2, kAnyBases, kAnyRoll, kAnyRoll},      // 4: down, tiring
    {kFifthSixth, {-kMany, -5}, Endurance::Any, kAnyBases, kAnyRoll, kAnyRoll},      // 5: five or more down
    {kSeventh, {-1, -1}, Endurance::Under2, kAnyBases, kAnyRoll, kAnyRoll},          // 6: one down, tiring
    {kSeventh, {-1, -1}, Endurance::AtLeast2, kAnyBases, 69, 79},                    // 7: one down
    {kSeventh, {-kMany, -2}, Endurance::Any, kAnyBases, kAnyRoll, kAnyRoll},         // 8: two or more down
    {kEighthOn, {-kMany, -1}, Endurance::Any, kAnyBases, kAnyRoll, kAnyRoll},        // 9: behind
    {kEighthOn, {0, 0}, Endurance::Under2, kAnyBases, kAnyRoll, kAnyRoll},           // 10: tied, tiring
    {kEighthOn, {0, 0}, Endurance::AtLeast2, kScoringPosition, kAnyRoll, kAnyRoll},  // 11: tied, scoring position
    {kSeventh, {1, 1}, Endurance::Under2, kAnyBases, 24, 24},                        // 12: one up, tiring
    {kSeventh, {2, 2}, Endurance::Under2, kAnyBases, 9, 9},                          // 13: two up, tiring
};

struct CloserRule {
  Innings innings;
  Window margin;
};
constexpr CloserRule kCloserRule{kEighthOn, {1, 3}};  // 8th on, one to three up

bool RollWithin(int roll, int limit) { return roll >= 0 && roll <= limit; }

}  // namespace

bool PinchRunnerSituation(const OffenseSituation& x) {
  const int margin = x.Margin();
  if (margin < -1 || margin > 0 || (x.baseState != 1 && x.baseState != 2)) return false;
  for (const PinchRunnerRow& row : kPinchRunnerRows)
    if (x.inning == row.inning && x.homeBats == row.homeBats) return true;
  return false;
}

bool PinchHitterSituation(const OffenseSituation& x) {
  for (const PinchHitterRow& row : kPinchHitterRows)
    if (row.innings.Holds(x.inning) && row.margin.Holds(x.Margin()) && BasesHold(row.bases, x.baseState) &&
        RollWithin(x.roll, row.limit))
      return true;
  return false;
}

PinchHitChooser ChoosePinchHitChooser(const OffenseSituation& x) {
  for (const ChooserRow& row : kChooserRows)
    if (row.innings.Holds(x.inning) && row.margin.Holds(x.Margin()) && BasesHold(row.bases, x.baseState) &&
        (row.outs < 0 || row.outs == x.outs))
      return row.chooser;
  return PinchHitChooser::None;
}

int16_t SituationRanking(const RosterRecord& record, int16_t baseState, std::string_view opposingHand) {
  std::string hand(opposingHand);
  while (!hand.empty() && hand.back() == ' ') hand.pop_back();
  while (!hand.empty() && hand.front() == ' ') hand.erase(hand.begin());
  for (char& c : hand) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool scoringPosition = baseState >= 2;
  if (hand == "R") return scoringPosition ? record.BRRS : record.BRRN;
  if (hand == "L") return scoringPosition ? record.BRLS : record.BRLN;
  return 0;
}

bool PinchHitForPitcher(const OffenseSituation& x) {
  for (const PitcherHitRow& row : kPitcherHitRows)
    if (row.innings.Holds(x.inning) && row.margin.Holds(x.Margin()) && EnduranceHolds(row.endurance, x.endurance) &&
        BasesHold(row.bases, x.baseState) && RollWithin(x.roll, x.homeBats ? row.limitHome : row.limitVisitors))
      return true;
  return false;
}

bool PinchHitForCloserSituation(const OffenseSituation& x) {
  return kCloserRule.innings.Holds(x.inning) && kCloserRule.margin.Holds(x.Margin());
}

}  // namespace tvr
