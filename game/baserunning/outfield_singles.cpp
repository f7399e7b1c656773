#include "game/baserunning/outfield_singles.h"

#include <array>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "game/announcer/hit_narration.h"
#include "game/baserunning/range_checks.h"
#include "game/baserunning/single_runners.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/plays/doubles.h"

namespace tvr {

namespace {

constexpr int16_t kLeftField = 7;
constexpr int16_t kCenterField = 8;
constexpr int16_t kRightField = 9;
constexpr int16_t kOutfieldCheckBaseAdvanceChart = 28;

// Outfield-check codes of the fielding flip card.
constexpr int16_t kCheckMadePlay = 0;    // "MP": the fielder holds the batter to a single
constexpr int16_t kCheckDidNotMake = 1;  // "DNM": the batter reaches second
constexpr int16_t kCheckArm = -1;        // "Arm": the arm decides

struct OutfieldSingle {
  int16_t fielder;
  void (*resolveDouble)(Game&, int16_t);
  void (*narrateGround)(Game&);
  void (*narrateLiner)(Game&, int16_t);
  void (*narrateArmCheck)(Game&, int16_t);
};

constexpr OutfieldSingle kLeft = {kLeftField, ResolveDoubleToLeft, NarrateGroundSingleToLeft, NarrateLinerSingleToLeft,
                                  NarrateArmCheckSingleToLeft};
constexpr OutfieldSingle kCenter = {kCenterField, ResolveDoubleToCenter, NarrateGroundSingleToCenter,
                                    NarrateLinerSingleToCenter, NarrateArmCheckSingleToCenter};
constexpr OutfieldSingle kRight = {kRightField, ResolveDoubleToRight, NarrateGroundSingleToRight,
                                   NarrateLinerSingleToRight, NarrateArmCheckSingleToRight};

const OutfieldSingle& RoutinesOf(int16_t fielder) {
  if (fielder == kLeftField) return kLeft;
  if (fielder == kRightField) return kRight;
  return kCenter;
}

bool HasOutfieldCheckMark(const std::string& code) { return code.find("OF CK") != std::string::npos; }

bool ZMarkerOnSingleCheck(const Game& g) { return g.FieldingCard.OutfieldCheck[0] == "Z"; }

// The arm check's bands: the lowest die of the double band and of the
// single band; below them the batter is thrown out stretching.
struct ArmBands {
  int16_t doubleFrom;
  int16_t singleFrom;
};
constexpr std::array<ArmBands, 4> kArmBands = {{{8, 4}, {6, 3}, {4, 2}, {2, 1}}};

ArmBands BandsOf(int16_t arm) {
  // An arm letter off the card's scale counts as an average arm (C), so the
  // play is still made.
  if (arm < 'A' || arm > 'D') arm = 'C';
  return kArmBands[arm - 'A'];
}

void ResolveSingle(Game& g, const OutfieldSingle& r, bool ballpark) {
  GameState& s = g.state;
  auto& check = g.play.OutfieldCheck;
  UpdateBaseState(g);

  if (check.DoubleCheck == 0 && s.OutfieldArmChecked == 0 && s.RangeCheckDone != 1 && s.BaseState != 0) {
    const std::string& code = s.BaseState == 1 ? g.play.SinglesAdvanceR1 : g.play.SinglesAdvanceSpR1;
    if (HasOutfieldCheckMark(code)) check.SingleCheck = -1;
  }
  if (check.SingleCheck != 0) {
    s.FielderPosition[0] = r.fielder;
    StartRangeCheck(g);
    const int16_t code = g.FieldingCard.RangeCheckCard[kOutfieldCheckSingles];
    if (code == kCheckArm) {
      CheckOutfieldArm(g);
      if (check.ArmCheckLowBand == 0) return;  // the arm check made the play
    } else if (code != kCheckMadePlay && (code == kCheckDidNotMake || s.FielderPosition[1] >= code)) {
      g.play.InTheGapFlag = 1;
      r.resolveDouble(g, 0);
      return;
    }
  }

  Fielding(s, sides::PitcherEndurance) -= kHitEndurance;
  AddBatterSingle(g);
  AddPitcherSingleAllowed(g);
  MakeBatterActiveRunner(g);

  // The flip card's kind of single chooses the call; a single that no single
  // cell made is called by the kind of ball the play was. Two such singles
  // come here without either kind set: a hard grounder through the drawn-in
  // infield or corners (a ground ball) and a double the outfield check holds
  // to a single (a fly ball, set by the double routine). Left uncalled they
  // would be hits with no line and no code in the batter's score-sheet cell.
  if (s.RangeCheckDone != 1) {
    const int16_t starred = ballpark ? -1 : 0;
    if (g.play.GroundHitFlag != 0 || s.GroundBallPlay != 0) {
      r.narrateGround(g);
    } else if (g.play.LinerSingleFlag != 0 || s.FlyBallPlay != 0) {
      if (check.SingleCheck != 0 || check.DoubleCheck != 0)
        r.narrateArmCheck(g, starred);
      else
        r.narrateLiner(g, starred);
    }
  }
  // A ground single's call may have named the infielder it got by.
  s.FielderPosition[0] = r.fielder;

  if (s.ErrorCheckFlag == 1) CheckErrorOnHit(g);
  if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) return;  // the error moved the runners

