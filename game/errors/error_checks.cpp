// The error checks of each play family: the rating of the fielder judged,
// the decision, and the outcome that fits the play.

#include "game/errors/error_checks.h"

#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_decision.h"
#include "game/errors/infield_errors.h"
#include "game/errors/outfield_errors.h"
#include "game/errors/pickoff_error_narration.h"
#include "game/errors/throw_errors.h"
#include "game/plays/foul_pops.h"

namespace tvr {

namespace {

constexpr int16_t kStolenBaseErrorChart = 27;

// Meaningful only after DecideFieldingError, which first resets the flag to 0; before that the 1
// that asked for the check would pass for an error.
bool IsError(const GameState& s) { return s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2; }

// The rating line and the decision, with the bases as they stand.
void Decide(Game& g) {
  // The rating comes first because DecideFieldingError compares whatever FielderErrorRating holds.
  ReadFieldingSideErrorRating(g, 0);
  DecideFieldingError(g);
  UpdateBaseState(g);
}

}  // namespace

void CheckGroundBallError(Game& g) {
  GameState& s = g.state;
  Decide(g);
  if (!IsError(s)) return;
  // Returns before InningErrorFlag is set, so a dropped foul pop does not count as an error of the
  // half-inning.
  if (s.FoulPopPlay == 1) return ResolveDroppedFoulPop(g);
  s.InningErrorFlag = 1;
  if (s.ErrorCheckFlag == 1)
    ResolveOneBaseError(g);
  else
    ResolveTwoBaseError(g);
}

void CheckFlyBallError(Game& g) {
  GameState& s = g.state;
  Decide(g);
  if (!IsError(s)) return;
  if (s.FoulPopPlay == 1) return ResolveDroppedFoulPop(g);
  s.InningErrorFlag = 1;
  ResolveTwoBaseError(g);
}

void CheckErrorOnHit(Game& g) {
  GameState& s = g.state;
  Decide(g);
  // Tested against 0 and not 1, since the flag may hold -1. InningErrorFlag stays untouched here
  // because the batter reached on a hit.
  const bool infieldSingle = g.play.InfieldSingleErrorCheck != 0;
  if (s.ErrorCheckFlag == 1) {
    if (infieldSingle)
      ResolveInfieldSingleOneBaseError(g);
    else
      ResolveOutfieldHitErrorOneBase(g);
  } else if (s.ErrorCheckFlag == 2) {
    if (infieldSingle)
      ResolveInfieldSingleTwoBaseError(g);
    else
      ResolveTwoBaseOutfieldHitError(g);
  }
}

void CheckErrorOnTriple(Game& g) {
  Decide(g);
  if (IsError(g.state)) ResolveTripleError(g);
}

void CheckBuntError(Game& g, int16_t throwToAnotherBase) {
  GameState& s = g.state;
  ReadFieldingSideErrorRating(g, 0);
  // Set before the decision, which looks at this flag first and then uses the GB value whatever
  // the play code says.
  g.play.ErrorCheckKind.Bunt = 1;
  DecideFieldingError(g);
  UpdateBaseState(g);
  if (IsError(s)) {
    s.InningErrorFlag = 1;
    // A target other than 0 or 1 gets no call, yet the runners below still move.
    if (!IsQuickPlay(g) && throwToAnotherBase == 0) NarrateBuntErrorToFirst(g);
    if (!IsQuickPlay(g) && throwToAnotherBase == 1) NarrateBuntErrorToBase(g);
    if (s.ErrorCheckFlag == 1)
      AdvanceRunnersOneBaseOnError(g);
    else
      AdvanceRunnersTwoBasesOnError(g);
  }
  // Cleared on both paths, with or without an error; left set, it would make the next check
  // compare as a bunt.
  g.play.ErrorCheckKind.Bunt = 0;
}

void CheckStolenBaseError(Game& g) {
  GameState& s = g.state;
  RollDecisionDie(g);
  if (s.DecisionDieValue != 0) {
    s.FielderPosition[0] = 2;
  } else {
    if (!IsQuickPlay(g)) {
      ShowChart(g, kStolenBaseErrorChart);
      WaitForEnterAndCloseChart(g);
    }
    // The fielder covering second: the shortstop against a left-handed
    // batter, the second baseman against a right-handed one.
    if (s.BatterSideCode == 'L') s.FielderPosition[0] = 6;
    if (s.BatterSideCode == 'R') s.FielderPosition[0] = 4;
  }
  ReadFieldingSideErrorRating(g, 0);
  g.play.ErrorCheckKind.Steal = 1;
  DecideFieldingError(g);
  UpdateBaseState(g);
  // Only 1 needs testing, as the two-base mark does not count for a steal throw.
  if (s.ErrorCheckFlag == 1) {
    s.InningErrorFlag = 1;
    if (!IsQuickPlay(g)) NarrateErrorOnStealThrow(g);
    AdvanceRunnersOnStealError(g);
  }
  g.play.ErrorCheckKind.Steal = 0;
}

void CheckDroppedThrowError(Game& g) {
  GameState& s = g.state;
  // Must precede Decide, which picks the STL value by this flag and ignores the two-base mark for
  // it.
  g.play.ErrorCheckKind.DroppedThrow = 1;
  Decide(g);
  if (s.ErrorCheckFlag == 1) {
    s.InningErrorFlag = 1;
    if (!IsQuickPlay(g)) NarrateDroppedThrowError(g);
  }
  g.play.ErrorCheckKind.DroppedThrow = 0;
}

void CheckPickoffThrowError(Game& g) {
  GameState& s = g.state;
  // The pickoff flag and play code must already be set: the code leads to the STL value, and the
  // flag keeps the batter off the unearned runners.
  Decide(g);
  if (!IsError(s)) return;
  s.InningErrorFlag = 1;
  NarrateErrorOnPickoffThrow(g);
  const bool twoBases = s.ErrorCheckFlag == 2;
  auto scoreFrom = [&g, &s](int base) {
    // The name is copied before ClearBase empties the base, because ScoreRun still needs it.
    const std::string runner = RunnerName(s, base);
    Batting(s, sides::ErrorRunners)[0] = runner;
    ClearBase(s, base);
    ScoreRun(g, runner, false, -1);
  };
  auto move = [&s](int from, int to) { MoveRunner(s, from, to); };
  // The lead runner goes first so that the base behind him is free. In state 5 (first and second)
  // a one-base error moves second to third, then first to second; a two-base error scores the man
  // from second and sends the other to third.
  switch (s.BaseState) {
    case 1:
      move(1, twoBases ? 3 : 2);
      break;
    case 2:
      if (twoBases)
        scoreFrom(2);
      else
        move(2, 3);
      break;
    case 4:
      scoreFrom(3);
      move(1, twoBases ? 3 : 2);
      break;
    case 5:
      if (twoBases) {
        scoreFrom(2);
        move(1, 3);
      } else {
        move(2, 3);
        move(1, 2);
      }
      break;
    default:
      // With third base taken behind a runner on second nobody moves.
      break;
  }
}

}  // namespace tvr
