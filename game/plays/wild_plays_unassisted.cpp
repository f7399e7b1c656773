// Five unusual plays by the bases: the appeal at first that ends in a run,
// the right fielder's and the second baseman's unassisted double plays, the
// catch in center and the throw to the screen, and the batter hit by the
// catcher's return throw.

#include <string>

#include "common/game_side.h"
#include "game/baserunning/runner_moves.h"
#include "game/engine/outs.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

void ChargeError(Game& g, int16_t position) {
  GameState& s = g.state;
  s.FielderPosition[0] = position;
  s.InningErrorFlag = 1;
  s.ErrorCheckFlag = 1;
  ChargeFieldingError(g);
}

// Bases empty: a triple, the appeal, and the throw over the first baseman.
void AppealAtFirst(Game& g) {
  GameState& s = g.state;
  // TODO: WildPlays 92 (batter), 93 (empty), 94 (batter), 95 (the fielding
  // team's name), 96 (batter), 97 (pitcher), 98 (first baseman), 99
  // (empty), 100 (batter).
  wild::Code(g, "E1");
  ChargeError(g, 1);
  AddBatterTriple(g);
  AddPitcherTripleAllowed(g);
  wild::Run(g, wild::Batter(g), false);
  wild::Code(g, "TPL 9");
  Batting(s, sides::Hits) += 1;
}

// Runner on first: the diving catch in right and the race to first.
void RightFielderUnassisted(Game& g) {
  GameState& s = g.state;
  // TODO: WildPlays 101 (batter), 102 to 103 (right fielder), 104 (empty);
  // with fewer than two outs 105 (runner on first), 106 (right fielder), 107
  // (empty), 108 (right fielder), 109 (empty).
  if (s.Outs == 2) {
    wild::Code(g, "LO 9");
    RecordOut(g);
    return;
  }
  wild::Code(g, "DP 9");
  ClearBase(s, kFirstBase);
  wild::FirstOutOfDoublePlay(g);
  RecordOut(g);
}

// Runners on first and second: the catch in center, the throw home that
// sails to the screen.
void ThrowToTheScreen(Game& g) {
  GameState& s = g.state;
  // TODO: WildPlays 110 (empty), 111 and 112 (center fielder); with fewer
  // than two outs 113 (runner on first), 114 (center fielder), 115 (runner
  // on first), 116 (runner on second), 117 (first baseman), 118 (empty),
  // 119 (runner on second).
  if (s.Outs == 2) {
    wild::Code(g, "FLY 8");
    RecordOut(g);
    return;
  }
  wild::Code(g, "E3");
  AddUnearnedRunner(s, wild::Batter(g));
  ChargeError(g, 3);
  const std::string runner = s.RunnerNameSecond;
  ClearBase(s, kSecondBase);
  wild::Run(g, runner, false);
  MoveRunner(s, kFirstBase, kSecondBase);
  RecordOut(g);
}

// Runners on first and third: the rundown and the second baseman's race to
// first.
void SecondBasemanUnassisted(Game& g) {
  GameState& s = g.state;
  // TODO: WildPlays 120 (empty), 121 (runner on third), 122 and 123 (runner
  // on first), 124 (second baseman); with fewer than two outs 125 (second
  // baseman), 126 (batter), 127 (empty).
  if (s.Outs == 2) {
    wild::Code(g, "FC 4");
    ClearBase(s, kFirstBase);
    RecordOut(g);
    return;
  }
  wild::Code(g, "DP 4");
  const std::string runner = s.RunnerNameThird;
  ClearBase(s, kThirdBase);
  wild::Run(g, runner, true);
  ClearBase(s, kFirstBase);
  wild::FirstOutOfDoublePlay(g);
  RecordOut(g);
}

// A runner in scoring position: the catcher's return throw hits the
// batter, whose replacement takes over the plate appearance.
void BatterHitByTheReturnThrow(Game& g) {
  GameState& s = g.state;
  if (wild::Telling(g)) {
    // TODO: WildPlays 128 (pitcher), 129 (empty), 130 (catcher), 131 and
    // 132 (batter), 133 (empty), 134 (batter).
    wild::NameFielder(g, 2);
  }
  const Side side = BattingSide(s);
  s.CurrentBatterName = wild::Batter(g);
  wild::TakeBackAtBat(g);
  Fielding(s, sides::PitcherEndurance) += wild::kOutEndurance;
  wild::SameBatterAgain(g, side);
  // His replacement bats in his slot.
  RequestReplacement(s, kReplaceBattingSidePlayer);
}

}  // namespace

void ResolveRarePlayAppealOrUnassistedPlay(Game& g) {
  wild::Open(g, wild::kOutEndurance);
  switch (g.state.BaseState) {
    case 0:
      AppealAtFirst(g);
      break;
    case 1:
      RightFielderUnassisted(g);
      break;
    case 4:
      SecondBasemanUnassisted(g);
      break;
    case 5:
      ThrowToTheScreen(g);
      break;
    default:
      BatterHitByTheReturnThrow(g);
      break;
  }
  UpdateBaseState(g);
}

}  // namespace tvr