  const int16_t bases = s.BaseState;
  const bool runnerOnFirst = bases == 1 || bases == 4 || bases == 5 || bases == 7;
  if (!IsQuickPlay(g) && (s.OutfieldArmChecked != 0 || (check.DoubleCheck != 0 && runnerOnFirst)))
    ShowChart(g, kOutfieldCheckBaseAdvanceChart);

  const float inning = s.InningValue;
  const bool zMarker = ZMarkerOnSingleCheck(g) && check.DoubleCheck != 0;
  bool done = false;
  switch (bases) {
    case 0:
      PutBatterOn(g, kFirstBase);
      return;
    case 1:
      done = zMarker && ScoreRunnerOnZMarkerFirst(g);
      if (!done) AdvanceRunnerFromFirstOnSingle(g);
      break;
    case 4:
      done = zMarker && ScoreRunnersOnZMarkerFirstAndThird(g);
      break;
    case 5:
      done = zMarker && ScoreRunnersOnZMarkerFirstAndSecond(g);
      break;
    case 7:
      done = zMarker && ScoreRunnersOnZMarkerBasesLoaded(g);
      break;
    default:
      break;
  }
  if (!done && bases >= 2 && bases <= 7) AdvanceRunnersOnSingle(g);
  if (s.InningValue == inning) PlaceBatterAfterWinningRun(g, kFirstBase);
}

// The runners of a Z-marker routine, lead runner first, and its lines.
struct ZMarkerPlay {
  std::vector<int> bases;  // the runners who score, lead runner first
  bool gameCheck;          // after each run
};

bool ScoreOnZMarker(Game& g, const ZMarkerPlay& play) {
  GameState& s = g.state;
  MakeActiveRunner(g, kFirstBase);
  CheckRunnerSpeed(g, 0);
  if (s.RunnerSpeedLetter != kSpeedA) return false;
  std::vector<std::string> names;
  for (int base : play.bases) names.push_back(Surname(RunnerName(s, base)));
  for (int base : play.bases)
    if (ScoreRunnerFrom(g, base, play.gameCheck)) return true;
  switch (names.size()) {
    case 1:
      Say(g, names[0] + " SCORES");
      break;
    case 2:
      Say(g, names[0] + " AND " + names[1] + " SCORE");
      break;
    default:
      Say(g, names[0] + " AND " + names[1] + " SCORE");
      Say(g, names[2] + " WILL ALSO BE WAVED HOME");
      break;
  }
  PutBatterOn(g, kFirstBase);
  return true;
}

}  // namespace

void ResolveSingleToLeft(Game& g, bool ballpark) { ResolveSingle(g, kLeft, ballpark); }
void ResolveSingleToCenter(Game& g, bool ballpark) { ResolveSingle(g, kCenter, ballpark); }
void ResolveSingleToRight(Game& g, bool ballpark) { ResolveSingle(g, kRight, ballpark); }

void CheckOutfieldArm(Game& g) {
  GameState& s = g.state;
  auto& check = g.play.OutfieldCheck;
  s.OutfieldArmChecked = -1;
  check.SingleCheck = 0;
  check.DoubleCheck = 0;
  ReadFieldingSideArm(g);
  RollDecisionDie(g);
  const ArmBands bands = BandsOf(s.FielderArmLetter);
  const OutfieldSingle& r = RoutinesOf(s.FielderPosition[0]);
  if (s.DecisionDieValue >= bands.doubleFrom) {
    g.play.InTheGapFlag = 1;
    r.resolveDouble(g, 0);
  } else if (s.DecisionDieValue >= bands.singleFrom) {
    g.play.GroundHitFlag = 1;
    ResolveSingle(g, r, false);
  } else {
    check.ArmCheckLowBand = -1;
  }
}

void NailBatterStretchingSingle(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  SayBatter(g, " IS TRYING TO STRETCH IT INTO A DOUBLE");
  SayBatter(g, " IS NAILED AT SECOND");
  ClearBase(s, kFirstBase);
  RecordOut(g);
}

bool ScoreRunnerOnZMarkerFirst(Game& g) { return ScoreOnZMarker(g, {{kFirstBase}, false}); }

bool ScoreRunnersOnZMarkerFirstAndThird(Game& g) { return ScoreOnZMarker(g, {{kThirdBase, kFirstBase}, true}); }

bool ScoreRunnersOnZMarkerFirstAndSecond(Game& g) { return ScoreOnZMarker(g, {{kSecondBase, kFirstBase}, true}); }

bool ScoreRunnersOnZMarkerBasesLoaded(Game& g) {
  return ScoreOnZMarker(g, {{kThirdBase, kSecondBase, kFirstBase}, true});
}

}  // namespace tvr
