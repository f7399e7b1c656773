// The throw home on a single and the runners behind it.

#include "common/formats/game_side.h"
#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/single_advance_rules.h"
#include "game/baserunning/single_runners.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/running_decisions.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"

namespace tvr {

namespace {

constexpr int16_t kCatcherDropChart = 1;
constexpr int16_t kTrailingRunnerChart = 19;
constexpr int16_t kCatcher = 2;

enum class Throw { None, Safe, Out };

struct ThrowResult {
  Throw outcome;
  bool error;  // the catcher dropped the ball; its narration told the play
};

// The defense's answer, the throw and the catcher's chance to drop it.
ThrowResult ThrowHome(Game& g, const char* throwLine) {
  GameState& s = g.state;
  AskDefenseTryForHome(g);
  if (s.DecisionLetter == "N") return {Throw::None, false};
  Say(g, throwLine);
  CheckDecisionDieThreshold(g);
  bool error = false;
  if (s.DecisionDieValue == 0 && (s.BlackDieValue == 5 || s.BlackDieValue == 6)) {
    if (!IsQuickPlay(g)) ShowChart(g, kCatcherDropChart);
    const int16_t throwDie = s.DecisionDieValue;
    s.FielderPosition[0] = kCatcher;
    CheckDroppedThrowError(g);
    s.DecisionDieValue = throwDie;
    error = s.ErrorCheckFlag == 1;
  }
  return {s.ThresholdSuccessFlag == 1 || error ? Throw::Safe : Throw::Out, error};
}

// The runner on second out at the plate: the fielding pitcher gains, the
// out is made; true when it ended the half-inning.
bool OutAtThePlate(Game& g) {
  GameState& s = g.state;
  Fielding(s, sides::PitcherEndurance) += kRunnerThrownOutEndurance;
  RecordOut(g);
  return s.Outs == 0;
}

// The batter's try for an extra base on a throw die of 8 or 9: his speed
// read with its line and a new die.
bool BatterBeatsSecondThrow(Game& g) {
  GameState& s = g.state;
  CheckRunnerSpeed(g, 0);
  RollDecisionDie(g);
  return (s.RunnerSpeedLetter == kSpeedA && s.DecisionDieValue >= 4) ||
         (s.RunnerSpeedLetter == kSpeedB && s.DecisionDieValue >= 8);
}

}  // namespace

void ShowTrailingRunnerChart(Game& g) {
  if (IsQuickPlay(g)) return;
  ShowChart(g, kTrailingRunnerChart);
  WaitForEnterAndCloseChart(g);
}

void ResolveThrowHomeOnSingleWithRunnerOnFirst(Game& g) {
  GameState& s = g.state;
  const ThrowResult result = ThrowHome(g, "THE THROW'S COMING HOME");
  switch (result.outcome) {
    case Throw::None:
      SayRunner(g, kSecondBase, " WILL SCORE AS THE THROW IS CUT OFF");
      ScoreRunnerFrom(g, kSecondBase, false);
      MakeActiveRunner(g, kFirstBase);
      ReadRunnerSpeed(g);
      MoveTrailingRunnerOnSingle(g, false, true, " WILL BE IN AT THIRD");
      PutBatterOn(g, kFirstBase);
      return;
    case Throw::Safe:
      if (!result.error) SayRunner(g, kSecondBase, " IS SAFE!");
      if (ScoreRunnerFrom(g, kSecondBase, true)) return;
      AdvanceRunnersBehindThrowHome(g);
      return;
    case Throw::Out:
      SayRunner(g, kSecondBase, " IS OUT AT THE PLATE! WHAT A THROW!");
      ClearBase(s, kSecondBase);
      if (s.Outs == 2) {
        // The third out: the runner from first and the batter, who reached
        // on his single, are left on base.
        MoveRunner(s, kFirstBase, kSecondBase);
        PutBatterOn(g, kFirstBase);
      }
      if (OutAtThePlate(g)) return;
      AdvanceRunnersBehindThrowHome(g);
      return;
  }
}

void ResolveThrowHomeOnSingle(Game& g) {
  GameState& s = g.state;
  const ThrowResult result = ThrowHome(g, "HERE COMES THE THROW HOME");
  if (result.outcome != Throw::None) WaitChartDelay(g);
  switch (result.outcome) {
    case Throw::None:
      SayRunner(g, kSecondBase, " WILL SCORE AS THE THROW GOES TO SECOND");
      ScoreRunnerFrom(g, kSecondBase, false);
      PutBatterOn(g, kFirstBase);
      return;
    case Throw::Safe:
      if (!result.error) SayRunner(g, kSecondBase, " IS SAFE AT THE PLATE!");
      ScoreRunnerFrom(g, kSecondBase, false);
      PutBatterOn(g, kFirstBase);
      CheckGameOver(g);
      if (s.GameOver == 1) return;
      AdvanceBatterOnThrowHome(g);
      return;
    case Throw::Out:
      SayRunner(g, kSecondBase, " IS OUT!");
      ClearBase(s, kSecondBase);
      PutBatterOn(g, kFirstBase);
      if (OutAtThePlate(g)) return;
      AdvanceBatterOnThrowHome(g);
      return;
  }
}

void AdvanceRunnersBehindThrowHome(Game& g) {
  GameState& s = g.state;
  const int16_t throwDie = s.DecisionDieValue;
  ShowTrailingRunnerChart(g);
  MakeBatterActiveRunner(g);
  if (throwDie <= 4) {
    MoveRunner(s, kFirstBase, kSecondBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  const bool bothAdvance = throwDie <= 7 || BatterBeatsSecondThrow(g);
  SayRunner(g, kFirstBase, " WENT TO THIRD ON THE THROW HOME");
  MoveRunner(s, kFirstBase, kThirdBase);
  if (bothAdvance) {
    SayBatter(g, " IS IN AT SECOND!");
    PutBatterOn(g, kSecondBase);
  } else {
    SayBatter(g, " IS NAILED AT SECOND!");
    RecordOut(g);
  }
}

void AdvanceBatterOnThrowHome(Game& g) {
  GameState& s = g.state;
  const int16_t throwDie = s.DecisionDieValue;
  ShowTrailingRunnerChart(g);
  MakeBatterActiveRunner(g);
  if (throwDie <= 4) return;
  if (throwDie <= 7 || BatterBeatsSecondThrow(g)) {
    SayBatter(g, " WENT TO SECOND ON THE THROW");
    MoveRunner(s, kFirstBase, kSecondBase);
  } else {
    SayBatter(g, " IS OUT TRYING TO ADVANCE");
    ClearBase(s, kFirstBase);
    RecordOut(g);
  }
}

}  // namespace tvr
