#include "seasondata/club_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

#include "common/formats/number_format.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/text_form.h"
#include "common/storage/file_io.h"
#include "rules/card_codes.h"
#include "seasondata/league_calibration.h"
#include "seasondata/league_rates.h"
#include "seasondata/season_clubs.h"

namespace tvr::demo {

namespace {

// ================================================================ drawing

double Normal(RandomSource& rng) {
  // Box-Muller; one value per call keeps the draw order simple.
  const double u1 = std::max(rng.Uniform(), 1e-12);
  const double u2 = rng.Uniform();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * 3.14159265358979323846 * u2);
}

// A factor with mean 1 whose logarithm has the given spread.
double Factor(RandomSource& rng, double spread) { return std::exp(spread * Normal(rng) - spread * spread / 2); }

int Between(RandomSource& rng, int low, int high) { return low + rng.Below(high - low + 1); }

bool Chance(RandomSource& rng, double p) { return rng.Uniform() < p; }

// The seed of a stream of its own, from a key and what it is for (splitmix64
// of the pair).
uint64_t MixKey(uint64_t key, uint64_t part) {
  uint64_t z = key ^ (part * 0x9e3779b97f4a7c15ULL + 0x632be59bd9b4e019ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// A 64-bit key from two draws.
uint64_t DrawKey(RandomSource& rng) {
  const auto high = static_cast<uint64_t>(rng.Uniform() * 4294967296.0);
  const auto low = static_cast<uint64_t>(rng.Uniform() * 4294967296.0);
  return (high << 32) ^ low;
}

template <typename T>
const T& PickWeighted(std::span<const std::pair<T, double>> choices, RandomSource& rng) {
  double total = 0;
  for (const auto& c : choices) total += c.second;
  double draw = rng.Uniform() * total;
  for (const auto& c : choices) {
    if (draw < c.second) return c.first;
    draw -= c.second;
  }
  return choices.back().first;
}

template <typename T>
void Shuffle(std::vector<T>& items, RandomSource& rng) {
  for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[rng.Below(static_cast<int>(i))]);
}

// Whole counts for expected counts that add up to a whole total: each count
// is its expectation rounded up or down so that, over many draws, it comes
// out at the expectation exactly (systematic sampling with one offset).
std::vector<int> RoundCounts(const std::vector<double>& expected, RandomSource& rng) {
  const double offset = rng.Uniform();
  std::vector<int> counts(expected.size());
  double cumulative = 0;
  long before = static_cast<long>(std::floor(offset));
  for (size_t i = 0; i < expected.size(); ++i) {
    cumulative += std::max(expected[i], 0.0);
    const long after = static_cast<long>(std::floor(cumulative + offset + 1e-9));
    counts[i] = static_cast<int>(after - before);
    before = after;
  }
  // The whole total, also when rounding error meets an offset next to 1.
  const long total = std::lround(cumulative);
  for (size_t i = counts.size(); i-- > 0 && before != total;) {
    const long change = std::max(total - before, -static_cast<long>(counts[i]));
    counts[i] += static_cast<int>(change);
    before += change;
  }
  return counts;
}

}  // namespace

std::vector<int> RoundCellCounts(const std::vector<double>& expected, int limit, RandomSource& rng) {
  std::vector<int> counts(expected.size());
  std::vector<double> roundedUp(expected.size());
  int total = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    const double e = std::max(expected[i], 0.0);
    counts[i] = static_cast<int>(std::floor(e + rng.Uniform()));
    roundedUp[i] = counts[i] - e;
    total += counts[i];
  }
  while (total > limit) {
    const size_t most = static_cast<size_t>(std::max_element(roundedUp.begin(), roundedUp.end()) - roundedUp.begin());
    if (counts[most] == 0) break;
    --counts[most];
    roundedUp[most] -= 1;
    --total;
  }
  return counts;
}

