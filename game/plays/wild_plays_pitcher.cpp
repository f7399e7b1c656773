// The wild plays around the pitcher and the foul lines: the batter who does
// not run or the broken-bat scribbler, the ball off the pitcher, the coach's
// interference or the runner breaking from third, the fan's interference or
// the fake to third.

#include <string>

#include "common/game_side.h"
#include "game/baserunning/runner_moves.h"
#include "game/baserunning/runner_ratings.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kSafeBackAtThird = 4;  // the decision die up to this

void ScoreFromThird(Game& g, std::string_view text, bool runBattedIn) {
  GameState& s = g.state;
  const std::string runner = s.RunnerNameThird;
  wild::LineOf(g, runner, text);
  ClearBase(s, kThirdBase);
  wild::Run(g, runner, runBattedIn);
}

void MoveUp(Game& g, int from, std::string_view text) {
  GameState& s = g.state;
  wild::LineOf(g, RunnerName(s, from), text);
  MoveRunner(s, from, from + 1);
}

}  // namespace

void ResolveRarePlayBatterNotRunning(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  if (s.BaseState == 0) {
    // TODO: WildPlays 39 (batter), 40 (empty), 41, 42 (batter and empty),
    // 43 (pitcher), 44 and 45 (empty).
    wild::Code(g, "GO 7-3-1");
    RecordOut(g);
    UpdateBaseState(g);
    return;
  }
  // TODO: WildPlays 46 and 47 (pitcher), 48 (empty), 49 (batter).
  wild::CreditSingle(g);
  wild::Code(g, "SNG 1");
  if (s.BaseState == 5) {
    wild::LineOf(g, s.RunnerNameFirst, " MOVES UP TO SECOND");
    wild::LineOf(g, s.RunnerNameSecond, " MOVES UP TO THIRD");
    MoveRunner(s, kSecondBase, kThirdBase);
    MoveRunner(s, kFirstBase, kSecondBase);
  } else {
    const bool alone = s.BaseState == 2;
    if (s.RunnerOnThird == 1) ScoreFromThird(g, " SCORES", true);
    if (s.RunnerOnSecond == 1) MoveUp(g, kSecondBase, alone ? " MOVES UP TO THIRD" : " GOES TO THIRD");
    if (s.RunnerOnFirst == 1) MoveUp(g, kFirstBase, " GOES TO SECOND");
  }
  PutBatterOn(g, kFirstBase);
  UpdateBaseState(g);
}

void ResolveRarePlayDeflectionOffPitcher(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  const bool runnerOnFirst = s.RunnerOnFirst == 1;
  const bool runnerOnThird = s.RunnerOnThird == 1;
  if (!runnerOnFirst && (!runnerOnThird || s.Outs == 2)) {
    // TODO: WildPlays 50 (pitcher), 51 (shortstop), 52 and 53 (empty).
    wild::Code(g, "GO 1-6-3");
    RecordOut(g);
  } else if (!runnerOnFirst) {
    // TODO: WildPlays 54 (empty), 55 and 56 (first baseman).
    wild::Code(g, "SF 3");
    AddBatterSacrificeFly(g);
    ScoreFromThird(g, " TAGS UP AND SCORES", true);
    RecordOut(g);
  } else if (s.Outs == 2) {
    // TODO: WildPlays 57 (pitcher), 58 (second baseman), 59 and 61 (empty).
    wild::Code(g, "GO 1-4");
    RecordOut(g);
  } else {
    // TODO: WildPlays 57 (pitcher), 58 (second baseman), 59 and 60 (empty).
    wild::Code(g, "DP 143");
    if (s.Outs == 0) {
      if (runnerOnThird) ScoreFromThird(g, " SCORES", true);
      if (s.RunnerOnSecond == 1)
        MoveUp(g, kSecondBase, s.BaseState == 7 ? " MOVES OVER TO THIRD" : " MOVES UP TO THIRD");
    }
    ClearBase(s, kFirstBase);
    wild::FirstOutOfDoublePlay(g);
    RecordOut(g);
  }
  UpdateBaseState(g);
}

void ResolveRarePlayCoachInterferenceOrRundown(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  if (s.BaseState != 3) {
    // TODO: WildPlays 62 (empty), 63 (first baseman), 64 (empty), 65
    // (batter), 66 (empty).
    wild::Code(g, "PO 3");
    RecordOut(g);
    UpdateBaseState(g);
    return;
  }

  // The runner on third breaks during the plate appearance; the batter
  // stays at the plate.
  const Side side = BattingSide(s);
  wild::TakeBackAtBat(g);
  const std::string runner = s.RunnerNameThird;
  s.RunnerName = runner;
  CheckRunnerSpeed(g, 0);
  switch (s.RunnerSpeedLetter) {
    case 'A':
      // TODO: WildPlays 67 (runner), 68 (runner), 69 (empty).
      wild::Code(g, "SB 4");
      s.StealRunnerName = runner;
      AddStolenBase(g);
      ClearBase(s, kThirdBase);
      wild::Run(g, runner, false);
      break;
    case 'B':
      // TODO: WildPlays 67 (runner), 70 (empty), 71 (catcher), 72 (third
      // baseman).
      wild::RollDecisionDieForWildPlay(g);
      if (s.DecisionDieValue <= kSafeBackAtThird) {
        wild::LineOf(g, runner, " SNEAKS BACK INTO THIRD");
      } else {
        wild::NameFielder(g, 2);
        wild::Line(g, Surname(runner) + " IS TAGGED OUT BY " + s.FielderName);
        ClearBase(s, kThirdBase);
        RecordOut(g);
      }
      break;
    case 'C':
    case 'D':
      // TODO: WildPlays 73 and 74 (pitcher), 75 (runner).
      wild::Code(g, "PO 1");
      ClearBase(s, kThirdBase);
      RecordOut(g);
      break;
    default:
      break;
  }
  wild::SameBatterAgain(g, side);
  UpdateBaseState(g);
}

void ResolveRarePlayFanInterferenceOrFakeToThird(Game& g) {
  GameState& s = g.state;
  UpdateBaseState(g);
  s.CurrentBatterName = wild::Batter(g);
  if (s.BaseState == 4) {
    // TODO: WildPlays 81 and 82 (pitcher), 83 and 84 (empty), 85 (runner on
    // first), 86 (the batting team's name).
    const Side side = BattingSide(s);
    wild::TakeBackAtBat(g);
    wild::Code(g, "PK 1");
    ClearBase(s, kFirstBase);
    RecordOut(g);
    wild::SameBatterAgain(g, side);
  } else {
    // TODO: WildPlays 76 (empty), 77 (third baseman), 78 (empty), 79
    // (batter), 80 (empty).
    Fielding(s, sides::PitcherEndurance) -= wild::kOutEndurance;
    wild::Code(g, "FI 5");
    RecordOut(g);
  }
  UpdateBaseState(g);
}

}  // namespace tvr
