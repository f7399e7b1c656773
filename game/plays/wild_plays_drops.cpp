// The balls juggled, dropped and let fall: the pop caught on the
// rebound, the third strike or the throw home that gets by the catcher, the
// pop that drops among three infielders; and the pitcher who hurts his arm.

#include <string>

#include "common/game_side.h"
#include "game/baserunning/runner_moves.h"
#include "game/engine/outs.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;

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

// An error the routine counts itself.
void CountError(Game& g, int16_t position) {
  GameState& s = g.state;
  Fielding(s, sides::Errors) += 1;
  s.FielderPosition[0] = position;
  ChargeFieldingError(g);
}

}  // namespace

void ResolveRarePlayJuggledCatch(Game& g) {
  wild::Open(g, wild::kOutEndurance);
  // TODO: WildPlays 135 (batter), 136 (third baseman), 137 (empty), 138
  // (left fielder), 139 (empty).
  wild::Code(g, "FLY 5-7");
  RecordOut(g);
  UpdateBaseState(g);
}

void ResolveRarePlayStrikeoutOrPlateDrop(Game& g) {
  GameState& s = g.state;
  wild::Open(g, 1.0f);
  if (s.RunnerOnFirst != 1) {
    // TODO: WildPlays 140 (batter), 141 (catcher), 142 (batter), 143
    // (empty).
    wild::Code(g, "K E1");
    CountError(g, kPitcher);
    AddBatterStrikeout(g);
    AddPitcherStrikeout(g);
    EveryoneUpOneBase(g);
    UpdateBaseState(g);
    return;
  }
  // TODO: WildPlays 144 (batter), 145 (runner on first), 146 (catcher), 147
  // (batter), 148 (catcher), 149 (batter), 150 (empty).
  wild::Code(g, "DBL E2");
  Batting(s, sides::Hits) += 1;
  CountError(g, kCatcher);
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
  if (wild::Telling(g)) {
    wild::NameFielder(g, kPitcher);
    // TODO: WildPlays 151 (pitcher), 152 and 153 (empty).
  }
  wild::SameBatterAgain(g, side);
}

void ResolveRarePlayPopDropsAmongInfielders(Game& g) {
  GameState& s = g.state;
  Fielding(s, sides::PitcherEndurance) -= 1.0f;
  s.CurrentBatterName = wild::Batter(g);
  // TODO: WildPlays 195 (batter), 196 and 197 (empty).
  wild::Code(g, "SNG 6");
  wild::CreditSingle(g);
  UpdateBaseState(g);
  EveryoneUpOneBase(g);
  UpdateBaseState(g);
}

}  // namespace tvr
