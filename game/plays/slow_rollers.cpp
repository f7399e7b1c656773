#include "game/plays/slow_rollers.h"

#include <array>
#include <string_view>

#include "common/formats/game_side.h"
#include "game/announcer/fly_narration.h"
#include "game/engine/advance_charts.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/running_decisions.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/plays/infield_in.h"

namespace tvr {

namespace {

constexpr float kOutEndurance = 0.67f;
constexpr int16_t kRunnerOnFirstChart = 35;            // SGRunner1st
constexpr int16_t kRunnerInScoringPositionChart = 40;  // SGRunnerSP

// How a runner's speed settles a slow roller with a runner on first: the
// speeds with which every runner moves up, the speeds with which the runner
// from first is forced (nullptr: every speed that does not move up); any
// other speed leaves the runners where they are.
struct ForceRule {
  int speedOfRunnerOn;  // the base of the runner whose speed counts
  const char* runnersUp;
  const char* force;
};

struct SlowRollerFielder {
  int16_t position;
  ForceRule runnerOnFirst;         // base state 1
  ForceRule runnersOnFirstSecond;  // base state 5
  void (*basesEmpty)(Game&);
  void (*runnerToThird)(Game&);
  void (*runnerOnFirstCall)(Game&);
  void (*runnerHolds)(Game&);
  void (*outAtPlate)(Game&);
  void (*safeAtPlate)(Game&);
  void (*runScores)(Game&);
};

constexpr SlowRollerFielder kFirstBaseman = {
    3,
    {kFirstBase, "AB", "C"},
    {kSecondBase, "AB", nullptr},
    NarrateSlowRollerToFirst,
    NarrateSlowRollerToFirstRunnerToThird,
    NarrateSlowRollerToFirstRunnerOnFirst,
    NarrateSlowRollerToFirstRunnerHolds,
    NarrateSlowRollerToFirstOutAtPlate,
    NarrateSlowRollerToFirstSafeAtPlate,
    NarrateSlowRollerToFirstRunScores,
};
constexpr SlowRollerFielder kSecondBaseman = {
    4,
    {kFirstBase, "A", "BC"},
    {kFirstBase, "AB", nullptr},
    NarrateSlowRollerToSecond,
    NarrateSlowRollerToSecondRunnerToThird,
    NarrateSlowRollerToSecondRunnerOnFirst,
    NarrateSlowRollerToSecondRunnerHolds,
    NarrateSlowRollerToSecondOutAtPlate,
    NarrateSlowRollerToSecondSafeAtPlate,
    NarrateSlowRollerToSecondRunScores,
};
constexpr SlowRollerFielder kThirdBaseman = {
    5,
    {kFirstBase, "AB", "C"},
    {kFirstBase, "AB", nullptr},
    NarrateSlowRollerToThird,
    NarrateSlowRollerToThirdRunnerToThird,
    NarrateSlowRollerToThirdRunnerOnFirst,
    NarrateSlowRollerToThirdRunnerHolds,
    NarrateSlowRollerToThirdOutAtPlate,
    NarrateSlowRollerToThirdSafeAtPlate,
    NarrateSlowRollerToThirdRunScores,
};
constexpr SlowRollerFielder kShortstop = {
    6,
    {kFirstBase, "A", "BC"},
    {kSecondBase, "AB", "CD"},
    NarrateSlowRollerToShort,
    NarrateSlowRollerToShortRunnerToThird,
    NarrateSlowRollerToShortRunnerOnFirst,
    NarrateSlowRollerToShortRunnerHolds,
    NarrateSlowRollerToShortOutAtPlate,
    NarrateSlowRollerToShortSafeAtPlate,
    NarrateSlowRollerToShortRunScores,
};

bool SpeedIn(int16_t speed, const char* letters) {
  return speed != 0 && std::string_view(letters).find(static_cast<char>(speed)) != std::string_view::npos;
}

// Every runner moves up one base, the lead runner first.
void EveryRunnerMovesUp(GameState& s) {
  if (s.RunnerOnSecond == 1) MoveRunner(s, kSecondBase, kThirdBase);
  if (s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kSecondBase);
}

// Runner on first, or on first and second.
void ResolveWithRunnerOnFirst(Game& g, const SlowRollerFielder& f) {
  GameState& s = g.state;
  if (s.HitAndRunOn == 1) {
    if (!IsQuickPlay(g)) ShowHitAndRunChart(g);
    f.runnerOnFirstCall(g);
    EveryRunnerMovesUp(s);
    RecordOut(g);
    return;
  }
  const bool firstAndSecond = s.BaseState == 5;
  const ForceRule& rule = firstAndSecond ? f.runnersOnFirstSecond : f.runnerOnFirst;
  MakeActiveRunner(g, rule.speedOfRunnerOn);
  ReadRunnerSpeed(g);
  const int16_t speed = s.RunnerSpeedLetter;
  const bool runnersUp = SpeedIn(speed, rule.runnersUp);
  const bool force = !runnersUp && (rule.force == nullptr || SpeedIn(speed, rule.force));
  // The call tells the play made here.
  g.play.SlowRollerForcePlay = force ? 2 : 1;
  f.runnerOnFirstCall(g);
  if (runnersUp) {
    EveryRunnerMovesUp(s);
  } else if (force) {
    // The runner from first is out; the batter reaches on a fielder's choice.
    if (firstAndSecond) MoveRunner(s, kSecondBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
  }
  RecordOut(g);
}

// The sure out at first while the runner on third scores.
void ScoreRunOnOutAtFirst(Game& g, const SlowRollerFielder& f) {
  GameState& s = g.state;
  const int16_t baseState = s.BaseState;
  f.runScores(g);
  ScoreRunnerFrom(g, kThirdBase, false);
  if (baseState == 4) MoveRunner(s, kFirstBase, kSecondBase);
  if (baseState == 6) MoveRunner(s, kSecondBase, kThirdBase);
  if (baseState == 7) EveryRunnerMovesUp(s);
  RecordOut(g);
}

// The throw home, the runner from third safe or out; the runners behind him
// move up and the batter reaches first in both cases. A safe runner makes no
// out, so no out is recorded or taken back from the pitcher.
void ResolveThrowHome(Game& g, const SlowRollerFielder& f) {
  GameState& s = g.state;
  CheckRunnerSpeedAdvance(g, 0);
  const bool safe = s.AdvanceFlag == 1;
  if (safe) {
    f.safeAtPlate(g);
    ScoreRunnerFrom(g, kThirdBase, false);
  } else {
    f.outAtPlate(g);
    ClearBase(s, kThirdBase);
  }
  EveryRunnerMovesUp(s);
  PutBatterOn(g, kFirstBase);
  if (!safe) RecordOut(g);
}

// A runner on third with first (4), second (6) or alone (3).
void ResolveWithRunnerOnThird(Game& g, const SlowRollerFielder& f) {
  GameState& s = g.state;
  if (s.BaseState == 4 && s.HitAndRunOn == 1) {
    if (!IsQuickPlay(g)) ShowHitAndRunChart(g);
    ScoreRunOnOutAtFirst(g, f);
    return;
  }
  if (!SlowRollerFielderPlaysIn(s, f.position)) {
    if (s.BaseState == 4) {
      // The line is told; the runner from first takes second whatever his speed.
      MakeActiveRunner(g, kFirstBase);
      CheckRunnerSpeed(g, 0);
    }
    ScoreRunOnOutAtFirst(g, f);
    return;
  }
  MakeActiveRunner(g, kThirdBase);
  CheckThirdToHome(g);
  AskTryToScore(g);
  if (s.DecisionLetter == "N") {
    f.runnerHolds(g);
    if (s.BaseState == 4) MoveRunner(s, kFirstBase, kSecondBase);
    RecordOut(g);
    return;
  }
  AskDefenseTryForHome(g);
  if (s.DecisionLetter == "N") {
    ScoreRunOnOutAtFirst(g, f);
    return;
  }
  ResolveThrowHome(g, f);
}

// Bases loaded: the runner from third is forced, so he is not asked.
void ResolveWithBasesLoaded(Game& g, const SlowRollerFielder& f) {
  GameState& s = g.state;
  if (!SlowRollerFielderPlaysIn(s, f.position)) {
    ScoreRunOnOutAtFirst(g, f);
    return;
  }
  MakeActiveRunner(g, kThirdBase);
  CheckThirdToHome(g);
  AskDefenseTryForHome(g);
  if (s.DecisionLetter == "N") {
    ScoreRunOnOutAtFirst(g, f);
    return;
  }
  ResolveThrowHome(g, f);
}

void ResolveSlowRoller(Game& g, const SlowRollerFielder& f) {
  GameState& s = g.state;
  s.GroundBallPlay = 1;
  s.FielderPosition[0] = f.position;
  UpdateBaseState(g);
  LoadFielderName(g);

  if (s.ErrorCheckFlag == 2) return;
  if (s.ErrorCheckFlag == 1) {
    CheckGroundBallError(g);
    if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) return;
  }
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;

  // The drawn-in infield and a runner going on contact: the play at the
  // plate, for every fielder and even with two outs.
  if (s.InfieldIn == 1 && !s.CornersIn && (s.BaseState == 3 || s.BaseState == 6) && s.RunOnContact) {
    ResolveInfieldInGrounder(g, kSlowRollerKind);
    return;
  }
  if (s.Outs == 2) {
    f.basesEmpty(g);
    RecordOut(g);
    return;
  }
  if (s.BaseState != 0) {
    ShowChart(g, s.BaseState == 1 ? kRunnerOnFirstChart : kRunnerInScoringPositionChart);
    WaitForEnterAndCloseChart(g);
  }
  switch (s.BaseState) {
    case 0:
      f.basesEmpty(g);
      RecordOut(g);
      break;
    case 2:
      f.runnerToThird(g);
      MoveRunner(s, kSecondBase, kThirdBase);
      RecordOut(g);
      break;
    case 1:
    case 5:
      ResolveWithRunnerOnFirst(g, f);
      break;
    case 3:
    case 4:
    case 6:
      ResolveWithRunnerOnThird(g, f);
      break;
    case 7:
      ResolveWithBasesLoaded(g, f);
      break;
    default:
      break;
  }
}

}  // namespace

bool SlowRollerFielderPlaysIn(const GameState& s, int16_t fielder) {
  if (fielder == 3 || fielder == 5) return s.InfieldIn == 1 || s.CornersIn;
  if (fielder == 4 && s.BaseState == 7) return s.InfieldIn != 0;
  return s.InfieldIn == 1 && !s.CornersIn;
}

void ResolveSlowRollerToFirst(Game& g) { ResolveSlowRoller(g, kFirstBaseman); }
void ResolveSlowRollerToSecond(Game& g) { ResolveSlowRoller(g, kSecondBaseman); }
void ResolveSlowRollerToThird(Game& g) { ResolveSlowRoller(g, kThirdBaseman); }
void ResolveSlowRollerToShort(Game& g) { ResolveSlowRoller(g, kShortstop); }

}  // namespace tvr