namespace {

// ================================================================ league

// Outs made in at-bats per team game in the engine's games (the other outs
// are sacrifices, caught stealing and double plays), as the realism report
// measures them (AB/G times 1 - AVG): turns the per-game figures into
// per-at-bat ones and gives the cards the at-bats their clubs' games take.
// Cards holding fewer at-bats than the games take leave a club short of
// hitters its automatic rosters let play before the season's end.
constexpr double kOutsInAtBatsPerGame = 25.9;
// Share of hits that are triples, by era.
constexpr double kTripleShareBefore1980 = 0.030;
constexpr double kTripleShareLater = 0.021;
// Pitchers' share of their league's at-bats without and with the DH.
constexpr double kPitcherShareWithoutDh = 0.065;
constexpr double kPitcherShareWithDh = 0.004;

EventRates FromSeasonLine(double avg, double obp, double slg, double homeRunsPerAtBat, double triplesPerAtBat,
                          double strikeoutsPerAtBat) {
  EventRates r;
  r.walk = (obp - avg) / (1 - avg);
  const double ab = 1 - r.walk;
  r.homeRun = homeRunsPerAtBat * ab;
  r.triple = triplesPerAtBat * ab;
  r.dbl = (slg - avg - 2 * triplesPerAtBat - 3 * homeRunsPerAtBat) * ab;
  r.single = avg * ab - r.homeRun - r.triple - r.dbl;
  r.strikeout = strikeoutsPerAtBat * ab;
  return r;
}

EventRates Blend(const EventRates& a, double wa, const EventRates& b, double wb) {
  EventRates r;
  r.walk = a.walk * wa + b.walk * wb;
  r.single = a.single * wa + b.single * wb;
  r.dbl = a.dbl * wa + b.dbl * wb;
  r.triple = a.triple * wa + b.triple * wb;
  r.homeRun = a.homeRun * wa + b.homeRun * wb;
  r.strikeout = a.strikeout * wa + b.strikeout * wb;
  return r;
}

// The six chances as an array, in a fixed order, for the loops below.
constexpr size_t kEventKinds = 6;
std::array<double*, kEventKinds> Members(EventRates& r) {
  return {&r.walk, &r.single, &r.dbl, &r.triple, &r.homeRun, &r.strikeout};
}
std::array<double, kEventKinds> Values(const EventRates& r) {
  return {r.walk, r.single, r.dbl, r.triple, r.homeRun, r.strikeout};
}

// ================================================================ grades

// The rolls (of 36) on which the low-average chart shows the R face, by
// grade 0.0 .. 4.0 in halves; every other roll shows a number.
constexpr int kLowAverageRangeRolls[9] = {0, 0, 7, 0, 6, 0, 5, 0, 4};

// The batter's grade text as the plate appearance looks it up.
std::string GradeText(float grade, int16_t adjustment) { return LookupPitcherGradeText(adjustment, grade); }

// The chance that the pitcher's die leaves a hit standing against the
// average pitcher card: the faces A and B, R unless the range check goes
// against the batter, and the numbers his HIT column does not answer.
double PitcherDieStandChance() {
  const double rangeOut = ReferenceRangeCheckOutChance();
  return ((7 - kReferenceHitColumnEntries) + 2 + (1 - rangeOut)) / 10.0;
}

// ================================================================ cells

// The card cell numbers the maker writes, by kind; equivalent numbers of a
// kind are picked at random, for variety on the card.
enum SingleKind { kInfieldSingle, kSn1, kSn2, kSn3, kSn1Ground, kSn2Ground, kSn3Ground, kSingleKinds };
const std::array<std::vector<const char*>, kSingleKinds> kSingleNumbers = {{
    {"29"},
    {"30"},
    {"32", "36"},
    {"34"},
    {"31"},
    {"33", "37"},
    {"35"},
}};
const std::array<std::vector<const char*>, 3> kDoubleNumbers = {{
    {"17", "18", "19"},
    {"20", "21", "22", "26", "27", "28"},
    {"23", "24", "25"},
}};
// Outs: hard, routine and slow grounders, long, normal and short flies,
// pop-ups, line outs and foul pops, each by flip-card column.
enum OutFamily {
  kHardGrounder,
  kRoutineGrounder,
  kSlowGrounder,
  kLongFly,
  kNormalFly,
  kShortFly,
  kPopUp,
  kLineOut,
  kFoulPop,
  kOutFamilies
};
const std::array<std::vector<std::vector<const char*>>, kOutFamilies> kOutNumbers = {{
    {{"51"}, {"52", "57"}, {"53", "58"}, {"54"}},
    {{"59"}, {"60", "64"}, {"61", "65"}},
    {{"66"}, {"67", "72"}, {"68", "73"}, {"69"}},
    {{"74"}, {"75", "80"}, {"77", "81"}, {"76"}},
    {{"82"}, {"83", "88"}, {"85", "89"}, {"84"}},
    {{"90"}, {"91", "96"}, {"93", "97"}, {"92"}},
    {{"98", "102"}, {"99", "103"}},
    {{"105", "109"}, {"104", "108"}},
    {{"110", "114"}, {"111", "115"}},
}};
constexpr const char* kHomeRunNumber = "1";
constexpr const char* kTripleNumber = "12";
constexpr const char* kWalkNumber = "300";
constexpr const char* kHitByPitchNumber = "40";
constexpr const char* kStrikeoutNumber = "200";

const std::map<std::string, CellEvent>& CellEvents() {
  static const std::map<std::string, CellEvent> events = [] {
    std::map<std::string, CellEvent> m;
    m[kHomeRunNumber] = CellEvent::HomeRun;
    m[kTripleNumber] = CellEvent::Triple;
    m[kWalkNumber] = CellEvent::Walk;
    m[kHitByPitchNumber] = CellEvent::HitByPitch;
    m[kStrikeoutNumber] = CellEvent::Strikeout;
    for (const auto& numbers : kSingleNumbers)
      for (const char* n : numbers) m[n] = CellEvent::Single;
    for (const auto& numbers : kDoubleNumbers)
      for (const char* n : numbers) m[n] = CellEvent::Double;
    for (const auto& family : kOutNumbers)
      for (const auto& numbers : family)
        for (const char* n : numbers) m[n] = CellEvent::Out;
    return m;
  }();
  return events;
}

const char* PickNumber(const std::vector<const char*>& numbers, RandomSource& rng) {
  return numbers[rng.Below(static_cast<int>(numbers.size()))];
}

// The batted-ball profile of a batter: how his singles and outs in play
// are spread over the kinds of ball.
struct BattedBallProfile {
  char speed = 'C';              // A fastest
  double groundBallOuts = 0.45;  // share of outs in play on the ground
  double longFlies = 0.25;       // share of fly outs that are long flies
};

// The 36 cell numbers of a card for these chances and grade. Of the walks,
// `hitByPitch` per plate appearance are hit-by-pitch cells, which stand as
// hits do.
std::vector<std::string> CardCellNumbers(const EventRates& rates, double standChance, const BattedBallProfile& profile,
                                         double hitByPitch, RandomSource& rng) {
  const double hitBatsmen = std::clamp(hitByPitch, 0.0, rates.walk);
  std::vector<double> expected = {36 * rates.homeRun / standChance, 36 * rates.triple / standChance,
                                  36 * rates.dbl / standChance,     36 * rates.single / standChance,
                                  36 * (rates.walk - hitBatsmen),   36 * rates.strikeout,
                                  36 * hitBatsmen / standChance};
  // A card keeps a few outs however good the batter is.
  constexpr int kMostCellsBesidesOuts = 32;
  const double used = std::accumulate(expected.begin(), expected.end(), 0.0);
  if (used > kMostCellsBesidesOuts) {
    for (double& e : expected) e *= kMostCellsBesidesOuts / used;
  }
  std::vector<int> counts = RoundCellCounts(expected, kMostCellsBesidesOuts, rng);
  counts.push_back(kHitterCardCellCount - std::accumulate(counts.begin(), counts.end(), 0));

  std::vector<std::string> cells;
  cells.insert(cells.end(), counts[0], kHomeRunNumber);
  cells.insert(cells.end(), counts[1], kTripleNumber);
  for (int i = 0; i < counts[2]; ++i) cells.push_back(PickNumber(kDoubleNumbers[rng.Below(3)], rng));

  // Singles: infield singles for the fast, ground-ball singles, liners.
  const double infield = profile.speed == 'A' ? 0.15 : profile.speed == 'B' ? 0.06 : 0.0;
  const double ground = (1 - infield) * std::clamp(profile.groundBallOuts * 0.85, 0.25, 0.5);
  const double liner = 1 - infield - ground;
  const auto singles =
      RoundCounts({counts[3] * infield, counts[3] * liner / 3, counts[3] * liner / 3, counts[3] * liner / 3,
                   counts[3] * ground / 3, counts[3] * ground / 3, counts[3] * ground / 3},
                  rng);
  for (int k = 0; k < kSingleKinds; ++k)
    for (int i = 0; i < singles[k]; ++i) cells.push_back(PickNumber(kSingleNumbers[k], rng));

  cells.insert(cells.end(), counts[4], kWalkNumber);
  cells.insert(cells.end(), counts[5], kStrikeoutNumber);
  cells.insert(cells.end(), counts[6], kHitByPitchNumber);

  const double popUps = 0.09, lineOuts = 0.06, foulPops = 0.07;
  const double flies = 1 - profile.groundBallOuts - popUps - lineOuts - foulPops;
  const double n = counts[7];
  const double grounders = n * profile.groundBallOuts, flyOuts = n * flies;
  const double otherFlies = flyOuts * (1 - profile.longFlies);
  const auto outs = RoundCounts({grounders * 0.30, grounders * 0.50, grounders * 0.20, flyOuts * profile.longFlies,
                                 otherFlies * 0.65, otherFlies * 0.35, n * popUps, n * lineOuts, n * foulPops},
                                rng);
  for (int f = 0; f < kOutFamilies; ++f)
    for (int i = 0; i < outs[f]; ++i) {
      const auto& columns = kOutNumbers[f];
      cells.push_back(PickNumber(columns[rng.Below(static_cast<int>(columns.size()))], rng));
    }

  if (cells.size() != kHitterCardCellCount) throw std::logic_error("a hitter card needs 36 cells");
  Shuffle(cells, rng);
  return cells;
}

// " 11- 300": one blank, the roll and a dash as the four characters the
// lookup skips, then the cell number; padded to the cell's width.
std::string CellText(int cell, const std::string& number) {
  const int roll = ((cell - 1) / 6 + 1) * 10 + (cell - 1) % 6 + 1;
  std::string text = " " + std::to_string(roll) + "- " + number;
  text.resize(kHitterCardCellWidth, ' ');
  return text;
}

// A pitcher column entry: "( 2)  52": the die value in characters 2 and 3,
// the cell number from character 7.
std::string ColumnEntry(int value, const std::string& number) {
  char text[16];
  std::snprintf(text, sizeof text, "(%2d)  %s", value, number.c_str());
  std::string entry = text;
  entry.resize(kPitcherColumnEntryWidth, ' ');
  return entry;
}

std::string RateText(double value) { return FormatRate(std::clamp(value, 0.0, 0.999)); }

// ================================================================ positions

constexpr const char* kPositionAbbreviations[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

struct PositionOffense {
  double hits;
  double power;
};
// How the hitting of each position's players compares with the league's.
constexpr PositionOffense kPositionOffense[] = {
    {1.00, 1.00}, {1.00, 1.00}, {0.95, 0.85}, {1.02, 1.30}, {0.99, 0.75}, {1.00, 1.05},
    {0.97, 0.65}, {1.02, 1.15}, {1.01, 0.95}, {1.02, 1.20}, {1.03, 1.30},
};
// Error rating at each position before the player's own spread; a higher
// rating errs less.
constexpr int kPositionErrorRating[] = {0, 10, 12, 13, 10, 8, 8, 11, 12, 11, 13};

// A position player's place on the club.
struct HitterSlot {
  std::vector<int16_t> positions;  // first listed first
  bool regular;
  bool designatedHitter;
};

std::vector<HitterSlot> HitterSlots(bool designatedHitter, int positionPlayers, RandomSource& rng) {
  std::vector<HitterSlot> slots;
  auto maybe = [&](double p, int16_t pos) {
    return Chance(rng, p) ? std::vector<int16_t>{pos} : std::vector<int16_t>{};
  };
  auto regular = [&](int16_t primary, std::vector<int16_t> more) {
    std::vector<int16_t> positions{primary};
    positions.insert(positions.end(), more.begin(), more.end());
    slots.push_back({positions, true, false});
  };
  regular(2, {});
  regular(3, maybe(0.2, Chance(rng, 0.5) ? 7 : 9));
  regular(4, maybe(0.3, 6));
  regular(5, maybe(0.25, 3));
  regular(6, maybe(0.4, 4));
  regular(7, maybe(0.5, 9));
  regular(8, maybe(0.5, Chance(rng, 0.5) ? 7 : 9));
  regular(9, maybe(0.4, 7));
  if (designatedHitter) {
    slots.push_back({Chance(rng, 0.5) ? std::vector<int16_t>{3} : std::vector<int16_t>{7, 9}, true, true});
  }
  const std::vector<std::vector<int16_t>> bench = {
      {2}, {4, 6, 5}, {8, 7, 9}, {5, 3}, {7, 9, 3}, {6, 4, 8}, {2, 3},
  };
  for (size_t b = 0; static_cast<int>(slots.size()) < positionPlayers; ++b)
    slots.push_back({bench[b % bench.size()], false, false});
  return slots;
}

std::string PositionText(const std::vector<int16_t>& positions, bool designatedHitter) {
  std::string text;
  for (int16_t p : positions) {
    const std::string next = (text.empty() ? "" : "-") + std::string(kPositionAbbreviations[p]);
    if (text.size() + next.size() > 10) break;
    text += next;
  }
  if (designatedHitter && text.size() + 3 <= 10) text = "DH-" + text;
  return text;
}

// ================================================================ hitters

struct Platoon {
  double vsLeftShare;  // share of his at-bats against left-handed pitchers
  EventRates vsLeft, vsRight;
};

// Batters hit a little worse against pitchers who throw from their own side.
constexpr std::array<double, kEventKinds> kSameSideFactors = {0.92, 0.96, 0.94, 0.95, 0.84, 1.12};

Platoon SplitByHand(const EventRates& season, Bats bats) {
  Platoon p;
  p.vsLeftShare = bats == Bats::Left ? 0.20 : bats == Bats::Right ? 0.30 : 0.27;
  p.vsLeft = season;
  p.vsRight = season;
  if (bats == Bats::Both) return p;
  // The same-side share and the factor of the other side that keep the
  // season line as the weighted mean of the two.
  const double same = bats == Bats::Left ? p.vsLeftShare : 1 - p.vsLeftShare;
  EventRates& sameSide = bats == Bats::Left ? p.vsLeft : p.vsRight;
  EventRates& otherSide = bats == Bats::Left ? p.vsRight : p.vsLeft;
  const auto base = Values(season);
  const auto s = Members(sameSide);
  const auto o = Members(otherSide);
  for (size_t k = 0; k < kEventKinds; ++k) {
    *s[k] = base[k] * kSameSideFactors[k];
    *o[k] = base[k] * (1 - same * kSameSideFactors[k]) / (1 - same);
  }
  return p;
}

void KeepOuts(EventRates& r, double minimumOuts) {
  const double taken = 1 - r.Outs();
  if (1 - taken < minimumOuts) {
    const double scale = (1 - minimumOuts) / taken;
    for (double* m : Members(r)) *m *= scale;
  }
}

// What a hitter brings to his cards besides the season line.
struct HitterTraits {
  char speed = 'C';
  double hitZ = 0;      // how well he hits for average, in spreads of his peers
  double contactZ = 0;  // how rarely he strikes out
  BattedBallProfile profile;
};

int PowerRating(double homeRuns, double leagueHomeRuns) {
  const double ratio = leagueHomeRuns > 0 ? homeRuns / leagueHomeRuns : 0;
  constexpr double kLimits[] = {0.35, 0.7, 1.0, 1.35, 1.9};
  int power = 0;
  while (power < 5 && ratio >= kLimits[power]) ++power;
  return power;
}

// A hitter card with everything but the cells filled from the player.
struct CardPlayer {
  std::string name;
  std::string positionText;
  std::string arm;
  int16_t range = 2, error = 10, secondRange = -1, secondError = -1;
  char speed = 'C';
  int16_t stealRating = 0, autoSteal = 0;
  Bats bats = Bats::Right;
  int16_t power = 0;
  float grade = 10.0f;
  int16_t gradeAdjustment = 0;
  int16_t ratingLevel = 3;
  std::string gradeLetter = "C";
  int16_t doublePlay = 2;
  std::string bunt = "Fr";
  int atBats = 0;
  EventRates season;
  Platoon platoon;
  BattedBallProfile profile;
  double hitByPitch = 0;  // per plate appearance, out of his walks
  // Seeds the draws of his card cells: a stream of their own, so that how
  // many cells a card gets of each kind moves no other draw of the club.
  uint64_t cellKey = 0;
};

int16_t RunsBattedIn(const EventRates& r, int atBats, double runsPerGame) {
  const double perPlateAppearance =
      (1.55 * r.homeRun + 0.45 * (r.dbl + r.triple) + 0.17 * r.single + 0.03 * r.walk + 0.015) * runsPerGame / 4.5;
  return static_cast<int16_t>(std::lround(perPlateAppearance * atBats / r.AtBatShare()));
}

// The card for one hand, its cells drawn from the line against that hand.
HitterCard BuildHitterCard(const CardPlayer& p, bool vsLeft) {
  HitterCard c;
  c.Name = p.name;
  // Both cards stand for some at-bats, so that the player may bat against
  // either hand.
  const int least = p.atBats >= 2 ? 1 : 0;
  const int vsLeftAtBats =
      std::clamp(static_cast<int>(std::lround(p.atBats * p.platoon.vsLeftShare)), least, p.atBats - least);
  c.CardAtBats = static_cast<int16_t>(vsLeft ? vsLeftAtBats : p.atBats - vsLeftAtBats);
  c.PositionText = p.positionText;
  c.ArmLetter = p.arm;
  c.RangeRating = p.range;
  c.ErrorRating = p.error;
  c.SpeedLetter = std::string(1, p.speed);
  c.StealRating = p.stealRating;
  c.AutoStealRating = p.autoSteal;
  c.Bats = p.bats == Bats::Left ? "LEFT" : p.bats == Bats::Right ? "RIGHT" : "BOTH";
  c.Power = p.power;
  c.GradeSelector = "N";
  c.BracketWord = "NORM";
  c.Unused50 = "    ";
  c.GradeAdjustmentR = p.gradeAdjustment;
  c.GradeAdjustmentOther = p.gradeAdjustment;
  c.GradeValue = p.grade;
  c.RatingLevel = p.ratingLevel;
  c.GradeLetter = p.gradeLetter;
  c.DoublePlayRating = p.doublePlay;
  c.BuntRating = p.bunt;
  c.Unused637 = 0;
  c.SecondRangeRating = p.secondRange;
  c.SecondErrorRating = p.secondError;
  const EventRates& hand = vsLeft ? p.platoon.vsLeft : p.platoon.vsRight;
  SeededRandom cells(MixKey(p.cellKey, vsLeft ? 1 : 2));
  const auto numbers =
      CardCellNumbers(hand, HitStandChance(p.grade, p.gradeAdjustment), p.profile, p.hitByPitch, cells);
  for (int k = 1; k <= kHitterCardCellCount; ++k) c.Cells[k] = CellText(k, numbers[k - 1]);
  return c;
}

// Both cards of a player. The season printed on them is the one the cells
// play: a whole number of cells cannot hit a line exactly, so the printed
// averages, home runs and runs batted in are those the cards give at the
// player's at-bats. Returns that season line.
EventRates BuildHitterCards(const CardPlayer& p, double runsPerGame, HitterCard& vsLeft, HitterCard& vsRight) {
  vsLeft = BuildHitterCard(p, true);
  vsRight = BuildHitterCard(p, false);
  const EventRates left = ExpectedCardRates(vsLeft), right = ExpectedCardRates(vsRight);
  const double leftPlateAppearances = vsLeft.CardAtBats / left.AtBatShare();
  const double rightPlateAppearances = vsRight.CardAtBats / right.AtBatShare();
  const double total = leftPlateAppearances + rightPlateAppearances;
  const EventRates season =
      total > 0 ? Blend(left, leftPlateAppearances / total, right, rightPlateAppearances / total) : right;
  const auto homeRuns = static_cast<int16_t>(std::lround(season.homeRun * total));
  const int16_t runsBattedIn = RunsBattedIn(season, p.atBats, runsPerGame);
  for (HitterCard* card : {&vsLeft, &vsRight}) {
    card->Average = RateText((card == &vsLeft ? left : right).Average());
    card->SecondAverage = RateText(season.Average());
    card->HomeRuns = homeRuns;
    card->RunsBattedIn = runsBattedIn;
    card->OnBaseVsRight = RateText(right.OnBase());
    card->OnBaseVsLeft = RateText(left.OnBase());
    card->SluggingVsRight = RateText(right.Slugging());
    card->SluggingVsLeft = RateText(left.Slugging());
  }
  return season;
}

float RoundToHalf(double value, double low, double high) {
  return static_cast<float>(std::round(std::clamp(value, low, high) * 2) / 2);
}

int16_t DrawGradeAdjustment(float grade, RandomSource& rng) {
  const double draw = rng.Uniform();
  int16_t adjustment = draw < 0.70 ? 0 : draw < 0.88 ? -1 : draw < 0.97 ? -2 : -3;
  // Grade 5.5 with -3 reads "-67", which no flip card number can fail.
  if (grade == 5.5f && adjustment == -3) adjustment = -2;
  return adjustment;
}

// ================================================================ pitchers

// How many of the seven pitcher's-die numbers a pitcher's HIT column
// answers; symmetric about the league's average card.
constexpr std::pair<int, double> kHitColumnSizes[] = {{2, 1}, {3, 2}, {4, 4}, {5, 2}, {6, 1}};

struct PitcherPlan {
  PitcherRole role;
  int rank;
};

std::vector<PitcherPlan> PitcherPlans(int pitchers) {
  std::vector<PitcherPlan> plans;
  for (int r = 1; r <= 5; ++r) plans.push_back({PitcherRole::Starter, r});
  plans.push_back({PitcherRole::Closer, 1});
  plans.push_back({PitcherRole::SetupRight, 1});
  plans.push_back({PitcherRole::SetupLeft, 1});
  plans.push_back({PitcherRole::Middle, 1});
  plans.push_back({PitcherRole::Long, 1});
  if (pitchers >= 11) plans.push_back({PitcherRole::Middle, 2});
  if (pitchers >= 12) plans.push_back({PitcherRole::Long, 2});
  return plans;
}

bool SixEnduranceSeason(int code) { return SeasonHas(code, &SeasonFacts::shortRelieversTireSooner); }

// The endurance a reliever enters with; the card shows it as his fatigue.
int16_t ReliefFatigue(PitcherRole role, const std::string& throws, int code) {
  switch (role) {
    case PitcherRole::Long:
      return 11;
    case PitcherRole::Closer:
      return SixEnduranceSeason(code) ? 6 : 8;
    case PitcherRole::SetupLeft:
      return throws == "L" && SixEnduranceSeason(code) ? 6 : 8;
    default:
      return 8;
  }
}

// The out a pitcher's column entry plays: ground balls for a ground-ball
// pitcher, flies and pop-ups otherwise.
std::string PitcherOutNumber(double groundBalls, double longFlies, RandomSource& rng) {
  const double draw = rng.Uniform();
  int family;
  if (draw < groundBalls)
    family = Chance(rng, 0.4) ? kHardGrounder : kRoutineGrounder;
  else if (draw < groundBalls + 0.12)
    family = kPopUp;
  else if (draw < groundBalls + 0.18)
    family = kFoulPop;
  else {
    const double fly = rng.Uniform();
    family = fly < longFlies ? kLongFly : fly < longFlies + (1 - longFlies) * 0.65 ? kNormalFly : kShortFly;
  }
  const auto& columns = kOutNumbers[family];
  return PickNumber(columns[rng.Below(static_cast<int>(columns.size()))], rng);
}

// A rating column: `count` entries for distinct die values of `low`..`high`,
// each at the entry of its value (value - low), the rest blank.
std::array<std::string, kPitcherColumnEntryCount> RatingColumn(int count, int low, int high, double groundBalls,
                                                               double longFlies, double strikeoutShare,
                                                               RandomSource& rng) {
  std::vector<int> values(high - low + 1);
  std::iota(values.begin(), values.end(), low);
  Shuffle(values, rng);
  values.resize(std::clamp(count, 0, high - low + 1));
  std::array<std::string, kPitcherColumnEntryCount> column;
  for (auto& entry : column) entry = std::string(kPitcherColumnEntryWidth, ' ');
  for (int v : values) {
    const std::string number =
        Chance(rng, strikeoutShare) ? kStrikeoutNumber : PitcherOutNumber(groundBalls, longFlies, rng);
    column[v - low] = ColumnEntry(v, number);
  }
  return column;
}

std::string BalkRating(RandomSource& rng) {
  static constexpr std::pair<const char*, double> kBalk[] = {{"Ex", 5}, {"Vg", 30}, {"Fr", 40}, {"Md", 15}, {"Pr", 10}};
  return PickWeighted<const char*>(kBalk, rng);
}

// ================================================================ lineups

struct LineupCandidate {
  size_t hitter;
  double average, onBase, slugging;
  int16_t autoSteal;
  bool designatedHitter;
  int16_t position;
};

std::array<LineupSlot, 9> BuildLineup(const std::vector<MadeHitter>& hitters, bool vsLeft, bool dhLast) {
  std::vector<LineupCandidate> pool;
  for (size_t i = 0; i < hitters.size(); ++i) {
    const MadeHitter& h = hitters[i];
    if (!h.regular) continue;
    const HitterCard& card = vsLeft ? h.vsLeft : h.vsRight;
    const EventRates r = ExpectedCardRates(card);
    pool.push_back({i, r.Average(), r.OnBase(), r.Slugging(), card.AutoStealRating, h.designatedHitter,
                    static_cast<int16_t>(h.designatedHitter ? 0 : h.positions[1])});
  }
  std::array<LineupSlot, 9> lineup;
  std::vector<bool> taken(pool.size(), false);
  auto place = [&](int slot, auto score, bool allowDh) {
    int best = -1;
    for (size_t c = 0; c < pool.size(); ++c) {
      if (taken[c] || (pool[c].designatedHitter && !allowDh)) continue;
      if (best < 0 || score(pool[c]) > score(pool[best])) best = static_cast<int>(c);
    }
    if (best < 0) return;
    taken[best] = true;
    lineup[slot - 1] = {hitters[pool[best].hitter].code, pool[best].position};
  };
  const bool allowDh = !dhLast;
  auto slugging = [](const LineupCandidate& c) { return c.slugging; };
  place(
      3, [](const LineupCandidate& c) { return c.average + c.slugging; }, allowDh);
  place(4, slugging, allowDh);
  place(
      1, [](const LineupCandidate& c) { return c.onBase + (c.autoSteal >= 2  ? 0.1
                                                           : c.autoSteal < 0 ? -0.1
                                                                             : 0); },
      allowDh);
  place(5, slugging, allowDh);
  place(6, slugging, allowDh);
  place(
      2, [](const LineupCandidate& c) { return c.onBase; }, allowDh);
  place(7, slugging, allowDh);
  place(8, slugging, allowDh);
  place(9, slugging, true);
  return lineup;
}

// ================================================================ files

std::filesystem::path InClubFolder(const MadeClub& club, const std::string& name) { return club.spec.folder / name; }

void WriteLineupFile(const std::filesystem::path& file, const std::array<LineupSlot, 9>& lineup) {
  TextFormWriter out;
  for (const LineupSlot& slot : lineup) {
    // The batter code as the roster holds it, 20 characters.
    std::string name = slot.code;
    if (!name.empty()) name.resize(20, ' ');
    out.Line(FormatQuoted(name) + "," + FormatInteger(slot.position));
  }
  WriteFileAtomically(file, out.Contents());
}

}  // namespace

// ================================================================ targets

LeagueTargets LeagueTargetsOf(int leagueSeasonCode) {
  const LeagueRates& r = LeagueRatesOf(leagueSeasonCode);
  LeagueTargets t;
  t.seasonGames = SeasonLength(leagueSeasonCode);
  t.atBatsPerGame = kOutsInAtBatsPerGame / (1 - r.avg);
  const double tripleShare = r.year < 1980 ? kTripleShareBefore1980 : kTripleShareLater;
  t.league = FromSeasonLine(r.avg, r.obp, r.slg, r.homeRunsPerGame / t.atBatsPerGame, tripleShare * r.avg,
                            r.strikeoutsPerGame / t.atBatsPerGame);
  // Pitchers at the plate: about .145/.180/.185, striking out twice as often
  // as the league.
  const double leagueStrikeoutsPerAtBat = r.strikeoutsPerGame / t.atBatsPerGame;
  t.pitchers = FromSeasonLine(0.145, 0.180, 0.185, 0.004, 0.002, std::min(0.42, 2.2 * leagueStrikeoutsPerAtBat));
  const bool dhLeague = r.league == League::American && SeasonHas(leagueSeasonCode, &SeasonFacts::designatedHitter);
  t.pitcherShare = dhLeague ? kPitcherShareWithDh : kPitcherShareWithoutDh;
  t.positionPlayers = Blend(t.league, 1 / (1 - t.pitcherShare), t.pitchers, -t.pitcherShare / (1 - t.pitcherShare));
  // What the engine's plays make of the cards, measured league by league.
  const LeagueCalibration& c = LeagueCalibrationOf(leagueSeasonCode);
  for (EventRates* rates : {&t.positionPlayers, &t.pitchers}) {
    rates->walk *= c.walk;
    rates->single *= c.single;
    rates->dbl *= c.dbl;
    rates->triple *= c.triple;
    rates->homeRun *= c.homeRun;
    rates->strikeout *= c.strikeout;
  }
  return t;
}

// ================================================================ card model

double HitStandChance(float grade, int16_t gradeAdjustment, bool runnersInScoringPosition) {
  const double die = PitcherDieStandChance();
  const std::string text = GradeText(grade, gradeAdjustment);
  if (text.empty()) return die;
  const size_t open = text.find('(');
  if (open == std::string::npos) {
    const double value = std::stod(text);
    if (value >= 0 && value <= 4) {
      // Low-average batters: the chart's R face, else a number the average
      // pitcher's column answers with a chance of entries / 7.
      const int index = static_cast<int>(std::lround(grade * 2));
      const double rangeFace = (index >= 0 && index <= 8 ? kLowAverageRangeRolls[index] : 0) / 36.0;
      return rangeFace * (1 - ReferenceRangeCheckOutChance()) +
             (1 - rangeFace) * (1 - kReferenceHitColumnEntries / 7.0);
    }
    const double atLeast = ShareOfFlipNumbersAtLeast(static_cast<int>(value));
    return atLeast + (1 - atLeast) * die;
  }
  if (open == 0) {
    // "(n)": the die, except that a number above n with a runner in scoring
    // position is a scoring-position out.
    if (!runnersInScoringPosition) return die;
    const int n = std::stoi(text.substr(1, 2));
    return (1 - ShareOfFlipNumbersAtLeast(n + 1)) * die;
  }
  // "n(m)": n without a runner in scoring position, m with one.
  const int n = std::stoi(text.substr(0, 2));
  const int m = std::stoi(text.substr(open + 1, 2));
  if (!runnersInScoringPosition) {
    const double atLeast = ShareOfFlipNumbersAtLeast(n);
    return atLeast + (1 - atLeast) * die;
  }
  const double stands = std::max(0.0, ShareOfFlipNumbersAtLeast(n) - ShareOfFlipNumbersAtLeast(m + 1));
  const double toDie = 1 - ShareOfFlipNumbersAtLeast(std::min(n, m + 1));
  return stands + toDie * die;
}

double HitStandChance(float grade, int16_t gradeAdjustment) {
  return (1 - kScoringPositionShare) * HitStandChance(grade, gradeAdjustment, false) +
         kScoringPositionShare * HitStandChance(grade, gradeAdjustment, true);
}

CellEvent CellEventOf(std::string_view cell) {
  std::string text = TrimBlanks(cell);
  if (text.size() <= 4) return CellEvent::Unknown;
  text = text.substr(4);
  std::erase_if(text, [](char c) { return c == '*' || c == 'e' || c == 'r' || c == 's'; });
  text = TrimBlanks(text);
  const auto& events = CellEvents();
  const auto it = events.find(text);
  return it == events.end() ? CellEvent::Unknown : it->second;
}

EventRates ExpectedCardRates(const HitterCard& card) {
  std::array<int, 9> counts{};
  for (int k = 1; k <= kHitterCardCellCount; ++k) ++counts[static_cast<size_t>(CellEventOf(card.Cells[k]))];
  const int16_t adjustment =
      ToUpperAscii(card.GradeSelector) == "R" ? card.GradeAdjustmentR : card.GradeAdjustmentOther;
  const double stands = HitStandChance(card.GradeValue, adjustment);
  auto share = [&](CellEvent e) { return counts[static_cast<size_t>(e)] / 36.0; };
  EventRates r;
  r.walk = share(CellEvent::Walk) + share(CellEvent::HitByPitch) * stands;
  r.strikeout = share(CellEvent::Strikeout);
  r.single = share(CellEvent::Single) * stands;
  r.dbl = share(CellEvent::Double) * stands;
  r.triple = share(CellEvent::Triple) * stands;
  r.homeRun = share(CellEvent::HomeRun) * stands;
  return r;
}

// ================================================================ the club

namespace {

// What the steps that make a club share: its league-season.
struct ClubContext {
  const ClubSpec& spec;
  const LeagueRates& league;
  LeagueTargets targets;
  int code;
  bool olderSeason;
  double gameScale;
  // Keys the card cells' streams, player by player.
  uint64_t cardKey;
};

// Names: codes differ in their first four characters, so no two players
// share a file and no batter is taken for one of his club's pitchers.
std::vector<PersonName> DrawNames(RandomSource& rng, std::set<std::string>* seasonStems) {
  std::vector<PersonName> names;
  std::set<std::string> prefixes;
  while (static_cast<int>(names.size()) < 25) {
    PersonName name = DrawPersonName(rng);
    const std::string code = PlayerCode(name);
    if (seasonStems && seasonStems->count(FileStem(code))) continue;
    if (!prefixes.insert(code.substr(0, 4)).second) continue;
    if (seasonStems) seasonStems->insert(FileStem(code));
    names.push_back(std::move(name));
  }
  return names;
}

// ------------------------------------------------ position players

// A position player's season line, batted balls and at-bats, drawn around
// the league's position players and the hitting of his position.
void DrawHitterLine(const HitterSlot& slot, const ClubContext& ctx, RandomSource& rng, CardPlayer& p, HitterTraits& t) {
  const LeagueTargets& targets = ctx.targets;
  const int primary = slot.designatedHitter ? 10 : slot.positions.front();
  const PositionOffense& offense = kPositionOffense[primary];

  static constexpr std::pair<char, double> kSpeedCatcher[] = {{'A', 2}, {'B', 18}, {'C', 80}};
  static constexpr std::pair<char, double> kSpeedMiddle[] = {{'A', 25}, {'B', 45}, {'C', 30}};
  static constexpr std::pair<char, double> kSpeedCorner[] = {{'A', 10}, {'B', 35}, {'C', 55}};
  const bool middle = primary == 4 || primary == 6 || primary == 8;
  const bool slow = primary == 2 || primary == 3 || primary == 10;
  // The league's running lean moves that share of the runners of each
  // speed one speed up: the extra bases its runners take.
  const auto& speeds = slow ? kSpeedCatcher : middle ? kSpeedMiddle : kSpeedCorner;
  const double up = std::clamp(LeagueCalibrationOf(ctx.code).speedLean, 0.0, 1.0);
  const std::pair<char, double> leaned[] = {{'A', speeds[0].second + up * speeds[1].second},
                                            {'B', (1 - up) * speeds[1].second + up * speeds[2].second},
                                            {'C', (1 - up) * speeds[2].second}};
  t.speed = PickWeighted<char>(leaned, rng);
  t.hitZ = Normal(rng);
  const double powerZ = Normal(rng);
  t.contactZ = Normal(rng);

  EventRates r = targets.positionPlayers;
  const double hitFactor = offense.hits * std::exp(0.075 * t.hitZ) * (slot.regular ? 1.02 : 0.95);
  r.homeRun *= offense.power * std::exp(0.38 * powerZ - 0.07);
  r.dbl *= std::exp(0.12 * Normal(rng) + 0.15 * powerZ);
  r.triple *= (t.speed == 'A' ? 2.2 : t.speed == 'B' ? 1.1 : 0.5) * Factor(rng, 0.2);
  r.single = std::max(0.06, targets.positionPlayers.Hits() * hitFactor - r.homeRun - r.dbl - r.triple);
  r.walk *= std::exp(0.30 * Normal(rng) + 0.10 * powerZ);
  r.strikeout *= std::exp(0.25 * -t.contactZ + 0.20 * powerZ);
  p.season = r;

  t.profile.speed = t.speed;
  t.profile.groundBallOuts = std::clamp(0.46 - 0.05 * powerZ + 0.03 * Normal(rng), 0.34, 0.58);
  t.profile.longFlies = std::clamp((0.22 + 0.08 * powerZ) * LeagueCalibrationOf(ctx.code).longFly, 0.05, 0.9);

  double atBats = slot.designatedHitter ? 520 + 50 * Normal(rng)
                  : slot.regular        ? (primary == 2 ? 470 : 560) + 45 * Normal(rng)
                  : primary == 2        ? 200 + 40 * Normal(rng)
                                        : Between(rng, 90, 280);
  p.atBats = static_cast<int>(std::max(40.0, atBats * ctx.gameScale));
}

// The club's line: its position players' plate appearances, weighted,
// come out at the league's position players' line times the club's own
// strength, so that over many clubs the league's line holds. (Twice, as
// the walks move the weights a little.)
void FitClubLine(std::vector<CardPlayer>& players, const LeagueTargets& targets, RandomSource& rng) {
  const std::array<double, kEventKinds> clubFactor = {Factor(rng, 0.06), Factor(rng, 0.025), Factor(rng, 0.05),
                                                      Factor(rng, 0.10), Factor(rng, 0.12),  Factor(rng, 0.07)};
  const auto target = Values(targets.positionPlayers);
  for (int pass = 0; pass < 2; ++pass) {
    std::array<double, kEventKinds> sums{};
    double plateAppearances = 0;
    for (const CardPlayer& p : players) {
      const double pa = p.atBats / p.season.AtBatShare();
      plateAppearances += pa;
      const auto v = Values(p.season);
      for (size_t k = 0; k < kEventKinds; ++k) sums[k] += pa * v[k];
    }
    for (CardPlayer& p : players) {
      const auto m = Members(p.season);
      for (size_t k = 0; k < kEventKinds; ++k) *m[k] *= clubFactor[k] * target[k] * plateAppearances / sums[k];
      KeepOuts(p.season, 0.30);
    }
  }
}

// At-bats: the club's position players take the league's share of them.
void ShareOutAtBats(std::vector<CardPlayer>& players, const LeagueTargets& targets) {
  const double wanted = (1 - targets.pitcherShare) * targets.atBatsPerGame * targets.seasonGames;
  double total = 0;
  for (const CardPlayer& p : players) total += p.atBats;
  for (CardPlayer& p : players) p.atBats = static_cast<int>(std::lround(p.atBats * wanted / total));
}

// Arm, range and error at his first position, and at his second where the
// league-season's cards rate one.
void DrawFielding(const HitterSlot& slot, const ClubContext& ctx, RandomSource& rng, CardPlayer& p) {
  const LeagueRates& league = ctx.league;
  const int primary = slot.positions.front();
  static constexpr std::pair<const char*, double> kArmCatcher[] = {
      {"A", 10}, {"B", 25}, {"C", 35}, {"D", 20}, {"E", 10}};
  static constexpr std::pair<const char*, double> kArmFielder[] = {{"A", 15}, {"B", 35}, {"C", 35}, {"D", 15}};
  p.arm = primary == 2 ? PickWeighted<const char*>(kArmCatcher, rng) : PickWeighted<const char*>(kArmFielder, rng);
  static constexpr std::pair<int16_t, double> kRanges[] = {
      {1, kRangeRatingShares[1]}, {2, kRangeRatingShares[2]}, {3, kRangeRatingShares[3]}, {4, kRangeRatingShares[4]}};
  p.range = PickWeighted<int16_t>(kRanges, rng);
  // The league's fielding leans the error ratings (a lean between whole
  // numbers leans a share of the fielders one further).
  const double lean = LeagueCalibrationOf(ctx.code).errorLean;
  const int errorLean = static_cast<int>(std::floor(lean)) + (Chance(rng, lean - std::floor(lean)) ? 1 : 0);
  p.error =
      static_cast<int16_t>(std::clamp(static_cast<int>(std::lround(kPositionErrorRating[primary] + 2.5 * Normal(rng))) -
                                          (league.year < 1970 ? 1 : 0) - errorLean,
                                      3, 19));
  if (HasSecondPositionRatings(ctx.code) && slot.positions.size() > 1) {
    p.secondRange = static_cast<int16_t>(std::clamp(p.range + rng.Below(2), 1, 4));
    p.secondError = static_cast<int16_t>(std::clamp(p.error - rng.Below(3), 1, 19));
  }
}

// Steal ratings by speed; the league's running game leans the automatic ones
// (a lean between whole numbers leans a share of the runners one further).
void DrawRunning(int leagueSeasonCode, RandomSource& rng, CardPlayer& p) {
  const double lean = LeagueCalibrationOf(leagueSeasonCode).stealLean;
  const int stealLean = static_cast<int>(std::floor(lean)) + (Chance(rng, lean - std::floor(lean)) ? 1 : 0);
  switch (p.speed) {
    case 'A':
      p.stealRating = static_cast<int16_t>(Between(rng, 1, 3));
      p.autoSteal = static_cast<int16_t>(Between(rng, 3, 6) + stealLean);
      break;
    case 'B':
      p.stealRating = static_cast<int16_t>(Between(rng, -1, 1));
      p.autoSteal = static_cast<int16_t>(Between(rng, 0, 3) + stealLean);
      break;
    default:
      p.stealRating = static_cast<int16_t>(Between(rng, -4, -2));
      p.autoSteal = static_cast<int16_t>(Between(rng, -3, 0));
      break;
  }
}

// Power from his line, grade from how he hits for average, then his double
// play and bunt ratings.
void DrawHittingRatings(const HitterSlot& slot, const HitterTraits& t, const LeagueTargets& targets, RandomSource& rng,
                        CardPlayer& p) {
  const int primary = slot.positions.front();
  p.power = static_cast<int16_t>(PowerRating(p.season.homeRun, targets.league.homeRun));
  p.grade = RoundToHalf(12.0 + 1.8 * t.hitZ + 0.8 * Normal(rng) - (slot.regular ? 0 : 1.0), 7.0, 17.5);
  p.gradeAdjustment = DrawGradeAdjustment(p.grade, rng);
  p.ratingLevel = static_cast<int16_t>(Between(rng, 2, 4));
  const double contact = t.contactZ + 0.5 * t.hitZ;
  p.gradeLetter = contact > 0.8 ? "A" : contact > 0 ? "B" : contact > -0.8 ? "C" : "D";
  if (primary == 4 || primary == 6) {
    static constexpr std::pair<int16_t, double> kPivot[] = {{0, 30}, {1, 35}, {2, 25}, {3, 10}};
    p.doublePlay = PickWeighted<int16_t>(kPivot, rng);
  } else {
    p.doublePlay = static_cast<int16_t>(Between(rng, 1, 4));
  }
  if (p.speed == 'A' && p.power <= 1)
    p.bunt = Chance(rng, 0.5) ? "Ex" : "Vg";
  else if (p.power >= 4)
    p.bunt = Chance(rng, 0.6) ? "Pr" : "Md";
  else {
    static constexpr std::pair<const char*, double> kBunts[] = {{"Vg", 25}, {"Fr", 45}, {"Md", 30}};
    p.bunt = PickWeighted<const char*>(kBunts, rng);
  }
}

// One position player, his line already fitted to the club's: his ratings
// and both his cards.
MadeHitter MakePositionPlayer(size_t index, const HitterSlot& slot, const HitterTraits& t, const PersonName& name,
                              const ClubContext& ctx, RandomSource& rng, CardPlayer& p) {
  p.cellKey = MixKey(ctx.cardKey, index);
  const int primary = slot.positions.front();
  p.name = CardName(name);
  p.positionText = PositionText(slot.positions, slot.designatedHitter);

  static constexpr std::pair<Bats, double> kBatsInfield[] = {{Bats::Left, 22}, {Bats::Right, 65}, {Bats::Both, 13}};
  static constexpr std::pair<Bats, double> kBatsCorner[] = {{Bats::Left, 40}, {Bats::Right, 50}, {Bats::Both, 10}};
  const bool corner = primary == 3 || primary == 7 || primary == 9 || slot.designatedHitter;
  p.bats = PickWeighted<Bats>(corner ? std::span(kBatsCorner) : std::span(kBatsInfield), rng);
  p.platoon = SplitByHand(p.season, p.bats);
  p.speed = t.speed;
  p.profile = t.profile;
  DrawFielding(slot, ctx, rng, p);
  DrawRunning(ctx.code, rng, p);
  p.hitByPitch = LeagueCalibrationOf(ctx.code).hitByPitch;
  DrawHittingRatings(slot, t, ctx.targets, rng, p);

  MadeHitter h;
  h.name = name;
  h.code = PlayerCode(name);
  h.regular = slot.regular;
  h.designatedHitter = slot.designatedHitter;
  for (size_t k = 0; k < slot.positions.size() && k < 4; ++k) h.positions[k + 1] = slot.positions[k];
  h.bats = p.bats;
  h.throws = (corner && p.bats == Bats::Left && Chance(rng, 0.6)) ? "L" : "R";
  h.atBats = p.atBats;
  h.season = BuildHitterCards(p, ctx.league.runsPerGame, h.vsLeft, h.vsRight);
  return h;
}

// The position players: all their lines first, fitted together to the
// club's line and at-bats, then each one's ratings and cards.
void MakePositionPlayers(const ClubContext& ctx, const std::vector<PersonName>& names, int positionPlayers,
                         RandomSource& rng, MadeClub& club) {
  const auto slots = HitterSlots(ctx.spec.designatedHitter, positionPlayers, rng);
  std::vector<CardPlayer> players(slots.size());
  std::vector<HitterTraits> traits(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) DrawHitterLine(slots[i], ctx, rng, players[i], traits[i]);
  FitClubLine(players, ctx.targets, rng);
  ShareOutAtBats(players, ctx.targets);
  for (size_t i = 0; i < slots.size(); ++i)
    club.hitters.push_back(MakePositionPlayer(i, slots[i], traits[i], names[i], ctx, rng, players[i]));
}

// ------------------------------------------------ pitchers

// How many numbers each pitcher's HIT column answers.
std::vector<int> DrawHitColumnSizes(const std::vector<PitcherPlan>& plans, RandomSource& rng) {
  std::vector<int> quality;
  for (size_t i = 0; i < plans.size(); ++i) quality.push_back(PickWeighted<int>(kHitColumnSizes, rng));
  // The rotation goes best first; the best of the bullpen closes.
  std::sort(quality.begin(), quality.begin() + 5, std::greater<>());
  std::sort(quality.begin() + 5, quality.end(), std::greater<>());
  return quality;
}

// "L" or "R" for each pitcher; the rotation has at least one left-hander.
std::vector<std::string> DrawThrowingHands(const std::vector<PitcherPlan>& plans, RandomSource& rng) {
  std::vector<std::string> throws(plans.size());
  bool leftStarter = false;
  for (size_t i = 0; i < plans.size(); ++i) {
    throws[i] = plans[i].role == PitcherRole::SetupLeft ? "L" : Chance(rng, 0.27) ? "L" : "R";
    if (plans[i].role == PitcherRole::Starter && throws[i] == "L") leftStarter = true;
  }
  if (!leftStarter) throws[2] = "L";
  return throws;
}

// Each pitcher's games, starts and innings pitched.
struct PitcherWorkloads {
  std::vector<int> games, starts, innings;
};

// The bullpen's games, and its innings shared out by role.
void DrawBullpenWorkloads(const std::vector<PitcherPlan>& plans, const ClubContext& ctx, double bullpenInnings,
                          RandomSource& rng, PitcherWorkloads& work) {
  const bool olderSeason = ctx.olderSeason;
  std::vector<int>& games = work.games;
  std::vector<double> weights(plans.size(), 0);
  for (size_t i = 5; i < plans.size(); ++i) {
    switch (plans[i].role) {
      case PitcherRole::Closer:
        weights[i] = olderSeason ? 95 : 72;
        games[i] = olderSeason ? 58 : 65;
        break;
      case PitcherRole::SetupRight:
      case PitcherRole::SetupLeft:
        weights[i] = 70;
        games[i] = 66;
        break;
      case PitcherRole::Middle:
        weights[i] = 75;
        games[i] = 50;
        break;
      default:
        weights[i] = 95;
        games[i] = 42;
        break;
    }
    games[i] = static_cast<int>(std::lround(games[i] * ctx.gameScale)) + Between(rng, -6, 6);
  }
  const double weightSum = std::accumulate(weights.begin(), weights.end(), 0.0);
  for (size_t i = 5; i < plans.size(); ++i)
    work.innings[i] = static_cast<int>(std::lround(bullpenInnings * weights[i] / weightSum));
}

// Starts and innings: the rotation takes the club's starts, the bullpen the
// rest of its innings.
PitcherWorkloads DrawWorkloads(const std::vector<PitcherPlan>& plans, const std::vector<int>& quality,
                               const ClubContext& ctx, RandomSource& rng) {
  const LeagueTargets& targets = ctx.targets;
  const std::array<double, 5> startShares = ctx.olderSeason ? std::array<double, 5>{0.24, 0.23, 0.22, 0.18, 0.13}
                                                            : std::array<double, 5>{0.21, 0.205, 0.20, 0.195, 0.19};
  const double inningsPerStart = ctx.olderSeason ? 6.9 : 6.1;
  const double teamInnings = targets.seasonGames * 8.95;
  PitcherWorkloads work{std::vector<int>(plans.size()), std::vector<int>(plans.size()), std::vector<int>(plans.size())};
  std::vector<int>& games = work.games;
  std::vector<int>& starts = work.starts;
  std::vector<int>& innings = work.innings;
  int startsLeft = targets.seasonGames;
  double starterInnings = 0;
  for (int s = 0; s < 5; ++s) {
    starts[s] = s == 4 ? startsLeft : static_cast<int>(std::lround(startShares[s] * targets.seasonGames));
    startsLeft -= starts[s];
    games[s] = starts[s] + Between(rng, 0, 4);
    innings[s] = static_cast<int>(
        std::lround(starts[s] * (inningsPerStart + 0.25 * (quality[s] - 4)) + (games[s] - starts[s]) * 2));
    starterInnings += innings[s];
  }
  DrawBullpenWorkloads(plans, ctx, std::max(200.0, teamInnings - starterInnings), rng, work);
  return work;
}

// Pitchers at the plate: starters most, relievers now and then; all of
// them together take the league's share of the club's at-bats.
std::vector<double> PitcherAtBats(const PitcherWorkloads& work, const LeagueTargets& targets) {
  std::vector<double> pitcherAtBats(work.games.size());
  double total = 0;
  for (size_t i = 0; i < pitcherAtBats.size(); ++i) {
    pitcherAtBats[i] = i < 5 ? work.starts[i] * 2.3 + 1 : work.games[i] * 0.25 + 1;
    total += pitcherAtBats[i];
  }
  const double wanted = targets.pitcherShare * targets.atBatsPerGame * targets.seasonGames;
  for (double& ab : pitcherAtBats) ab = std::max(2.0, std::round(ab * wanted / total));
  return pitcherAtBats;
}

// What a pitcher's two cards share: his season and his ratings.
struct PitcherRatings {
  int games = 0, starts = 0, innings = 0;
  double era = 0;
  int decisions = 0, wins = 0, saves = 0;
  double homeRunLean = 0, groundBalls = 0;
  double longFlies = 0;  // share of his column's flies that are long flies
  int walkEntries = 0, strikeoutEntries = 0;
  int16_t fatigue = 0, hold = 0, holdAdjustment = 0, wildPitch = 0;
  std::string balk, early = "C", late = "C";
};

// Pitcher i's season and ratings; a starter's fatigue goes into mp.
PitcherRatings DrawPitcherRatings(size_t i, const PitcherWorkloads& work, const ClubContext& ctx, RandomSource& rng,
                                  MadePitcher& mp) {
  const bool olderSeason = ctx.olderSeason;
  const int quality = mp.hitColumnEntries;
  PitcherRatings r;
  r.games = work.games[i];
  r.starts = work.starts[i];
  r.innings = work.innings[i];
  r.homeRunLean = Normal(rng);
  const double control = Normal(rng);
  const double stuff = Normal(rng);
  r.groundBalls = std::clamp(0.45 + 0.07 * Normal(rng), 0.30, 0.62);
  // The league's long flies: none at the usual lean, more where runners
  // tag up and score more often.
  r.longFlies = std::clamp(0.12 * (LeagueCalibrationOf(ctx.code).longFly - 1), 0.0, 0.7);
  if (mp.role == PitcherRole::Starter)
    mp.starterFatigue = static_cast<int16_t>(
        std::clamp(static_cast<int>(std::lround(22 + 2.5 * Normal(rng) + (olderSeason ? 2 : 0))), 17, 28));

  r.era = ctx.league.era *
          std::exp(0.14 * (kReferenceHitColumnEntries - quality) + 0.05 * r.homeRunLean + 0.07 * Normal(rng));
  r.decisions = i < 5 ? static_cast<int>(std::lround(r.starts * 0.72)) : std::max(0, r.innings / 12);
  const double winShare = std::clamp(0.5 + 0.07 * (quality - 4) + 0.05 * Normal(rng), 0.25, 0.75);
  r.wins = static_cast<int>(std::lround(r.decisions * winShare));
  if (mp.role == PitcherRole::Closer)
    r.saves = olderSeason ? Between(rng, 12, 24) : Between(rng, 24, 42);
  else if (mp.role == PitcherRole::SetupRight || mp.role == PitcherRole::SetupLeft)
    r.saves = Between(rng, 0, 5);
  else if (i >= 5)
    r.saves = Between(rng, 0, 2);

  r.fatigue = mp.role == PitcherRole::Starter ? mp.starterFatigue : ReliefFatigue(mp.role, mp.throws, ctx.code);
  // Lower holds runners better: the hold rating is added to the runner's
  // steal rating, the adjustment to his automatic steal number.
  r.hold = static_cast<int16_t>(mp.throws == "L" ? Between(rng, -2, -1) : Between(rng, -1, 1));
  r.holdAdjustment = static_cast<int16_t>(mp.throws == "L" ? Between(rng, -2, -1) : Between(rng, -1, 1));
  r.wildPitch = static_cast<int16_t>(Between(rng, 2, 6));
  r.balk = BalkRating(rng);
  if (mp.role == PitcherRole::Starter) {
    if (quality >= 5 && Chance(rng, 0.5)) r.early = Chance(rng, 0.5) ? "A" : "B";
    if (mp.starterFatigue <= 20 && Chance(rng, 0.5)) r.late = Chance(rng, 0.5) ? "D" : "E";
  }
  r.walkEntries = std::clamp(static_cast<int>(std::lround(2 + control)), 0, 5);
  r.strikeoutEntries = std::clamp(static_cast<int>(std::lround(2 - stuff)), 0, 4);
  return r;
}

// His card against left-handed batters or against right-handed ones.
PitcherCard BuildPitcherCard(const PersonName& name, const MadePitcher& mp, const PitcherRatings& r, bool vsLeftBatters,
                             RandomSource& rng) {
  PitcherCard c;
  c.Name = CardName(name);
  c.Unused20 = "    ";
  c.Era = FormatFixed(std::min(r.era, 99.0), 2);
  c.WonLost = std::to_string(r.wins) + "-" + std::to_string(r.decisions - r.wins);
  c.Saves = static_cast<int16_t>(r.saves);
  c.Games = static_cast<int16_t>(r.games);
  c.GamesStarted = static_cast<int16_t>(r.starts);
  c.InningsPitched = static_cast<int16_t>(r.innings);
  const bool sameSide = (mp.throws == "L") == vsLeftBatters;
  c.HomeRunRating = static_cast<int16_t>(
      std::clamp(static_cast<int>(std::lround(-4 + 1.8 * r.homeRunLean)) - (sameSide ? 1 : 0), -8, 0));
  c.HoldRating = r.hold;
  c.StealAdjustment = r.holdAdjustment;
  c.FatigueRating = r.fatigue;
  c.Throws = mp.throws == "L" ? "LEFT" : "RIGHT";
  c.Unused55 = " ";
  c.BracketWord = "NORM";
  c.HitColumn = RatingColumn(mp.hitColumnEntries, -3, 3, r.groundBalls, r.longFlies, 0.0, rng);
  c.WalkColumn = RatingColumn(r.walkEntries, -2, 3, r.groundBalls, r.longFlies, 0.25, rng);
  c.StrikeoutColumn = RatingColumn(r.strikeoutEntries, -3, 2, r.groundBalls, r.longFlies, 0.0, rng);
  c.Unused420 = "    ";
  c.EarlyGrade = r.early;
  c.LateGrade = r.late;
  c.WildPitchRating = r.wildPitch;
  c.Unused428 = 0;
  c.BalkRating = r.balk;
  return c;
}

// A pitcher's batting record: pitchers' hitting, each chance spread a little.
MadeHitter MakePitcherBatting(size_t index, const PersonName& name, const MadePitcher& mp, double atBats,
                              const ClubContext& ctx, RandomSource& rng) {
  CardPlayer p;
  // The pitchers' keys follow every position player's.
  p.cellKey = MixKey(ctx.cardKey, 100 + index);
  p.name = CardName(name);
  p.positionText = "P";
  p.arm = "C";
  p.range = static_cast<int16_t>(Between(rng, 2, 3));
  p.error = static_cast<int16_t>(
      std::clamp(static_cast<int>(std::lround(kPositionErrorRating[1] + 2.5 * Normal(rng))), 3, 19));
  p.speed = 'C';
  p.stealRating = -3;
  p.autoSteal = -3;
  p.bats =
      mp.throws == "L" ? (Chance(rng, 0.8) ? Bats::Left : Bats::Right) : (Chance(rng, 0.9) ? Bats::Right : Bats::Left);
  p.power = 0;
  p.grade = static_cast<float>(Between(rng, 2, 7)) / 2;
  p.gradeAdjustment = 0;
  p.ratingLevel = 3;
  p.gradeLetter = "D";
  p.doublePlay = 3;
  static constexpr std::pair<const char*, double> kPitcherBunts[] = {{"Vg", 20}, {"Fr", 40}, {"Md", 30}, {"Pr", 10}};
  p.bunt = PickWeighted<const char*>(kPitcherBunts, rng);
  p.atBats = static_cast<int>(atBats);
  p.season = ctx.targets.pitchers;
  const auto m = Members(p.season);
  for (double* v : m) *v *= Factor(rng, 0.15);
  KeepOuts(p.season, 0.30);
  p.platoon = SplitByHand(p.season, p.bats);
  p.profile.groundBallOuts = 0.45;
  p.profile.longFlies = 0.12;

  MadeHitter h;
  h.name = name;
  h.code = mp.code;
  h.pitcher = true;
  h.positions[1] = 1;
  h.bats = p.bats;
  h.throws = mp.throws;
  h.atBats = p.atBats;
  h.season = BuildHitterCards(p, ctx.league.runsPerGame, h.vsLeft, h.vsRight);
  return h;
}

// The staff, named after the position players: each pitcher with his cards,
// and his batting record after the position players'.
void MakePitchers(const ClubContext& ctx, const std::vector<PersonName>& names, int pitcherCount, RandomSource& rng,
                  MadeClub& club) {
  const auto plans = PitcherPlans(pitcherCount);
  const std::vector<int> quality = DrawHitColumnSizes(plans, rng);
  const std::vector<std::string> throws = DrawThrowingHands(plans, rng);
  const PitcherWorkloads work = DrawWorkloads(plans, quality, ctx, rng);
  const std::vector<double> pitcherAtBats = PitcherAtBats(work, ctx.targets);

  const size_t firstPitcherName = club.hitters.size();
  for (size_t i = 0; i < plans.size(); ++i) {
    const PitcherPlan& plan = plans[i];
    const PersonName& name = names[firstPitcherName + i];
    MadePitcher mp;
    mp.code = PlayerCode(name);
    mp.throws = throws[i];
    mp.role = plan.role;
    mp.rank = plan.rank;
    mp.hitColumnEntries = quality[i];
    const PitcherRatings ratings = DrawPitcherRatings(i, work, ctx, rng, mp);
    mp.vsLeft = BuildPitcherCard(name, mp, ratings, true, rng);
    mp.vsRight = BuildPitcherCard(name, mp, ratings, false, rng);
    club.pitchers.push_back(mp);
    club.hitters.push_back(MakePitcherBatting(i, name, mp, pitcherAtBats[i], ctx, rng));
  }
}

// ------------------------------------------------ roster

// Batting ranks, 1 best, by score; the pitchers' batting records rank last.
template <typename Score>
std::vector<int16_t> RankHitters(const std::vector<MadeHitter>& hitters, Score score) {
  const size_t n = hitters.size();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (hitters[a].pitcher != hitters[b].pitcher) return !hitters[a].pitcher;
    return score(a) > score(b);
  });
  std::vector<int16_t> ranks(n);
  for (size_t r = 0; r < n; ++r) ranks[order[r]] = static_cast<int16_t>(r + 1);
  return ranks;
}

