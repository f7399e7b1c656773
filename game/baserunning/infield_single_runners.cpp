// The runners on an infield single: every runner moves up exactly one base,
// with no chart, die or decision.

#include "game/baserunning/single_runners.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"

namespace tvr {

void AdvanceRunnersOnInfieldSingle(Game& g) {
  GameState& s = g.state;
  UpdateBaseState(g);
  if (s.BaseState < 2 || s.BaseState > 7) return;
  if (s.RunnerOnThird == 1) {
    SayRunner(g, kThirdBase, " SCORES");
    ScoreRunnerFrom(g, kThirdBase, false);
  }
  if (s.RunnerOnSecond == 1) MoveRunner(s, kSecondBase, kThirdBase);
  if (s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kSecondBase);
}

void MoveRunnerToSecondOnInfieldSingle(Game& g) {
  SayRunner(g, kFirstBase, " WILL BE AT SECOND");
  MoveRunner(g.state, kFirstBase, kSecondBase);
  PutBatterOn(g, kFirstBase);
}

}  // namespace tvr
