// Stand-ins for the range checks until they come with their own work: a
// check starts as it will (fielder, range rating, a new fielding flip card),
// which the outfield check of a single reads, but no check makes a range
// play, so every ball stays what the cards made it.

#include <string>

#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/range_checks.h"
#include "game/baserunning/runner_moves.h"
#include "game/plays/card_result.h"
#include "game/engine/dice.h"
#include "game/engine/season_rules.h"
#include "game/engine/waits.h"
#include "game/plays/deep_flies.h"
#include "game/plays/doubles.h"
#include "game/plays/fielder_ratings.h"
#include "game/plays/fly_outs.h"
#include "game/plays/grounders.h"
#include "game/plays/home_runs.h"
#include "game/plays/long_flies.h"
#include "game/plays/slow_rollers.h"
#include "game/plays/triples.h"

namespace tvr {

void StartRangeCheck(Game& g) {
  GameState& s = g.state;
  LoadFielderName(g);
  LoadFieldingSideFielderRange(g, false);
  const bool outfieldCheck = g.play.OutfieldCheck.SingleCheck != 0 || g.play.OutfieldCheck.DoubleCheck != 0;
  SayForced(g, std::string(outfieldCheck ? "OF CK RANGE RATING = " : "RANGE RATING = ") +
                   std::to_string(s.FielderPosition[1]));
  // TODO: the fielding flip card's display and its pause.
  if (g.database != nullptr) DrawFieldingFlipCard(*g.database, g.rng, std::nullopt, g.FieldingCard, s.PhraseRollValue);
}

// TODO: the outfield range checks on singles; until then the single stands.
void RangeCheckSingleLeft(Game& g) { ResolveSingleToLeft(g, false); }
void RangeCheckSingleCenter(Game& g) { ResolveSingleToCenter(g, false); }
void RangeCheckSingleRight(Game& g) { ResolveSingleToRight(g, false); }

// TODO: the deep-drive range checks (the catch at the wall, the home-run
// check, the double off the wall and the stretch for third); until then the
// drive is what the card made it: the card's home run, or the deep fly's
// home-run check with its catch.
namespace {
void PlayDeepDriveAsCarded(Game& g) {
  GameState& s = g.state;
  s.HitCredited = 1;
  if (s.CardResult == "HR") {
    // Counted once already, by the hit dispatch.
    s.DeepFlyHitPending = 0;
    ScoreHomeRun(g);
  } else {
    ResolveDeepFly(g, 0);
  }
}
}  // namespace
void RangeCheckDeepDriveLeft(Game& g) { PlayDeepDriveAsCarded(g); }
void RangeCheckDeepDriveCenter(Game& g) { PlayDeepDriveAsCarded(g); }
void RangeCheckDeepDriveRight(Game& g) { PlayDeepDriveAsCarded(g); }

// TODO: the range checks on triples, doubles and infield singles; until then
// the hit stands (the infield single picks its own fielder).
void RangeCheckTripleLeft(Game& g) { ResolveTripleToLeft(g); }
void RangeCheckTripleCenter(Game& g) { ResolveTripleToCenter(g); }
void RangeCheckTripleRight(Game& g) { ResolveTripleToRight(g); }
void RangeCheckDoubleLeft(Game& g) { ResolveDoubleToLeft(g, 0); }
void RangeCheckDoubleCenter(Game& g) { ResolveDoubleToCenter(g, 0); }
void RangeCheckDoubleRight(Game& g) { ResolveDoubleToRight(g, 0); }
void RangeCheckInfieldSingle(Game& g) {
  g.play.RangePlayActive = 0;
  g.play.InfieldSingleRangePlay = 0;
  ResolveInfieldSingle(g);
}

// TODO: with the range-check rule it belongs to.
void RollDecisionDieForCheck(Game& g) {
  if (BattingSideRollsByHand(g)) {
    if (const std::optional<ManualDiceRoll> roll = g.screen.EnterDiceManually(ManualDiceLists::RedOnly)) {
      if (roll->Red >= 0 && roll->Red <= 9) {
        g.state.DecisionDieValue = roll->Red;
        ClearDicePictures(g);
        ShowDecisionDie(g);
        g.screen.ProcessEvents();
        WaitChartDelay(g);
        return;
      }
    }
  }
  RollDecisionDie(g);
}

// TODO: the range checks of the grounders and flies (chart 22 and the
// fielder's range against the fielding flip card); until then the ball is
// played as the card made it.
void RangeCheckHardGrounderFirst(Game& g) { ResolveHardGrounderToFirst(g); }
void RangeCheckHardGrounderSecond(Game& g) { ResolveHardGrounderToSecond(g); }
void RangeCheckHardGrounderThird(Game& g) { ResolveHardGrounderToThird(g); }
void RangeCheckHardGrounderShort(Game& g) { ResolveHardGrounderToShort(g); }
void RangeCheckRoutineGrounderFirst(Game& g) { ResolveRoutineGrounderToFirst(g); }
void RangeCheckRoutineGrounderSecond(Game& g) { ResolveRoutineGrounderToSecond(g); }
void RangeCheckRoutineGrounderThird(Game& g) { ResolveRoutineGrounderToThird(g); }
void RangeCheckRoutineGrounderShort(Game& g) { ResolveRoutineGrounderToShort(g); }
void RangeCheckSlowGrounderFirst(Game& g) { ResolveSlowRollerToFirst(g); }
void RangeCheckSlowGrounderSecond(Game& g) { ResolveSlowRollerToSecond(g); }
void RangeCheckSlowGrounderThird(Game& g) { ResolveSlowRollerToThird(g); }
void RangeCheckSlowGrounderShort(Game& g) { ResolveSlowRollerToShort(g); }
void RangeCheckLongFlyLeft(Game& g) { ResolveLongFlyToLeft(g); }
void RangeCheckLongFlyCenter(Game& g) { ResolveLongFlyToCenter(g, 0); }
void RangeCheckLongFlyRight(Game& g) { ResolveLongFlyToRight(g); }
void RangeCheckNormalFlyLeft(Game& g) { ResolveFlyOutToLeft(g); }
void RangeCheckNormalFlyCenter(Game& g) { ResolveFlyOutToCenter(g); }
void RangeCheckNormalFlyRight(Game& g) { ResolveFlyOutToRight(g); }

}  // namespace tvr