// On-base plus slugging of a card; with runners in scoring position the
// grade's limits count too.
double OnBasePlusSlugging(const HitterCard& card, bool scoringPosition) {
  EventRates r = ExpectedCardRates(card);
  const int16_t adjustment = card.GradeAdjustmentOther;
  const double all = HitStandChance(card.GradeValue, adjustment);
  const double now = HitStandChance(card.GradeValue, adjustment, scoringPosition);
  for (double* v : {&r.single, &r.dbl, &r.triple, &r.homeRun}) *v *= now / all;
  return r.OnBase() + r.Slugging();
}

// A pitcher's roster record: his role and rank in it, and its fatigue.
RosterRecord PitcherRosterRecord(const MadePitcher& mp, int code) {
  RosterRecord r;
  r.PitcherStatus = 1;
  switch (mp.role) {
    case PitcherRole::Starter:
      r.PST = 1;
      r.SRANKING = static_cast<int16_t>(mp.rank);
      break;
    case PitcherRole::Closer:
      // The closer's two pairs are crossed: the flag at 30 goes with the
      // ranking at 36, the flag at 34 with the ranking at 32.
      r.PCR = 1;
      r.PCRR = static_cast<int16_t>(mp.rank);
      r.PCL = 1;
      r.PCLR = static_cast<int16_t>(mp.rank);
      break;
    case PitcherRole::SetupRight:
      r.PSMR = 1;
      r.PSMRR = static_cast<int16_t>(mp.rank);
      break;
    case PitcherRole::SetupLeft:
      r.PSML = 1;
      r.PSMLR = static_cast<int16_t>(mp.rank);
      break;
    case PitcherRole::Middle:
      r.PMR = 1;
      r.PMRR = static_cast<int16_t>(mp.rank);
      break;
    case PitcherRole::Long:
      r.PLREL = 1;
      r.PLRR = static_cast<int16_t>(mp.rank);
      break;
  }
  // The fatigue of his own role: the endurance he begins or enters with.
  const int16_t fatigue = ReliefFatigue(mp.role, mp.throws, code);
  r.PFATIGUE = mp.starterFatigue;
  if (mp.role == PitcherRole::Long) r.PLRF = fatigue;
  if (mp.role == PitcherRole::Middle) r.PMRF = fatigue;
  if (mp.role == PitcherRole::SetupRight || mp.role == PitcherRole::SetupLeft) r.SetupFatigue = fatigue;
  if (mp.role == PitcherRole::Closer) r.CloserFatigue = fatigue;
  r.PitcherCode = mp.code;
  r.PitcherCode.resize(20, ' ');
  r.PTHROWS = mp.throws;
  return r;
}

