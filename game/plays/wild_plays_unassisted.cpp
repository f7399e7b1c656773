// Five unusual plays by the bases: the appeal at first that ends in a run,
// the right fielder's and the second baseman's unassisted double plays, the
// catch in center and the throw to the screen, and the batter hit by the
// catcher's return throw.

#include <string>

#include "common/formats/game_side.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kCenterFielder = 8;
constexpr int16_t kRightFielder = 9;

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
  wild::Phrases lines(g);
  lines.Say({92}, s.CurrentBatterName);
  lines.Say({93});
  lines.Say({94}, s.CurrentBatterName);
  lines.Say({95}, Fielding(s, sides::TeamName));
  lines.Say({96}, s.CurrentBatterName);
  lines.SayFielder({97}, kPitcher);
  lines.SayFielder({98}, kFirstBaseman);
  lines.Say({99});
  lines.Say({100}, s.CurrentBatterName);
  wild::Code(g, "E1");
  ChargeError(g, kPitcher);
  AddBatterTriple(g);
  AddPitcherTripleAllowed(g);
  wild::Run(g, wild::Batter(g), false);
  wild::Code(g, "TPL 9");
  Batting(s, sides::Hits) += 1;
}

// Runner on first: the diving catch in right and the race to first.
void RightFielderUnassisted(Game& g) {
  GameState& s = g.state;
  wild::Phrases lines(g);
  lines.Say({101}, s.CurrentBatterName);
  lines.SayFielder({102, 103}, kRightFielder);
  lines.Say({104});
  if (s.Outs < 2) {
    lines.Say({105}, s.RunnerNameFirst);
    lines.SayFielder({106}, kRightFielder);
    lines.Say({107});
    lines.SayFielder({108}, kRightFielder);
    lines.Say({109});
  }
  // With two out the catch alone ends the half-inning: a line out, not a
  // double play.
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
  wild::Phrases lines(g);
  lines.Say({110});
  lines.SayFielder({111, 112}, kCenterFielder);
  if (s.Outs < 2) {
    lines.Say({113}, s.RunnerNameFirst);
    lines.SayFielder({114}, kCenterFielder);
    lines.Say({115}, s.RunnerNameFirst);
    lines.Say({116}, s.RunnerNameSecond);
    lines.SayFielder({117}, kFirstBaseman);
    lines.Say({118});
    lines.Say({119}, s.RunnerNameSecond);
  }
  // With two out the catch ends the half-inning and nobody errs: a fly out.
  if (s.Outs == 2) {
    wild::Code(g, "FLY 8");
    RecordOut(g);
    return;
  }
  wild::Code(g, "E3");
  AddUnearnedRunner(g, wild::Batter(g));
  ChargeError(g, kFirstBaseman);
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
  wild::Phrases lines(g);
  lines.Say({120});
  lines.Say({121}, s.RunnerNameThird);
  lines.Say({122, 123}, s.RunnerNameFirst);
  lines.SayFielder({124}, kSecondBaseman);
  if (s.Outs < 2) {
    lines.SayFielder({125}, kSecondBaseman);
    lines.Say({126}, s.CurrentBatterName);
    lines.Say({127});
  }
  // With two out the tag of the runner ends the half-inning: a fielder's
  // choice, not a double play.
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
  wild::Phrases lines(g);
  const std::string batter = wild::Batter(g);
  lines.SayFielder({128}, kPitcher);
  lines.Say({129});
  lines.SayFielder({130}, kCatcher);
  lines.Say({131, 132}, batter);
  lines.Say({133});
  lines.Say({134}, batter);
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
