// The intentional walk: the batter is put on first and every runner who is
// forced moves up one base; with the bases loaded the runner on third scores.
// The pitcher's endurance does not change.

#include <string>

#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/running_game.h"

namespace tvr {

void ResolveIntentionalWalk(Game& g) {
  GameState& s = g.state;
  AddBatterWalk(g);
  AddPitcherWalkAllowed(g);
  const std::string batter = BatterAtPlate(g);
  s.CurrentBatterName = batter;
  Say(g, "THEY'RE GOING TO PUT " + Surname(batter) + " ON");
  UpdateBaseState(g);
  // Only forced runners move: from first base up to the first open base.
  if (RunnerFlag(s, kFirstBase) == 1) {
    if (RunnerFlag(s, kSecondBase) == 1) {
      if (RunnerFlag(s, kThirdBase) == 1) {
        const std::string runner = RunnerName(s, kThirdBase);
        ClearBase(s, kThirdBase);
        ScoreRun(g, runner, true, 0);
      }
      MoveRunner(s, kSecondBase, kThirdBase);
    }
    MoveRunner(s, kFirstBase, kSecondBase);
  }
  RecordScoreSheetCode(g, "IW", 0);
  PutBatterOn(g, kFirstBase);
}

}  // namespace tvr