// The roster: every player as a batter, ranked against each hand, and the
// pitchers' records again as the pitchers.
void MakeRoster(MadeClub& club, int code) {
  const auto& hitters = club.hitters;
  const auto brrn = RankHitters(hitters, [&](size_t i) { return OnBasePlusSlugging(hitters[i].vsRight, false); });
  const auto brln = RankHitters(hitters, [&](size_t i) { return OnBasePlusSlugging(hitters[i].vsLeft, false); });
  const auto brrs = RankHitters(hitters, [&](size_t i) { return OnBasePlusSlugging(hitters[i].vsRight, true); });
  const auto brls = RankHitters(hitters, [&](size_t i) { return OnBasePlusSlugging(hitters[i].vsLeft, true); });

  std::map<std::string, RosterRecord> pitcherRecords;
  for (const MadePitcher& mp : club.pitchers) pitcherRecords[mp.code] = PitcherRosterRecord(mp, code);

  for (size_t i = 0; i < hitters.size(); ++i) {
    const MadeHitter& h = hitters[i];
    RosterRecord r = h.pitcher ? pitcherRecords.at(h.code) : RosterRecord{};
    r.BatterStatus = 0;
    r.BRRN = brrn[i];
    r.BRLN = brln[i];
    r.BRRS = brrs[i];
    r.BRLS = brls[i];
    r.Positions = h.positions;
    r.BatterCode = h.code;
    r.BatterCode.resize(20, ' ');
    r.PTHROWS = h.throws;
    r.ActiveRosterFlag = 1;
    club.roster.Hitters.push_back(r);
  }
  for (const MadePitcher& mp : club.pitchers) {
    const auto it =
        std::find_if(hitters.begin(), hitters.end(), [&](const MadeHitter& h) { return h.code == mp.code; });
    club.roster.Pitchers.push_back(club.roster.Hitters[static_cast<size_t>(it - hitters.begin())]);
  }
}

}  // namespace

