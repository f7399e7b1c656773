#include "game/plays/hit_dispatch.h"

#include <array>
#include <string>

#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/range_checks.h"
#include "game/engine/waits.h"
#include "game/plays/deep_flies.h"
#include "game/plays/doubles.h"
#include "game/plays/grounders.h"
#include "game/plays/home_runs.h"
#include "game/plays/result_codes.h"
#include "game/plays/triples.h"
#include "game/plays/walks_strikeouts.h"

namespace tvr {

namespace {

constexpr int16_t kRangeCheckMark = 42;
constexpr int16_t kAbbreviationChart = 45;

constexpr int kDeepDriveRow = 5;
constexpr int kSingleRow = 6;
constexpr int kDoubleRow = 7;
constexpr int kTripleRow = 8;

constexpr int16_t kCenterFielder = 8;

struct SplitHit {
  std::string_view code;
  std::string_view first;   // decision die 0..4
  std::string_view second;  // any other die
};
constexpr std::array<SplitHit, 4> kSplitHits = {
    {{"TP1/DB2", "TP1", "DB2"}, {"DB2/TP1", "DB2", "TP1"}, {"SN2/HBP", "SN2", "HBP"}, {"HBP/SN2", "HBP", "SN2"}}};

enum class HitKind { HomeRun, DeepDrive, Triple, Double, InfieldSingle, Single, GroundSingle };

// The plain hit codes, with the flip-card column their cell is read from.
struct HitCode {
  std::string_view code;
  HitKind kind;
  int column;
};
constexpr std::array<HitCode, 14> kHitCodes = {{
    {"HR", HitKind::HomeRun, 0},
    {"DFH1", HitKind::DeepDrive, 1},
    {"DFH2", HitKind::DeepDrive, 2},
    {"TP1", HitKind::Triple, 1},
    {"DB1", HitKind::Double, 1},
    {"DB2", HitKind::Double, 2},
    {"DB3", HitKind::Double, 3},
    {"SN-inf", HitKind::InfieldSingle, 0},
    {"SN1", HitKind::Single, 1},
    {"SN2", HitKind::Single, 2},
    {"SN3", HitKind::Single, 3},
    {"SN1-gb", HitKind::GroundSingle, 1},
    {"SN2-gb", HitKind::GroundSingle, 2},
    {"SN3-gb", HitKind::GroundSingle, 3},
}};

// The plays of each outfielder and their range-check twins.
struct OutfieldPlays {
  int16_t fielder;
  int16_t GameState::*deepFlyFlag;
  void (*deepDriveRange)(Game&);
  void (*triple)(Game&);
  void (*tripleRange)(Game&);
  void (*double_)(Game&, int16_t);
  void (*doubleRange)(Game&);
  void (*single)(Game&, bool);
  void (*singleRange)(Game&);
};
const std::array<OutfieldPlays, 3> kOutfieldPlays = {{
    {7, &GameState::DeepFlyLeft, RangeCheckDeepDriveLeft, ResolveTripleToLeft, RangeCheckTripleLeft,
     ResolveDoubleToLeft, RangeCheckDoubleLeft, ResolveSingleToLeft, RangeCheckSingleLeft},
    {8, &GameState::DeepFlyCenter, RangeCheckDeepDriveCenter, ResolveTripleToCenter, RangeCheckTripleCenter,
     ResolveDoubleToCenter, RangeCheckDoubleCenter, ResolveSingleToCenter, RangeCheckSingleCenter},
    {9, &GameState::DeepFlyRight, RangeCheckDeepDriveRight, ResolveTripleToRight, RangeCheckTripleRight,
     ResolveDoubleToRight, RangeCheckDoubleRight, ResolveSingleToRight, RangeCheckSingleRight},
}};

// The plays of an outfielder; a fielder who is none of them gives the
// center fielder's, so that the hit is played out (left unplayed, the hit
// already credited would stand without a batter on base). A home run with a
// runner in scoring position and no batting side known goes to center too.
const OutfieldPlays& PlaysOf(int16_t fielder) {
  for (const OutfieldPlays& plays : kOutfieldPlays)
    if (plays.fielder == fielder) return plays;
  return kOutfieldPlays[1];
}

bool UnderRangeCheck(const GameState& s) { return s.RangeCheckMark == kRangeCheckMark; }

std::string ColumnName(int column) { return "C" + std::to_string(column); }

// Marks the cell of the hit on the shown flip card and takes its fielder
// into FielderPosition[0] (an outfielder).
const OutfieldPlays& OutfielderOfCell(Game& g, int column, int row, bool wait) {
  HighlightFlipCardCell(g, column, row, wait);
  const OutfieldPlays& plays = PlaysOf(GetFlipCardCellFielder(g, ColumnName(column) + "R" + std::to_string(row)));
  g.state.FielderPosition[0] = plays.fielder;
  return plays;
}

void DrawFlipCardForHit(Game& g) {
  DrawHittingFlipCard(g);
  g.screen.ProcessEvents();
  if (!IsQuickPlay(g) && g.state.AbbreviationChartOn) {
    ShowChart(g, kAbbreviationChart);
    WaitForEnterAndCloseChart(g);
  }
}

// The range check of a deep drive counts on the ball being marked as
// counted already and the hit flag clear. A home run with runners in
// scoring position is marked so too: left unmarked, the hit already credited
// would stay on the club's count when the drive is caught, and be credited a
// second time when it goes out.
void StartDeepDriveRangeCheck(Game& g, const OutfieldPlays& plays) {
  GameState& s = g.state;
  g.play.RangePlayActive = -1;
  s.HitCredited = 0;
  s.DeepFlyHitPending = 1;
  s.*plays.deepFlyFlag = 1;
  plays.deepDriveRange(g);
}

void DispatchHomeRun(Game& g) {
  GameState& s = g.state;
  const int16_t fielder = HomeRunFielder(s.BaseState, s.BatterSideCode);
  if (UnderRangeCheck(s)) {
    const OutfieldPlays& plays = PlaysOf(fielder);
    s.FielderPosition[0] = plays.fielder;
    StartDeepDriveRangeCheck(g, plays);
    return;
  }
  if (fielder != 0) s.FielderPosition[0] = fielder;
  ScoreHomeRun(g);
}

void DispatchDeepDrive(Game& g, int column) {
  GameState& s = g.state;
  const OutfieldPlays& plays = OutfielderOfCell(g, column, kDeepDriveRow, true);
  s.DeepFlyHitPending = 1;
  if (UnderRangeCheck(s)) {
    StartDeepDriveRangeCheck(g, plays);
    return;
  }
  s.*plays.deepFlyFlag = 1;
  ResolveDeepFly(g, 0);
}

void DispatchTriple(Game& g) {
  const OutfieldPlays& plays = OutfielderOfCell(g, 1, kTripleRow, true);
  if (UnderRangeCheck(g.state)) {
    g.play.RangePlayActive = -1;
    plays.tripleRange(g);
  } else {
    plays.triple(g);
  }
}

void DispatchDouble(Game& g, int column) {
  const OutfieldPlays& plays = OutfielderOfCell(g, column, kDoubleRow, true);
  SetDoubleHitKindFlags(g, ColumnName(column));
  SetDoubleAdvanceCode(g, ColumnName(column));
  if (UnderRangeCheck(g.state)) {
    g.play.RangePlayActive = -1;
    plays.doubleRange(g);
  } else {
    plays.double_(g, 0);
  }
}

void DispatchSingle(Game& g, int column, bool groundBall) {
  const OutfieldPlays& plays = OutfielderOfCell(g, column, kSingleRow, false);
  const std::string columnName = ColumnName(column);
  if (!groundBall) SetSingleHitCode(g, columnName);
  SelectSinglesAdvanceEntries(g, columnName);
  HighlightSinglesAdvanceEntry(g, columnName);
  if (groundBall) g.play.GroundHitFlag = 1;
  if (UnderRangeCheck(g.state)) {
    g.play.RangePlayActive = -1;
    plays.singleRange(g);
  } else {
    plays.single(g, false);
  }
}

void DispatchInfieldSingle(Game& g) {
  if (UnderRangeCheck(g.state)) {
    g.play.RangePlayActive = -1;
    g.play.InfieldSingleRangePlay = -1;
    RangeCheckInfieldSingle(g);
  } else {
    ResolveInfieldSingle(g);
  }
}

}  // namespace

std::optional<std::string_view> SplitHitCode(std::string_view code, int16_t decisionDie) {
  for (const SplitHit& split : kSplitHits)
    if (code == split.code) return decisionDie >= 0 && decisionDie <= 4 ? split.first : split.second;
  return std::nullopt;
}

int16_t HomeRunFielder(int16_t baseState, int16_t batterSide) {
  if (baseState == 0 || baseState == 1) return kCenterFielder;
  if (batterSide == 'L') return 7;
  if (batterSide == 'R') return 9;
  return 0;
}

void DispatchHitCode(Game& g) {
  GameState& s = g.state;
  // A hit by pitch needs no flip card.
  if (s.CardResult.find("HBP") == std::string::npos) DrawFlipCardForHit(g);
  if (g.play.UseSavedCardResult != 0) s.CardResult = g.play.SavedCardResult;
  const std::string code = s.CardResult;

  if (const std::optional<std::string_view> chosen = SplitHitCode(code, s.DecisionDieValue)) {
    s.CardResult = std::string(*chosen);
    g.play.UseSavedCardResult = 0;
    DispatchHitCode(g);
    return;
  }
  if (code == "HBP") {
    AwardHitByPitch(g);
    return;
  }
  for (const HitCode& hit : kHitCodes) {
    if (code != hit.code) continue;
    switch (hit.kind) {
      case HitKind::HomeRun:
        DispatchHomeRun(g);
        break;
      case HitKind::DeepDrive:
        DispatchDeepDrive(g, hit.column);
        break;
      case HitKind::Triple:
        DispatchTriple(g);
        break;
      case HitKind::Double:
        DispatchDouble(g, hit.column);
        break;
      case HitKind::InfieldSingle:
        DispatchInfieldSingle(g);
        break;
      case HitKind::Single:
        DispatchSingle(g, hit.column, false);
        break;
      case HitKind::GroundSingle:
        DispatchSingle(g, hit.column, true);
        break;
    }
    return;
  }
}

}  // namespace tvr
