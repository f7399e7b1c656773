// The balls juggled, dropped and let fall: the pop caught on the
// rebound, the third strike or the throw home that gets by the catcher, the
// pop that drops among three infielders; and the pitcher who hurts his arm.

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
constexpr int16_t kThirdBaseman = 5;
constexpr int16_t kLeftFielder = 7;

// The batter takes first and every runner moves up one base; a runner from
// third scores with the batter's run batted in.
void EveryoneUpOneBase(Game& g) {
  GameState& s = g.state;
  if (s.RunnerOnThird == 1) {
    const std::string runner = s.RunnerNameThird;
    wild::LineOf(g, runner, " SCORES");
    ClearBase(s, kThirdBase);
    wild::Run(g, runner, true);
  }
  if (s.RunnerOnSecond == 1) MoveRunner(s, kSecondBase, kThirdBase);
  if (s.RunnerOnFirst == 1) MoveRunner(s, kFirstBase, kSecondBase);
  PutBatterOn(g, kFirstBase);
}

}  // namespace

void ResolveRarePlayJuggledCatch(Game& g) {
  wild::Open(g, wild::kOutEndurance);
  wild::Phrases lines(g);
  lines.Say({135}, g.state.CurrentBatterName);
  lines.SayFielder({136}, kThirdBaseman);
  lines.Say({137});
  lines.SayFielder({138}, kLeftFielder);
  lines.Say({139});
  wild::Code(g, "FLY 5-7");
  RecordOut(g);
  UpdateBaseState(g);
}

void ResolveRarePlayStrikeoutOrPlateDrop(Game& g) {
  GameState& s = g.state;
  wild::Open(g, 1.0f);
  wild::Phrases lines(g);
  if (s.RunnerOnFirst != 1) {
    lines.Say({140}, s.CurrentBatterName);
    lines.SayFielder({141}, kCatcher);
    lines.Say({142}, s.CurrentBatterName);
    lines.Say({143});
    wild::Code(g, "K E1");
    wild::CountError(g, kPitcher);
    AddBatterStrikeout(g);
    AddPitcherStrikeout(g);
    EveryoneUpOneBase(g);
    UpdateBaseState(g);
    return;
  }
  lines.Say({144}, s.CurrentBatterName);
  lines.Say({145}, s.RunnerNameFirst);
  lines.SayFielder({146}, kCatcher);
  lines.Say({147}, s.CurrentBatterName);
  lines.SayFielder({148}, kCatcher);
  lines.Say({149}, s.CurrentBatterName);
  lines.Say({150});
  wild::Code(g, "DBL E2");
  Batting(s, sides::Hits) += 1;
  wild::CountError(g, kCatcher);
  AddBatterDouble(g);
  AddPitcherDoubleAllowed(g);
  const bool severalRuns = s.RunnerOnSecond + s.RunnerOnThird > 0;
  for (int base : {kThirdBase, kSecondBase, kFirstBase}) {
    if (RunnerFlag(s, base) != 1) continue;
    const std::string runner = RunnerName(s, base);
    ClearBase(s, base);
    wild::Run(g, runner, true);
    if (severalRuns && wild::GameEnded(g)) {
      PlaceBatterAfterWinningRun(g, kSecondBase);
      return;
    }
  }
  RecordOut(g);
  UpdateBaseState(g);
}

void ResolveRarePlayPitcherInjured(Game& g) {
  GameState& s = g.state;
  RequestReplacement(s, kReplaceInjuredPitcher);
  const Side side = BattingSide(s);
  wild::TakeBackAtBat(g);
  wild::Phrases lines(g);
  lines.SayFielder({151}, kPitcher);
  lines.Say({152, 153});
  wild::SameBatterAgain(g, side);
}

void ResolveRarePlayPopDropsAmongInfielders(Game& g) {
  GameState& s = g.state;
  Fielding(s, sides::PitcherEndurance) -= 1.0f;
  s.CurrentBatterName = wild::Batter(g);
  wild::Phrases lines(g);
  lines.Say({195}, s.CurrentBatterName);
  lines.Say({196, 197});
  wild::Code(g, "SNG 6");
  wild::CreditSingle(g);
  UpdateBaseState(g);
  EveryoneUpOneBase(g);
  UpdateBaseState(g);
}

}  // namespace tvr