MadeClub GenerateClub(const ClubSpec& spec, RandomSource& rng) {
  const auto season = FindLeagueSeason(spec.leagueSeasonCode);
  if (!season) throw std::invalid_argument("no league-season " + std::to_string(spec.leagueSeasonCode));
  const LeagueRates& league = LeagueRatesOf(spec.leagueSeasonCode);
  const LeagueTargets targets = LeagueTargetsOf(spec.leagueSeasonCode);
  const uint64_t cardKey = DrawKey(rng);
  const ClubContext ctx{
      spec, league, targets, spec.leagueSeasonCode, season->facts.olderRules, targets.seasonGames / 162.0, cardKey};

  MadeClub club;
  club.spec = spec;

  const int positionPlayers = spec.designatedHitter ? 14 + rng.Below(2) : 13 + rng.Below(2);
  const int pitcherCount = 25 - positionPlayers;
  const std::vector<PersonName> names = DrawNames(rng, spec.seasonStems);
  MakePositionPlayers(ctx, names, positionPlayers, rng, club);
  MakePitchers(ctx, names, pitcherCount, rng, club);

  const bool nationalLeague = season->league == League::National;
  club.lineupVsLeft = BuildLineup(club.hitters, true, nationalLeague);
  club.lineupVsRight = BuildLineup(club.hitters, false, nationalLeague);
  MakeRoster(club, ctx.code);
  return club;
}

void WriteClub(const MadeClub& club) {
  // The club's name becomes part of file names in its folder: a name that
  // could lead out of the folder is refused before anything is written.
  const std::string team = TrimBlanks(club.spec.clubName);
  if (team.empty() || team == "." || team == ".." || team.find_first_of("/\\") != std::string::npos)
    throw std::invalid_argument("a club name must name a folder: \"" + club.spec.clubName + "\"");
  const std::string teamStem = FileStem(team);
  WriteRoster(InClubFolder(club, teamStem + ".ROS"), club.roster);
  WriteTeamRecord(InClubFolder(club, teamStem + ".TST"), TeamRecord{}, true);
  for (const MadeHitter& h : club.hitters) {
    const std::string stem = CardFileStem(h.code);
    WriteHitterCardFile(InClubFolder(club, "L" + stem + ".hit"), h.vsLeft);
    WriteHitterCardFile(InClubFolder(club, "R" + stem + ".hit"), h.vsRight);
    WriteBattingRecord(InClubFolder(club, stem + ".BST"), BattingRecord{}, true);
  }
  for (const MadePitcher& p : club.pitchers) {
    const std::string stem = CardFileStem(p.code);
    WritePitcherCardFile(InClubFolder(club, "L" + stem + ".PIT"), p.vsLeft);
    WritePitcherCardFile(InClubFolder(club, "R" + stem + ".PIT"), p.vsRight);
    // The whole staff has rested over the winter.
    PitchingRecord record;
    record.GamesRested = 5;
    WritePitchingRecord(InClubFolder(club, stem + ".PST"), record, true);
  }
  WriteLineupFile(InClubFolder(club, "L" + teamStem), club.lineupVsLeft);
  WriteLineupFile(InClubFolder(club, "R" + teamStem), club.lineupVsRight);
}

void MakeClub(const ClubSpec& spec, RandomSource& rng) { WriteClub(GenerateClub(spec, rng)); }

}  // namespace tvr::demo
